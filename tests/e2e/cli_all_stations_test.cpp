// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Runs `zelvarin-cli list` once against loopback servers that stand in for the stations' sites and
// compares every printed row. The test first starts the page servers through site(), which also
// points the host table at them, and serves pages made with anchor() and enclosure(). It then puts
// files into the save folder, and runList() writes the host table into the settings and starts the
// program. Servers must therefore be set up before runList(), since hosts changed later would not
// reach that run.
std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">audu</a>\n"; }
// The address goes in as it is, without escaping, so it must not hold quotes or other characters
// that are special in markup.
std::string enclosure(const std::string& address) { return "<enclosure url=\"" + address + "\" />\n"; }

// One line of `zelvarin-cli list`.
std::string row(int station, int index, const std::string& text, const std::string& url) {
  // The fields are parted by tabs. The text carries a trailing "*" when the broadcast is already
  // in the save folder.
  return std::to_string(station) + "\t" + std::to_string(index) + "\t" + text + "\t" + url;
}

// zelvarin-cli in a home of its own. Every host starts out aimed at `blank`
// (404 for everything); each page host a test uses gets a server of its own,
// since several stations read the page "/" of their hosts. Hosts that only
// stand inside links are never fetched while listing, so they keep plain
// names the pages can spell out.
class CliAllStationsTest : public ::testing::Test {
 protected:
  // hosts is built from the address of blank, which works because blank is declared first and
  // members are constructed in order of declaration.
  CliAllStationsTest() : hosts(test::allHostsAt(blank.hostPort())) {
    hosts["cri-mms"] = "mms.test";
    hosts["cri-mms-alt"] = "mms-alt.test";
    hosts["feed-proxy"] = "proxy.test";
    hosts["blog-files-1"] = "files1.test";
    hosts["blog-service"] = "blogs.test";
    hosts["blog-files"] = "files.test";
  }

  // The server behind a page host, started on first use.
  TestServer& site(const std::string& hostKey) {
    // try_emplace builds the server inside the map and leaves an existing one alone. Map nodes do
    // not move, so a reference returned earlier stays valid while more sites are added.
    auto [it, added] = sites.try_emplace(hostKey);
    // A second call for the same key, as for "verda-site", reaches the same server and leaves the
    // host entry as it is.
    if (added) hosts[hostKey] = it->second.hostPort();
    return it->second;
  }

  test::CliRun runList() {
    // The save folder named here must be the one the test writes its files to, or no row would get
    // its "*".
    test::writeCliSettings(home, home.str() + "/saved", hosts);
    return test::runCli(home, {"list"});
  }

  // Must stay above hosts, whose initializer asks this server for its address.
  TestServer blank;
  std::map<std::string, TestServer> sites;
  test::HostOverrides hosts;
  testing::TempFolder home;
};

// Each page has links in the form its station uses, so a change in how one station is read shows
// up as a changed, missing or extra row.
TEST_F(CliAllStationsTest, ListsEveryStationFromItsOwnPagesWithSavedMarks) {
  TestServer& cri = site("cri-site");
  // The row's text keeps the year folder, "n-2013/0301", while the second page's link becomes
  // "i-novajxoj" from its bare file name.
  cri.serve("/radio/info.htm", anchor("mms://mms.test/esperanto/2013/0301.mp3"));
  cri.serve("/radio/cri.htm", anchor("mms://mms-alt.test/esperanto/novajxoj.wma"));

  // Stations 1 and 8 read one feed host.
  TestServer& feeds = site("feed-hub");
  // These file names put the day first: 01-03-2013 is 1 March and is listed as 2013-03-01(Ve).
  feeds.serve("/retradio", enclosure("http://proxy.test/~r/retradio/~5/a/01-03-2013.mp3") +
                               enclosure("http://proxy.test/~r/retradio/~5/b/28-02-2013.mp3"));
  // Dates here are year, month and day in two digits each, with or without the "VV_" in front:
  // 130222 gives 2013-02-22.
  feeds.serve("/VarsoviaVentoPodkasto",
              enclosure("http://vento.test/VV_130301.mp3") + enclosure("http://vento.test/130222.mp3"));

  TestServer& zzz = site("3zzz-blog");
  zzz.serve("/3ZZZradio/", anchor("http://3zzz.test/sono/2013-02-25-elsendo.mp3"));
  // Station 2 gathers its rows from two pages, with the entry of the first page listed first.
  zzz.serve("/3ZZZradio/page/3/", anchor("http://3zzz.test/sono/2013-02-18.mp3"));

  site("boanova-site").serve("/", anchor("http://boanova.test/dulingve/falamundo-2013-02-24.mp3"));

  TestServer& vatikana = site("vatikana-site");
  // These links lead to pages, not to audio. The expected file address is put together from the
  // date: d=2013-03-01 gives /2013/0301/rv130301.mp3, which this server never has to serve for a
  // listing.
  vatikana.serve("/index.php",
                 "<a href=\"elsendo.php?d=2013-03-01\">1 marto</a>\n"
                 "<a href=\"elsendo.php?d=2013-02-22\">22 februaro</a>\n");

  TestServer& kubo = site("kubo-site");
  // The file name is day, month and two-digit year, so 10-02-13 is 10 February 2013.
  kubo.serve("/eo/sono.html", anchor(kubo.url("/eo/audio/mp3/Esperanto-10-02-13.mp3")));

  // The second link uses single quotes, which must be read just like double ones.
  site("peranto-blog")
      .serve("/", anchor("http://retradio.test/elsendoj/2013-03-01.mp3") +
                      "<a href='http://retradio.test/elsendoj/2013-02-22.mp3'>audu</a>\n");

  // The k-th MP3 link takes the date of the k-th dated link text.
  site("verda-site")
      .serve("/",
             "<a href=\"/programoj/1\">Elsendo (2013.3.1)</a>\n"
             "<a href=\"/programoj/2\">Elsendo (2013.2.22)</a>\n" +
                 anchor("http://verda.test/sono/elsendo-1.mp3") + anchor("http://verda.test/sono/elsendo-2.mp3"));
  // The same server as above gets a second page. Its address includes the query, and its single
  // MP3 link takes the single date found there, 2013.2.15.
  site("verda-site")
      .serve("/programoj/?currentPage=2",
             "<a href=\"/programoj/3\">Elsendo (2013.2.15)</a>\n" + anchor("http://verda.test/sono/elsendo-3.mp3"));

  // There is no date in this name, so the row shows the file name without its extension.
  site("esperanto-feed").serve("/", anchor("http://esperanto.test/podkasto/podkasto-123.mp3"));

  // The row's text drops the leading "radioaktiva-" and keeps "elsendo-0042".
  site("ameriko-site").serve("/eo/radioaktiva", anchor("http://aktiva.test/arkivo/radioaktiva-elsendo-0042.mp3"));

  // The second form of file address comes first on the page, but the walk
  // over the first form lists first.
  site("vej-blog")
      .serve("/", anchor("http://blogs.test/getfile/files.test/b/2013-02-10.mp3") +
                      anchor("http://files1.test/getfile/a/kanto.mp3"));

  TestServer& cxerizo = site("cxerizo-site");
  // The first name holds a date and is listed by it. The second does not, and keeps its folder in
  // the text as "2013/ep5".
  cxerizo.serve("/podkasto/radiocxerizo.htm", anchor(cxerizo.url("/podkasto/radiocxerizo2013-03-01.mp3")) +
                                                  anchor(cxerizo.url("/podkasto/2013/ep5.mp3")));

  // A saved file is matched by the station's prefix and the entry's text without the weekday:
  // pola-2013-03-01.mp3 marks the row 2013-03-01(Ve). The other two files mark one row each of
  // stations 10 and 12.
  home.write("saved/pola-2013-03-01.mp3", "mp3");
  home.write("saved/aktiva-elsendo-0042.mp3", "mp3");
  home.write("saved/cxerizo-2013-03-01.mp3", "mp3");

  const test::CliRun run = runList();
  EXPECT_EQ(run.exitCode, 0);
  // An empty error stream shows that no station complained, which the exit status alone would not
  // explain.
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
  // The match is exact in count and order: stations ascending, and within a station the index
  // restarts at 0.
  EXPECT_THAT(run.out, ElementsAreArray(std::vector<std::string>{
                           row(0, 0, "n-2013/0301", "mms://mms.test/esperanto/2013/0301.mp3"),
                           row(0, 1, "i-novajxoj", "mms://mms-alt.test/esperanto/novajxoj.wma"),
                           row(1, 0, "2013-03-01(Ve)*", "http://proxy.test/~r/retradio/~5/a/01-03-2013.mp3"),
                           row(1, 1, "2013-02-28(Jx)", "http://proxy.test/~r/retradio/~5/b/28-02-2013.mp3"),
                           row(2, 0, "2013-02-25", "http://3zzz.test/sono/2013-02-25-elsendo.mp3"),
                           row(2, 1, "2013-02-18", "http://3zzz.test/sono/2013-02-18.mp3"),
                           row(3, 0, "2013-02-24", "http://boanova.test/dulingve/falamundo-2013-02-24.mp3"),
                           row(4, 0, "2013-03-01(Ve)", vatikana.url("/2013/0301/rv130301.mp3")),
                           row(4, 1, "2013-02-22(Ve)", vatikana.url("/2013/0222/rv130222.mp3")),
                           row(5, 0, "2013-02-10", kubo.url("/eo/audio/mp3/Esperanto-10-02-13.mp3")),
                           row(6, 0, "2013-03-01", "http://retradio.test/elsendoj/2013-03-01.mp3"),
                           row(6, 1, "2013-02-22", "http://retradio.test/elsendoj/2013-02-22.mp3"),
                           row(7, 0, "2013-03-01", "http://verda.test/sono/elsendo-1.mp3"),
                           row(7, 1, "2013-02-22", "http://verda.test/sono/elsendo-2.mp3"),
                           row(7, 2, "2013-02-15", "http://verda.test/sono/elsendo-3.mp3"),
                           row(8, 0, "2013-03-01", "http://vento.test/VV_130301.mp3"),
                           row(8, 1, "2013-02-22", "http://vento.test/130222.mp3"),
                           row(9, 0, "podkasto-123", "http://esperanto.test/podkasto/podkasto-123.mp3"),
                           row(10, 0, "elsendo-0042*", "http://aktiva.test/arkivo/radioaktiva-elsendo-0042.mp3"),
                           row(11, 0, "kanto", "http://files1.test/getfile/a/kanto.mp3"),
                           row(11, 1, "2013-02-10", "http://blogs.test/getfile/files.test/b/2013-02-10.mp3"),
                           row(12, 0, "2013-03-01*", cxerizo.url("/podkasto/radiocxerizo2013-03-01.mp3")),
                           row(12, 1, "2013/ep5", cxerizo.url("/podkasto/2013/ep5.mp3")),
                       }));
}

}  // namespace
}  // namespace zelvarin
