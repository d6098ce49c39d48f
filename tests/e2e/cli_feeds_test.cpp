// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "file_manager/mp3_files.h"
#include "settings/feed_settings.h"
#include "stations/listers.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Unsigned and 64 bits wide like the values of std::filesystem::file_size, so sizes built from it
// compare without a signed operand; 16 * kMiB + 1 is 16777217.
constexpr std::uint64_t kMiB = 1024 * 1024;

// An item of a feed: its enclosure as the feed writes it and its date.
struct Item {
  // Goes into the url attribute unescaped, so an ampersand must be given as &amp;. It may be
  // relative to the feed ("sono/a.mp3") or start at the server's root ("/sono/a.mp3").
  std::string enclosure;
  // Copied as it stands, which lets a test leave out the weekday ("01 Mar 2025 18:00:00 +0100") or
  // the time ("Sun, 02 Mar 2025").
  std::string pubDate;
};

// Keeps the items in the order given, which the listings follow; most tests put the newest first.
// No items at all still gives a well-formed feed, and the noAudio case relies on that.
std::string rss(const std::vector<Item>& items) {
  // These pieces make exactly four lines, and the items begin on the fifth. The cutShort case cuts
  // the text at a byte count and expects a line number, so a change of the header's length or line
  // breaks changes what that case tests.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\">\n<channel>\n"
      "<title>Radio</title><itunes:author>Radio</itunes:author>\n";
  for (const Item& item : items)
    out += "<item><title>Elsendo</title><pubDate>" + item.pubDate + "</pubDate><enclosure url=\"" + item.enclosure +
           "\" length=\"0\" type=\"audio/mpeg\"/><itunes:duration>29:00</itunes:duration></item>\n";
  return out + "</channel>\n</rss>\n";
}

// Each pair is an enclosure's address and its publication time. The address also serves as the
// entry's id, so two entries with one address would share an identity. Neither string is escaped.
std::string atom(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\">\n"
      "<title>Radio Verda</title><id>urn:verda</id><updated>2025-03-01T22:30:00-03:00</updated>\n";
  for (const auto& [href, published] : entries)
    out += "<entry><title>Elsendo</title><id>urn:" + href + "</id><published>" + published +
           "</published><link rel=\"enclosure\" type=\"audio/mpeg\" href=\"" + href + "\"/></entry>\n";
  return out + "</feed>\n";
}

// zelvarin-cli in a home of its own whose FEEDS section gives some stations
// a feed on the loopback server, some a value written as it stands, and
// turns every other off.
class CliFeedsTest : public ::testing::Test {
 protected:
  // Writes the whole settings file anew, so a second call in a test replaces the first and a
  // station it leaves out is turned off. A feed is a path on the server and gets the server's
  // address in front; a value is written untouched. A station in both maps gets its feed. For
  // example {{1, "/pola.xml"}} with {{12, "of"}} gives station 1 an address, station 12 the text
  // "of" and the other eleven "off".
  void setFeeds(const std::map<int, std::string>& feeds, const std::map<int, std::string>& values = {}) {
    // hozon is set to the folder that inSaved() and savedFiles() look in, so the three must stay
    // together.
    std::string ini = "[ZELVARIN]\nhozon=" + saved() + "\n[HOSTS]\n";
    // Every host setting leads to the loopback server too, so a request for a station's built-in
    // page would arrive there and be counted instead of going out to the network.
    for (const auto& [key, host] : test::allHostsAt(server.hostPort())) ini += key + "=" + host + "\n";
    ini += "[FEEDS]\n";
    // Each station gets a line of its own, even when it is off, so that none is left to what the
    // program does for a missing key.
    for (const StationIndex k : allStations()) {
      const std::string value = feeds.contains(k)    ? server.url(feeds.at(k))
                                : values.contains(k) ? values.at(k)
                                                     : std::string("off");
      ini += feedKeyOf(k) + "=" + value + "\n";
    }
    home.write("config/zelvarin.ini", ini);
  }
  std::string settingsPath() const { return (home.path() / "config/zelvarin.ini").string(); }
  // The file as it is on disk, for comparing it before and after a run. A file that cannot be
  // opened reads as an empty string.
  std::string settingsText() const {
    std::ifstream in(home.path() / "config/zelvarin.ini");
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Runs that follow one another in a test are tied together by the home: the settings, the saved
  // files, the history and the kept feeds all lie under it, so each run finds what the one before
  // left.
  test::CliRun cli(const QStringList& args) { return test::runCli(home, args); }
  std::string saved() const { return home.str() + "/saved"; }
  std::string historyPath() const { return home.str() + "/.local/state/zelvarin/history"; }
  std::string historyText() const { return textOf(historyPath()); }
  // Reads a missing file as empty, so a comparison with "" holds both for an empty file and for
  // one that was never made; the notification tests use this.
  static std::string textOf(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  std::string inSaved(const std::string& name) const { return saved() + "/" + name; }
  // Bare names of everything in the folder, with unfinished downloads among them, so a test that
  // compares the whole list also proves that no partial file was left behind. A folder that does
  // not exist gives an empty list.
  std::vector<std::string> savedFiles() const {
    std::vector<std::string> out;
    std::error_code ec;
    // The error code forms of the constructor and of increment do not throw; on an error the loop
    // ends with what it has so far.
    for (std::filesystem::directory_iterator it(saved(), ec), end; !ec && it != end; it.increment(ec))
      out.push_back(it->path().filename().string());
    // A directory is walked in no specified order, and the tests compare with ElementsAre, which
    // is strict about order.
    std::sort(out.begin(), out.end());
    return out;
  }

  // A sync sent `signal` once `partial` holds `bytes` (or after a generous
  // 30 s), and how it ended.
  test::CliRun syncStoppedAt(const std::string& partial, std::uintmax_t bytes, int signal) {
    // Started without waiting for its end, because the signal has to arrive while the download is
    // under way. The process object must live until finishCli has collected its output and status.
    const auto running = test::startCli(home, {QStringLiteral("sync")});
    // The limit keeps a sync that never writes the partial file from hanging the test: the signal
    // is sent all the same, and the caller's checks then show what is missing.
    QElapsedTimer waited;
    waited.start();
    // While the file is missing, file_size returns the largest uintmax_t, which passes ">= bytes";
    // the "!ec" after it is what rejects that answer. The call has to come before the test of ec,
    // which it sets anew on every round.
    std::error_code ec;
    while (waited.elapsed() < 30'000 && !(std::filesystem::file_size(partial, ec) >= bytes && !ec)) QThread::msleep(10);
    ::kill(static_cast<pid_t>(running->processId()), signal);
    return test::finishCli(*running);
  }

  // GoogleTest builds a new fixture for each test, so the request counts start at zero and the
  // home starts without history, cache or saved files.
  TestServer server;
  testing::TempFolder home;
};

// Each of the four feeds brings out another way to label an entry: a date with its weekday, a date
// with a counter for a second one on the same day, a plain date, and the name of the audio file.
TEST_F(CliFeedsTest, ListsEachFeedByItsStationsRuleAndNothingElse) {
  server.serve("/pola.xml", rss({{"/sono/pola-a.mp3", "Fri, 07 Mar 2025 18:00:00 +0100"},
                                 {"/sono/pola-b.mp3", "Fri, 28 Feb 2025 18:00:00 +0100"}}));
  // The time is half past ten in the evening at -03:00, which is already 2 March in UTC. The
  // listing says 2025-03-01, so the day is taken as the feed writes it and is not converted.
  server.serve("/podkasto/verda.atom", atom({{server.url("/sono/v1.mp3"), "2025-03-01T22:30:00-03:00"}}));
  // These enclosures have no leading slash and are resolved against the feed's own folder:
  // "sono/novajxoj.mp3" in /3zzz/feed.rss becomes /3zzz/sono/novajxoj.mp3. Both items fall on one
  // day, so the second is listed as "2025-02-24 (2)".
  server.serve("/3zzz/feed.rss", rss({{"sono/novajxoj.mp3", "Mon, 24 Feb 2025 19:30:00 +1100"},
                                      {"sono/intervjuo.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}}));
  // The label comes from the last part of the path without extension or query, here
  // radio-esperanto-201, and the date is not used. The &amp; of the XML has become a plain & in
  // the address listed.
  server.serve("/esp/feed/", rss({{"/elsendoj/radio-esperanto-201.mp3?fonto=podkasto&amp;v=1", "Sun, 02 Mar 2025"}}));
  setFeeds({{1, "/pola.xml"}, {2, "/3zzz/feed.rss"}, {7, "/podkasto/verda.atom"}, {9, "/esp/feed/"}});

  const test::CliRun listed = cli({QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 0) << listed.errText;
  EXPECT_THAT(listed.err, IsEmpty()) << "no station tells anything";
  EXPECT_THAT(listed.out, ElementsAre("1\t0\t2025-03-07(Ve)\t" + server.url("/sono/pola-a.mp3"),
                                      "1\t1\t2025-02-28(Ve)\t" + server.url("/sono/pola-b.mp3"),
                                      "2\t0\t2025-02-24\t" + server.url("/3zzz/sono/novajxoj.mp3"),
                                      "2\t1\t2025-02-24 (2)\t" + server.url("/3zzz/sono/intervjuo.mp3"),
                                      "7\t0\t2025-03-01\t" + server.url("/sono/v1.mp3"),
                                      "9\t0\tradio-esperanto-201\t" +
                                          server.url("/elsendoj/radio-esperanto-201.mp3?fonto=podkasto&v=1")));
  EXPECT_EQ(server.hits("/"), 0) << "no station turned off asked for a page";

  // The fields are separated by tabs: the number comes first, then the name and the prefix its
  // saved files carry, and the feed's address or "off" comes last.
  const test::CliRun stations = cli({QStringLiteral("stations")});
  EXPECT_EQ(stations.exitCode, 0);
  EXPECT_THAT(stations.out, ::testing::Contains("1\tPolish Radio\tpola-\t-\t" + server.url("/pola.xml")));
  EXPECT_THAT(stations.out, ::testing::Contains("0\tChina Radio International\tcxri-\t-\toff"));
  // Stations are numbered from 0 to 12, which makes thirteen.
  EXPECT_EQ(stations.out.size(), 13u) << "one line a station: its feed or off";
}

// A value that is no address is a feed the listener meant: the station's
// built-in pages, on the hosts the listener set, are never asked for.
TEST_F(CliFeedsTest, AStationWhoseValueIsNoAddressIsToldAndNotRead) {
  // One good feed beside the two bad values shows that a bad value stops its own station and not
  // the rest of the run.
  server.serve("/pola.xml", rss({{"/sono/pola-a.mp3", "Fri, 07 Mar 2025 18:00:00 +0100"}}));
  // Two different slips: an address with a misspelt scheme and a misspelt "off". Neither may be
  // taken for the word off without a message.
  setFeeds({{1, "/pola.xml"}}, {{7, "htp://radio.test/verda"}, {12, "of"}});
  // The same hosts that setFeeds writes to the settings, so the pages built here are the ones the
  // program would ask the server for.
  Hosts hosts;
  for (const HostKeyInfo& info : hostKeyTable()) hosts.set(info.key, server.hostPort());
  std::vector<std::string> builtInPaths;
  for (const StationIndex k : std::initializer_list<StationIndex>{7, 12})
    for (const std::string& page : stationListers().at(static_cast<std::size_t>(k)).pages(hosts)) {
      const std::size_t path = page.find('/', page.find("://") + 3);
      // Cuts off the query, because hits are looked up by path alone: with the path at 14 and the
      // "?" at 18, four characters remain, "/a/b". Without a query the count is huge and substr
      // stops at the end of the string.
      builtInPaths.push_back(page.substr(path, page.find('?', path) - path));
    }
  // With an empty list the loop over the hits below would check nothing and still pass.
  ASSERT_THAT(builtInPaths, ::testing::Not(IsEmpty()));

  const std::string told = "zelvarin-cli: " + settingsPath() + ": FEEDS: ";
  const test::CliRun listed = cli({QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 0) << listed.errText;
  // One line for each bad value, in the order of the stations, and the exit status stays 0: a
  // station that is not read because of its setting is told but is no failure of the run.
  EXPECT_THAT(listed.err, ElementsAre(told + "verda=htp://radio.test/verda is not an http or https address or off; "
                                             "the station is not read",
                                      told + "cxerizo=of is not an http or https address or off; the station is not "
                                             "read"));
  EXPECT_THAT(listed.out, ElementsAre("1\t0\t2025-03-07(Ve)\t" + server.url("/sono/pola-a.mp3")));
  for (const std::string& path : builtInPaths) EXPECT_EQ(server.hits(path), 0) << path;

  const test::CliRun stations = cli({QStringLiteral("stations")});
  // Here a value that cannot be used is shown as "off"; what was really written is told by the
  // list run above.
  EXPECT_THAT(stations.out, ::testing::Contains("7\tRadio Verda\tverda-\t-\toff"));
  EXPECT_THAT(stations.out, ::testing::Contains("12\tRadio Cxerizo\tcxerizo-\t-\toff"));
}

// Follows one station through four syncs and a dry run. The history written by each sync decides
// what the next one sees as new.
TEST_F(CliFeedsTest, SyncSavesTheNewestThenOnlyWhatIsNewerAndNeverFetchesASavedOne) {
  // Kept in a variable because the feed is served again later with more items in front of these
  // two.
  auto items = std::vector<Item>{{"/f/c.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"},
                                 {"/f/b.mp3", "Mon, 10 Feb 2025 19:00:00 +1100"}};
  server.serve("/feed.rss", rss(items));
  // All five files are there from the beginning, so what is fetched depends on the choice sync
  // makes and not on what the server has.
  for (const char* file : {"/f/a.mp3", "/f/b.mp3", "/f/c.mp3", "/f/d.mp3", "/f/e.mp3"})
    server.serveGenerated(file, 70'000, true);
  setFeeds({{2, "/feed.rss"}});

  const test::CliRun first = cli({QStringLiteral("sync")});
  EXPECT_EQ(first.exitCode, 0) << first.errText;
  EXPECT_THAT(first.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  EXPECT_THAT(first.err, ElementsAre("1 saved"));
  EXPECT_EQ(server.hits("/f/b.mp3"), 0) << "nothing was saved: the newest alone";

  // Three newer broadcasts; --max 2 takes the two newest, oldest first.
  items.insert(items.begin(), {{"/f/e.mp3", "Mon, 10 Mar 2025 19:00:00 +1100"},
                               {"/f/d.mp3", "Mon, 03 Mar 2025 19:00:00 +1100"},
                               {"/f/a.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}});
  server.serve("/feed.rss", rss(items));
  // Three items are new: 24 February, 3 March and 10 March. A limit of 2 keeps the two latest and
  // leaves the one of February, and the paths are then printed in the order of saving, oldest
  // first.
  const test::CliRun dry =
      cli({QStringLiteral("sync"), QStringLiteral("--dry-run"), QStringLiteral("--max"), QStringLiteral("2")});
  EXPECT_EQ(dry.exitCode, 0) << dry.errText;
  EXPECT_THAT(dry.out, ElementsAre(inSaved("3zzz-2025-03-03.mp3"), inSaved("3zzz-2025-03-10.mp3")));
  EXPECT_THAT(dry.err, ElementsAre("would save 2; 1 more new on 3zzz, left by --max 2"));
  EXPECT_EQ(server.hits("/f/d.mp3") + server.hits("/f/e.mp3"), 0) << "a dry run fetches no broadcast";

  // Gives the same paths as the dry run, which also shows that the dry run recorded nothing: had
  // it done so, these two would no longer be new.
  const test::CliRun second =
      cli({QStringLiteral("sync"), QStringLiteral("2"), QStringLiteral("--max"), QStringLiteral("2")});
  EXPECT_EQ(second.exitCode, 0) << second.errText;
  EXPECT_THAT(second.out, ElementsAre(inSaved("3zzz-2025-03-03.mp3"), inSaved("3zzz-2025-03-10.mp3")));
  EXPECT_THAT(second.err, ElementsAre("2 saved; 1 more new on 3zzz, left by --max 2"));

  // What --max left is new still, whatever its date; what the first sync
  // passed over was recorded as heard.
  const test::CliRun third = cli({QStringLiteral("sync")});
  // The item of 24 February is fetched now although later ones are already saved. Once a station
  // has a history, the record of each item decides, not a latest date.
  EXPECT_EQ(third.exitCode, 0) << third.errText;
  EXPECT_THAT(third.out, ElementsAre(inSaved("3zzz-2025-02-24.mp3")));
  EXPECT_THAT(third.err, ElementsAre("1 saved"));
  const test::CliRun fourth = cli({QStringLiteral("sync")});
  EXPECT_THAT(fourth.out, IsEmpty());
  EXPECT_THAT(fourth.err, ElementsAre("0 saved"));
  EXPECT_EQ(server.hits("/f/b.mp3"), 0) << "heard at the first sync: not wanted";
  // Counted over all the runs: each of the four was fetched exactly once, and no run went back to
  // a file saved before.
  for (const char* file : {"/f/a.mp3", "/f/c.mp3", "/f/d.mp3", "/f/e.mp3"}) EXPECT_EQ(server.hits(file), 1) << file;
  EXPECT_THAT(savedFiles(),
              ElementsAre("3zzz-2025-02-17.mp3", "3zzz-2025-02-24.mp3", "3zzz-2025-03-03.mp3", "3zzz-2025-03-10.mp3"));
}

// Two failures of different kinds in one run, a feed that cannot be read and a download that
// breaks off, then a second run that takes up the broken file where it ended.
TEST_F(CliFeedsTest, ABrokenSyncResumesAndAFailureIsCountedAndTold) {
  server.serve("/verda.atom",
               atom({{"/sono/v2.mp3", "2025-03-08T22:30:00-03:00"}, {"/sono/v1.mp3", "2025-03-01T22:30:00-03:00"}}));
  // This page is well-formed XML, so it is refused for its root element and not for a syntax
  // error.
  server.serve("/pola.xml", "<html><body>Ne trovita</body></html>");
  TestServer::Resumable breaking;
  // The answer ends after 6 of its 10 MiB, so a partial file remains for the next run to go on
  // from.
  breaking.breakAfter = 6 * kMiB;
  server.serveResumable("/sono/v2.mp3", 10 * kMiB, breaking);
  setFeeds({{1, "/pola.xml"}, {7, "/verda.atom"}});

  const test::CliRun broken = cli({QStringLiteral("sync")});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_THAT(broken.errText, HasSubstr("1: not a podcast feed: the document is neither RSS nor Atom (" +
                                        server.url("/pola.xml") + ")"));
  // The summary is the last line. A station whose feed could not be read appears as "1 (not
  // read)", a broadcast that failed as its station and label, "7 2025-03-08".
  EXPECT_THAT(broken.err.back(), "0 saved, 2 failed: 1 (not read), 7 2025-03-08");
  EXPECT_TRUE(std::filesystem::exists(inSaved("verda-2025-03-08.mp3.zelvarin-part")));

  // Served again under the same path, now without a break. The server's list of ranges goes on
  // from the first serving, so the check below sees the requests of both runs.
  server.serveResumable("/sono/v2.mp3", 10 * kMiB, {});
  // Names station 7 alone; station 1 still serves a page that is no feed and would make this run
  // fail as well.
  const test::CliRun resumed = cli({QStringLiteral("sync"), QStringLiteral("7")});
  EXPECT_EQ(resumed.exitCode, 0) << resumed.errText;
  EXPECT_THAT(resumed.out, ElementsAre(inSaved("verda-2025-03-08.mp3")));
  // A request Qt sends again by itself at once, with the same range, counts
  // once: under load it repeats one whose connection closed mid-answer.
  std::vector<std::string> ranges = server.ranges("/sono/v2.mp3");
  // std::unique drops equal neighbours only, so a full request sent again after a ranged one would
  // still show up in the list.
  ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
  EXPECT_THAT(ranges, ElementsAre("", ::testing::StartsWith("bytes=")));
  // The exact size shows that the rest was joined to the 6 MiB already there, with nothing missing
  // and nothing written twice.
  EXPECT_EQ(std::filesystem::file_size(inSaved("verda-2025-03-08.mp3")), 10 * kMiB);
  // The partial file is gone and the finished name alone remains.
  EXPECT_THAT(savedFiles(), ElementsAre("verda-2025-03-08.mp3"));
}

struct SignalCase {
  const char* name;
  int signal;
  // 128 plus the signal's number, as shells report it: SIGINT is 2 and gives 130, SIGTERM is 15
  // and gives 143, SIGHUP is 1 and gives 129.
  int exitCode;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class CliSyncSignalTest : public CliFeedsTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CliSyncSignalTest, StopsWithTheShellsStatusAndKeepsTheBrokenDownload) {
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  TestServer::Resumable stalling;
  stalling.breakAfter = 6 * kMiB;
  // The server sends 6 MiB and then keeps the connection open and silent. If it closed the
  // connection, the sync could fail by itself before the signal came.
  stalling.stallAtBreak = true;
  server.serveResumable("/f/a.mp3", 10 * kMiB, stalling);
  setFeeds({{2, "/feed.rss"}});
  const std::string partial = inSaved("3zzz-2025-02-17.mp3.zelvarin-part");

  // Waits for exactly the amount the server lets through. The file cannot grow past it, so once it
  // is reached the sync is known to be in the middle of its download.
  const test::CliRun stopped = syncStoppedAt(partial, 6 * kMiB, GetParam().signal);
  EXPECT_EQ(stopped.exitCode, GetParam().exitCode) << stopped.errText;
  EXPECT_TRUE(std::filesystem::exists(partial));
  // The final name must not exist after a stop, or an unfinished file would pass for a saved
  // broadcast.
  EXPECT_FALSE(std::filesystem::exists(inSaved("3zzz-2025-02-17.mp3")));
}

INSTANTIATE_TEST_SUITE_P(Signals, CliSyncSignalTest,
                         ::testing::Values(SignalCase{"interrupt", SIGINT, 130}, SignalCase{"terminate", SIGTERM, 143},
                                           SignalCase{"hangUp", SIGHUP, 129}),
                         testing::NamedCase());

// Either process may win the race, so the checks hold for both outcomes and work out afterwards
// which of the two saved the file.
TEST_F(CliFeedsTest, TwoSyncsAtOnceNeverWriteOneFileTwice) {
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/a.mp3", 300'000, true);
  // Holds the answer back for a second and a half, so the second process usually meets the first
  // one while it is still downloading.
  server.setDelay("/f/a.mp3", std::chrono::milliseconds(1500));
  setFeeds({{2, "/feed.rss"}});
  // Both have to be started before either is waited for; otherwise they would run one after the
  // other and never compete.
  const auto first = test::startCli(home, {QStringLiteral("sync")});
  const auto second = test::startCli(home, {QStringLiteral("sync")});
  const test::CliRun a = test::finishCli(*first), b = test::finishCli(*second);
  // Between them everything was saved: neither failed.
  EXPECT_EQ(a.exitCode, 0) << a.errText;
  EXPECT_EQ(b.exitCode, 0) << b.errText;
  // At most one request, together with the full size of the file below, means that exactly one
  // sync fetched it.
  EXPECT_LE(server.hits("/f/a.mp3"), 1) << "the file was fetched twice";
  EXPECT_EQ(std::filesystem::file_size(inSaved("3zzz-2025-02-17.mp3")), 300'000u);
  EXPECT_THAT(savedFiles(), ElementsAre("3zzz-2025-02-17.mp3"));
  // Exactly one of them saved it and printed its path. The other printed
  // none and counted it as neither saved nor failed: it said in English that
  // the first was downloading it, or found it saved when it took the lock, or
  // found nothing new.
  const test::CliRun& saver = a.out.empty() ? b : a;
  // The one without output is taken for the other. Should both have printed a path, this is b and
  // the check for empty output fails; should neither have, the saver is b and the check of its
  // path fails.
  const test::CliRun& other = a.out.empty() ? a : b;
  EXPECT_THAT(saver.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  EXPECT_THAT(saver.err, ElementsAre("1 saved"));
  EXPECT_THAT(other.out, IsEmpty()) << "both printed a path";
  // Two lines mean that this sync met the lock and skipped the file. One line means it found the
  // file saved already or nothing new, and then it counts nothing.
  if (other.err.size() == 2) {
    EXPECT_EQ(other.err[0], "2: " + inSaved("3zzz-2025-02-17.mp3") + " is being downloaded by another ZelVarin");
    EXPECT_EQ(other.err[1], "0 saved, 1 skipped");
  } else {
    EXPECT_THAT(other.err, ElementsAre("0 saved"));
  }
}

// Dates still order what a first sync takes over saved files, and the order
// it is saved in: across a New Year, December comes before January.
TEST_F(CliFeedsTest, AFirstSyncOverSavedFilesTakesWhatIsNewerAcrossANewYearOldestFirst) {
  server.serve("/feed.rss", rss({{"/f/jan.mp3", "Sun, 05 Jan 2014 19:00:00 +1100"},
                                 {"/f/dec.mp3", "Sun, 29 Dec 2013 19:00:00 +1100"},
                                 {"/f/old.mp3", "Sun, 22 Dec 2013 19:00:00 +1100"}}));
  for (const char* file : {"/f/jan.mp3", "/f/dec.mp3", "/f/old.mp3"}) server.serveGenerated(file, 70'000, true);
  // A file saved without any history. Because the feed lists this broadcast, the first sync takes
  // everything dated after it, here two items, and not just the newest as it would with nothing
  // saved.
  home.write("saved/3zzz-2013-12-22.mp3", std::string(70'000, 's'));
  setFeeds({{2, "/feed.rss"}});

  const test::CliRun run = cli({QStringLiteral("sync")});

  EXPECT_EQ(run.exitCode, 0) << run.errText;
  // Oldest first: 29 December 2013 goes before 5 January 2014, which an order by month and day
  // without the year would turn round.
  EXPECT_THAT(run.out, ElementsAre(inSaved("3zzz-2013-12-29.mp3"), inSaved("3zzz-2014-01-05.mp3")));
  EXPECT_THAT(run.err, ElementsAre("2 saved"));
  EXPECT_EQ(server.hits("/f/old.mp3"), 0);
}

// One station's broadcast saved and another's refused: the run fails, and
// its summary counts both and names the failed one.
TEST_F(CliFeedsTest, OneSavedAndOneFailedExitsOneAndCountsBoth) {
  // Neither station has anything saved or recorded, so each offers its newest item, one that can
  // be fetched and one that is answered with 404.
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/a.mp3", 70'000, true);
  server.serve("/verda.atom", atom({{"/sono/gone.mp3", "2025-03-08T22:30:00-03:00"}}));
  server.serve("/sono/gone.mp3", "gone", 404);
  setFeeds({{2, "/feed.rss"}, {7, "/verda.atom"}});

  const test::CliRun run = cli({QStringLiteral("sync")});

  EXPECT_EQ(run.exitCode, 1) << run.errText;
  EXPECT_THAT(run.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  // Calling back() on an empty vector is undefined, so the test has to end here if nothing was
  // told.
  ASSERT_FALSE(run.err.empty());
  EXPECT_EQ(run.err.back(), "1 saved, 1 failed: 7 2025-03-08");
  // The refused download leaves no file, not even a partial one with the text of the error page.
  EXPECT_THAT(savedFiles(), ElementsAre("3zzz-2025-02-17.mp3"));
}

// A stop during the first of two downloads ends the run with the shell's
// status for it, and the second broadcast is never asked for.
TEST_F(CliFeedsTest, AStopDuringTheFirstOfTwoDownloadsNeverAsksForTheSecond) {
  // The one saved before any history makes the two newer ones new.
  server.serve("/feed.rss", rss({{"/f/second.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"},
                                 {"/f/first.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"},
                                 {"/f/saved.mp3", "Mon, 10 Feb 2025 19:00:00 +1100"}}));
  TestServer::Resumable stalling;
  stalling.breakAfter = 6 * kMiB;
  stalling.stallAtBreak = true;
  server.serveResumable("/f/first.mp3", 10 * kMiB, stalling);
  // Served and ready, so the missing request for it below comes from the stop and not from a file
  // the server lacks.
  server.serveGenerated("/f/second.mp3", 70'000, true);
  home.write("saved/3zzz-2025-02-10.mp3", std::string(70'000, 's'));
  setFeeds({{2, "/feed.rss"}});
  const std::string partial = inSaved("3zzz-2025-02-17.mp3.zelvarin-part");

  // The older of the two new items is downloaded first, and it is the one the server stalls, so
  // the signal comes before the second has its turn.
  const test::CliRun stopped = syncStoppedAt(partial, 6 * kMiB, SIGTERM);

  EXPECT_EQ(stopped.exitCode, 143) << stopped.errText;
  EXPECT_EQ(server.hits("/f/first.mp3"), 1);
  EXPECT_EQ(server.hits("/f/second.mp3"), 0) << "the second download began after the stop";
  EXPECT_FALSE(std::filesystem::exists(inSaved("3zzz-2025-02-24.mp3")));
}

// A sync that finds, when it takes the lock, that another sync has saved the
// file since it listed the feed fetches nothing, prints no path for it and
// counts it neither as saved nor as failed. The second sync reaches that
// file only after a slow broadcast of an earlier station, by which time the
// first one has saved it.
TEST_F(CliFeedsTest, ASyncThatFindsTheFileSavedMeanwhilePrintsAndCountsNothingForIt) {
  server.serve("/pola.xml", rss({{"/f/pola.mp3", "Fri, 28 Feb 2025 18:00:00 +0100"}}));
  server.serveGenerated("/f/pola.mp3", 70'000, true);
  // The two delays set the order of events. The second sync is held at station 1 for about 4 s,
  // while the first needs about 1.5 s for station 2, which leaves some 2.5 s for the first to
  // finish. Bringing the delays closer together would let the second sync meet the lock instead,
  // which is another case.
  server.setDelay("/f/pola.mp3", std::chrono::milliseconds(4000));
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/a.mp3", 70'000, true);
  server.setDelay("/f/a.mp3", std::chrono::milliseconds(1500));
  setFeeds({{1, "/pola.xml"}, {2, "/feed.rss"}});

  const auto first = test::startCli(home, {QStringLiteral("sync"), QStringLiteral("2")});
  // The stations are named in the order they are to be worked through, the slow one first.
  const auto second = test::startCli(home, {QStringLiteral("sync"), QStringLiteral("1"), QStringLiteral("2")});
  const test::CliRun a = test::finishCli(*first), b = test::finishCli(*second);

  EXPECT_EQ(a.exitCode, 0) << a.errText;
  EXPECT_THAT(a.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  EXPECT_THAT(a.err, ElementsAre("1 saved"));
  EXPECT_EQ(b.exitCode, 0) << b.errText;
  EXPECT_THAT(b.out, ElementsAre(inSaved("pola-2025-02-28.mp3")));
  // The sync counts the broadcast of station 1 and nothing else: the file found saved is neither
  // skipped nor failed in the summary.
  EXPECT_THAT(b.err, ElementsAre("1 saved"));
  EXPECT_EQ(server.hits("/f/a.mp3"), 1) << "the file was fetched twice";
}

// A station may be named by the prefix of its files as well as by its number, and upper and lower
// case are not told apart.
TEST_F(CliFeedsTest, SyncTakesStationsByKeyInAnyCaseAndTellsOneThatIsOff) {
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/a.mp3", 70'000, true);
  setFeeds({{2, "/feed.rss"}});

  const test::CliRun both = cli({QStringLiteral("sync"), QStringLiteral("POLA"), QStringLiteral("3Zzz")});
  EXPECT_EQ(both.exitCode, 0) << both.errText;
  EXPECT_THAT(both.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  // The message repeats the name as it was typed, "POLA" here and "pola" in the next run, and the
  // other station named is synced all the same.
  EXPECT_THAT(both.err, ElementsAre("zelvarin-cli sync: POLA is off", "1 saved"));

  const test::CliRun off = cli({QStringLiteral("sync"), QStringLiteral("pola")});
  EXPECT_EQ(off.exitCode, 0) << "an off station is nothing to do, not a failure: " << off.errText;
  EXPECT_THAT(off.out, IsEmpty());
  EXPECT_THAT(off.err, ElementsAre("zelvarin-cli sync: pola is off", "0 saved"));
  // The one request belongs to the first run. Naming only a station that is off must not make sync
  // turn to the others.
  EXPECT_EQ(server.hits("/feed.rss"), 1) << "nothing was read for the off station";
}

TEST_F(CliFeedsTest, SyncSaysHowManyNewEntriesMaxLeftOnEachStation) {
  std::vector<Item> pola, zzz;
  // A single leading zero is put before the day, so the loop has to stay below 10; a day 10 would
  // become "010".
  for (int day = 1; day <= 5; ++day) {
    const std::string d = "0" + std::to_string(day);
    pola.push_back({"/p/" + d + ".mp3", d + " Mar 2025 18:00:00 +0100"});
    server.serveGenerated("/p/" + d + ".mp3", 60'000, true);
  }
  pola.push_back({"/p/old.mp3", "Fri, 28 Feb 2025 18:00:00 +0100"});
  // The list was built as 1 to 5 March and then the old item, so after the turn the old item of 28
  // February stands first, followed by 5, 4, 3, 2 and 1 March. The two latest are still chosen, by
  // date and not by place in the feed.
  std::reverse(pola.begin(), pola.end());
  zzz.push_back({"/z/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"});
  zzz.push_back({"/z/old.mp3", "Mon, 10 Feb 2025 19:00:00 +1100"});
  server.serveGenerated("/z/a.mp3", 60'000, true);
  server.serve("/pola.xml", rss(pola));
  server.serve("/3zzz.xml", rss(zzz));
  setFeeds({{1, "/pola.xml"}, {2, "/3zzz.xml"}});
  // Something saved on each: every later entry is new.
  std::filesystem::create_directories(saved());
  // The content does not matter. The date in the name marks which listed item is had already.
  home.write("saved/pola-2025-02-28.mp3", "saved before");
  home.write("saved/3zzz-2025-02-10.mp3", "saved before");

  const test::CliRun run = cli({QStringLiteral("sync"), QStringLiteral("--max"), QStringLiteral("2")});
  EXPECT_EQ(run.exitCode, 0) << run.errText;
  EXPECT_THAT(run.out, ElementsAre(inSaved("pola-2025-03-04.mp3"), inSaved("pola-2025-03-05.mp3"),
                                   inSaved("3zzz-2025-02-17.mp3")));
  // The limit holds for each station by itself: two of the five on pola and the only new one on
  // 3zzz make three saved, and three are left on pola. A station with nothing left over is not
  // mentioned.
  EXPECT_THAT(run.err, ElementsAre("3 saved; 3 more new on pola, left by --max 2"));
}

// Tries the two highest station numbers, each alone and then both together, so that a listing
// which stops before them or counts them wrongly is noticed.
TEST_F(CliFeedsTest, ListCountsAStationReadFromItsFeedWhateverItsNumber) {
  server.serve("/vej.xml", rss({{"/sono/vej-a.mp3", "Sat, 01 Mar 2025 10:00:00 +0900"}}));
  server.serve("/cxerizo.xml", rss({{"/sono/cx-a.mp3", "Sun, 02 Mar 2025 10:00:00 +0900"}}));
  for (const auto& feeds : std::vector<std::map<int, std::string>>{
           {{11, "/vej.xml"}}, {{12, "/cxerizo.xml"}}, {{11, "/vej.xml"}, {12, "/cxerizo.xml"}}}) {
    // Replaces the feeds of the round before, so a station of an earlier round is off again unless
    // this one names it.
    setFeeds(feeds);
    const test::CliRun listed = cli({QStringLiteral("list")});
    EXPECT_EQ(listed.exitCode, 0) << feeds.begin()->first << ": " << listed.errText;
    EXPECT_EQ(listed.out.size(), feeds.size()) << feeds.begin()->first;
  }
}

// A permanent redirect (301) is told so that the listener can change the setting, a temporary one
// (302) is followed without a word, and in neither case does the program write the settings
// itself.
TEST_F(CliFeedsTest, AFeedThatMovedIsReadAtItsNewAddressAndToldWhileTheSettingsStay) {
  // The relative enclosure shows which address is the base: it resolves to /new/sono/a.mp3, under
  // the place the feed was found at and not under the one in the settings.
  server.serve("/new/feed.rss", rss({{"sono/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.redirect("/old/feed.rss", "/new/feed.rss", 301);
  server.redirect("/temporary.rss", "/new/feed.rss", 302);
  setFeeds({{2, "/old/feed.rss"}, {9, "/temporary.rss"}});
  // The whole text is kept, so that any change to the file shows in the comparison at the end.
  const std::string before = settingsText();

  const test::CliRun listed = cli({QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 0) << listed.errText;
  EXPECT_THAT(listed.err, ElementsAre("2: the feed has moved to " + server.url("/new/feed.rss") + "; set it in FEEDS"));
  EXPECT_THAT(listed.out, ElementsAre("2\t0\t2025-02-17\t" + server.url("/new/sono/a.mp3"),
                                      "9\t0\ta\t" + server.url("/new/sono/a.mp3")));
  EXPECT_EQ(settingsText(), before);
}

// The feed tells what is wrong with it, and a station that cannot be read
// lists nothing; an XML bomb is refused at its first entity, at once.
struct BrokenCase {
  const char* name;
  std::string body;
  std::string told;  // after "1: ", before the feed's address
  // Preset so that the cases with an ordinary answer can leave it out; the cases about HTTP errors
  // give their own.
  int status = 200;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Entity e0 is "ha" and each later one is ten of the one before, so e9 would expand to 10^9 times
// "ha", about 2 GB, out of a document of less than 1 KB. A reader that expanded it would run out
// of time or memory.
std::string billionLaughs() {
  std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY e0 \"ha\">\n";
  // Makes e1 to e9. The body of e1 is "&e0;" ten times, that of e2 is "&e1;" ten times, and so on.
  for (int i = 1; i < 10; ++i) {
    doc += "<!ENTITY e" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) doc += "&e" + std::to_string(i - 1) + ";";
    doc += "\">\n";
  }
  return doc +
         "]>\n<rss version=\"2.0\"><channel><item><title>&e9;</title>"
         "<enclosure url=\"a.mp3\" type=\"audio/mpeg\"/></item></channel></rss>\n";
}

class CliBrokenFeedTest : public CliFeedsTest, public ::testing::WithParamInterface<BrokenCase> {};

// Runs once for each broken feed and compares the whole error output, so one line and no more may
// be told, and nothing at all on the standard output.
TEST_P(CliBrokenFeedTest, ListsNothingAndSaysWhy) {
  server.serve("/feed.xml", GetParam().body, GetParam().status);
  setFeeds({{1, "/feed.xml"}});
  QElapsedTimer clock;
  clock.start();
  const test::CliRun listed = cli({QStringLiteral("list")});
  // The time includes starting the program. The limit is wide because it only has to tell a
  // refusal apart from an expansion that goes on and on.
  EXPECT_LT(clock.elapsed(), 30'000) << "a generous bound: refusing takes no time at all";
  EXPECT_EQ(listed.exitCode, 1);
  EXPECT_THAT(listed.out, IsEmpty());
  EXPECT_THAT(listed.err, ElementsAre("1: " + GetParam().told + " (" + server.url("/feed.xml") + ")"));
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, CliBrokenFeedTest,
    ::testing::Values(BrokenCase{"xmlBomb", billionLaughs(), "not a podcast feed: entity declarations are not read"},
                      BrokenCase{"notXml", "Ne trovita.\n", "not a podcast feed: syntax error at line 1"},
                      BrokenCase{"cutShort", rss({{"a.mp3", "Mon, 17 Feb 2025"}}).substr(0, 200),
                                 "not a podcast feed: no element found at line 5"},
                      BrokenCase{"noAudio", rss({}), "the feed has no audio enclosures"},
                      BrokenCase{"notFound", "<h1>Not Found</h1>", "HTTP 404 Not Found", 404},
                      BrokenCase{"goneWithAFeedBody", rss({{"a.mp3", "Mon, 17 Feb 2025"}}), "HTTP 410 Gone", 410},
                      BrokenCase{"serverErrorWithAFeedBody", rss({{"a.mp3", "Mon, 17 Feb 2025"}}),
                                 "HTTP 500 Internal Server Error", 500}),
    testing::NamedCase());

// The status that counts is the one of the answer the redirects end at,
// told with that answer's address.
TEST_F(CliFeedsTest, AFeedRedirectedToAnErrorIsToldWithTheLastStatusAndAddress) {
  server.redirect("/feed.xml", "/elsewhere.xml");
  // The body is a good feed, so the status of this last answer is the one reason to refuse it.
  server.serve("/elsewhere.xml", rss({{"a.mp3", "Mon, 17 Feb 2025"}}), 404);
  setFeeds({{1, "/feed.xml"}});
  const test::CliRun listed = cli({QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 1);
  EXPECT_THAT(listed.out, IsEmpty());
  EXPECT_THAT(listed.err, ElementsAre("1: HTTP 404 Not Found (" + server.url("/elsewhere.xml") + ")"));
}

TEST_F(CliFeedsTest, AFeedOverSixteenMebibytesIsRefusedLikeAPage) {
  // One byte over the limit, the smallest size that has to be refused.
  server.serveGenerated("/feed.xml", 16 * kMiB + 1, false);
  setFeeds({{1, "/feed.xml"}});
  const test::CliRun listed = cli({QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 1);
  EXPECT_THAT(listed.errText, HasSubstr("larger than 16 MiB"));
}

// Keeps two statuses apart: 1 when the command is well formed but there is nothing to sync, 2 when
// the command line itself is wrong.
TEST_F(CliFeedsTest, SyncWithoutFeedsOrWithAWrongCommandLine) {
  // Writes the settings without giving any station a feed, which setFeeds cannot do because it
  // writes a line for every station.
  test::writeCliSettings(home, saved(), test::allHostsAt(server.hostPort()));
  const test::CliRun none = cli({QStringLiteral("sync")});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_THAT(none.err, ElementsAre("zelvarin-cli sync: no station has a feed in section FEEDS of " + home.str() +
                                    "/config/zelvarin.ini; name the stations to sync"));
  EXPECT_EQ(server.hits("/"), 0);
  // The wrong forms are a station number on either side of 1 to 12, a --max without its number, a
  // --max of zero and an option that does not exist.
  for (const QStringList& wrong : {QStringList{"sync", "0"}, QStringList{"sync", "13"}, QStringList{"sync", "--max"},
                                   QStringList{"sync", "--max", "0"}, QStringList{"sync", "--fast"}}) {
    const test::CliRun run = cli(wrong);
    EXPECT_EQ(run.exitCode, 2) << wrong.join(' ').toStdString();
    EXPECT_THAT(run.errText, HasSubstr("Try 'zelvarin-cli sync --help'."));
  }
}

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

TEST_F(CliFeedsTest, ADeletedBroadcastIsNotFetchedAgainButGetStillDownloadsIt) {
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/a.mp3", 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  const test::CliRun first = cli({QStringLiteral("sync")});
  EXPECT_THAT(first.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3"))) << first.errText;
  // The listener's own deletion. The file is gone but its line in the history stays, and sync goes
  // by the history.
  std::filesystem::remove(inSaved("3zzz-2025-02-17.mp3"));

  const test::CliRun again = cli({QStringLiteral("sync")});
  EXPECT_EQ(again.exitCode, 0) << again.errText;
  EXPECT_THAT(again.out, IsEmpty());
  EXPECT_THAT(again.err, ElementsAre("0 saved"));
  EXPECT_EQ(server.hits("/f/a.mp3"), 1) << "the listener deleted it: had, not new";

  // Unlike sync, get does not ask the history whether the item was had; the item named is
  // downloaded again, which makes the second request.
  const test::CliRun got = cli({QStringLiteral("get"), QStringLiteral("2"), QStringLiteral("2025-02-17")});
  EXPECT_EQ(got.exitCode, 0) << got.errText;
  EXPECT_EQ(server.hits("/f/a.mp3"), 2) << "asked for by name: downloaded";
}

TEST_F(CliFeedsTest, AnItemDatedFarAheadHoldsBackNoNewOne) {
  // The year 9999 makes this item the newest, so the first sync saves it and records the old one
  // as heard. If sync remembered a latest date instead of single items, nothing dated after that
  // would ever count as new.
  std::vector<Item> items{{"/f/typo.mp3", "Fri, 01 Jan 9999 00:00:00 +0000"},
                          {"/f/old.mp3", "Mon, 10 Feb 2025 19:00:00 +1100"}};
  server.serve("/feed.rss", rss(items));
  for (const char* file : {"/f/typo.mp3", "/f/old.mp3", "/f/new.mp3"}) server.serveGenerated(file, 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  const test::CliRun first = cli({QStringLiteral("sync")});
  EXPECT_THAT(first.out, ElementsAre(inSaved("3zzz-9999-01-01.mp3"))) << first.errText;

  // Put between the two known items, so the new entry is neither first in the feed nor the latest
  // by date.
  items.insert(items.begin() + 1, {"/f/new.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"});
  server.serve("/feed.rss", rss(items));
  const test::CliRun second = cli({QStringLiteral("sync")});
  EXPECT_EQ(second.exitCode, 0) << second.errText;
  EXPECT_THAT(second.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  EXPECT_EQ(server.hits("/f/old.mp3"), 0);
}

TEST_F(CliFeedsTest, CatchUpRecordsAllAsHeardThenOnlyANewItemIsFetched) {
  std::vector<Item> items{{"/f/c.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"},
                          {"/f/b.mp3", "Mon, 10 Feb 2025 19:00:00 +1100"},
                          {"/f/a.mp3", "Mon, 03 Feb 2025 19:00:00 +1100"}};
  server.serve("/feed.rss", rss(items));
  for (const char* file : {"/f/a.mp3", "/f/b.mp3", "/f/c.mp3", "/f/d.mp3"}) server.serveGenerated(file, 70'000, true);
  setFeeds({{2, "/feed.rss"}});

  // Together with --dry-run the option prints what a plain sync would fetch, on a first sync the
  // newest item alone.
  const test::CliRun dry = cli({QStringLiteral("sync"), QStringLiteral("--catch-up"), QStringLiteral("--dry-run")});
  EXPECT_THAT(dry.out, ElementsAre(inSaved("3zzz-2025-02-17.mp3"))) << "what would be fetched";
  EXPECT_FALSE(std::filesystem::exists(historyPath())) << "a dry run records nothing";

  // Records all three items, the newest included, and downloads none of them.
  const test::CliRun caught = cli({QStringLiteral("sync"), QStringLiteral("--catch-up"), QStringLiteral("3zzz")});
  EXPECT_EQ(caught.exitCode, 0) << caught.errText;
  EXPECT_THAT(caught.out, IsEmpty());
  EXPECT_THAT(caught.err, ElementsAre("0 saved, 3 recorded as heard"));

  items.insert(items.begin(), {"/f/d.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"});
  server.serve("/feed.rss", rss(items));
  const test::CliRun next = cli({QStringLiteral("sync")});
  EXPECT_EQ(next.exitCode, 0) << next.errText;
  EXPECT_THAT(next.out, ElementsAre(inSaved("3zzz-2025-02-24.mp3")));
  for (const char* file : {"/f/a.mp3", "/f/b.mp3", "/f/c.mp3"}) EXPECT_EQ(server.hits(file), 0) << file;
}

// The history ties each item to the address of its feed, so what was recorded under the old
// address says nothing about the new one.
TEST_F(CliFeedsTest, ANewFeedAddressIsAFirstSyncAgain) {
  server.serve("/feed.rss", rss({{"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serve("/moved.rss",
               rss({{"/f/c.mp3", "Mon, 03 Mar 2025 19:00:00 +1100"}, {"/f/b.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}}));
  for (const char* file : {"/f/a.mp3", "/f/b.mp3", "/f/c.mp3"}) server.serveGenerated(file, 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  EXPECT_THAT(cli({QStringLiteral("sync")}).out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  // The broadcast of 17 February is still in the folder, but the new feed does not list it. That
  // is why the item of 24 February is not taken, although it is later than a saved file.
  setFeeds({{2, "/moved.rss"}});
  // Nothing it lists is saved: its newest alone, the rest heard, as on the
  // first sync of a station.
  EXPECT_THAT(cli({QStringLiteral("sync")}).out, ElementsAre(inSaved("3zzz-2025-03-03.mp3")));
  EXPECT_THAT(cli({QStringLiteral("sync")}).out, IsEmpty());
  EXPECT_EQ(server.hits("/f/b.mp3"), 0);
}

// What stands at the history's name before a sync, and what the sync then
// fetches of a feed of two items, "a" had before and "b" new.
struct HistoryCase {
  const char* name;
  // Gets the path of the history and one complete line for each item, newline included, and puts
  // there what the case calls for.
  std::function<void(const std::string& path, const std::string& aLine, const std::string& bLine)> prepare;
  // In the order a, b, because the test asks the server about the files in that order and compares
  // the two lists as they are.
  std::vector<std::string> fetched;  // the paths fetched
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

class CliHistoryFileTest : public CliFeedsTest, public ::testing::WithParamInterface<HistoryCase> {};

// The sync must neither fail nor hang on what it finds at the history's name, and it must leave a
// history of its own there.
TEST_P(CliHistoryFileTest, IsReadTolerantlyAndNeverThroughSomethingElse) {
  server.serve("/feed.rss",
               rss({{"/f/b.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}, {"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  for (const char* file : {"/f/a.mp3", "/f/b.mp3"}) server.serveGenerated(file, 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  // No sync has run yet, so the folder does not exist, and each case needs it to put its file,
  // link or FIFO in.
  std::filesystem::create_directories(std::filesystem::path(historyPath()).parent_path());
  // The target of the link case. Its text must be the same after the sync, which shows that
  // nothing was written through the link.
  home.write("elsewhere", "not the history\n");
  // A history line has three fields separated by tabs: the station's key, the address of its feed
  // and the item's identity. These items have no guid, so the identity is the enclosure's address.
  const std::string line = "3zzz\t" + server.url("/feed.rss") + "\t";
  GetParam().prepare(historyPath(), line + server.url("/f/a.mp3") + "\n", line + server.url("/f/b.mp3") + "\n");

  const test::CliRun run = cli({QStringLiteral("sync")});
  EXPECT_EQ(run.exitCode, 0) << run.errText;
  std::vector<std::string> fetched;
  for (const char* file : {"/f/a.mp3", "/f/b.mp3"})
    if (server.hits(file) > 0) fetched.push_back(file);
  EXPECT_EQ(fetched, GetParam().fetched);
  EXPECT_EQ(textOf(home.str() + "/elsewhere"), "not the history\n") << "nothing was written through a link";
  // symlink_status does not follow a link, so this proves that the name itself is now a regular
  // file and that the link or the FIFO was replaced.
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(historyPath())));
  // Whatever was there, the next sync finds both had.
  const test::CliRun next = cli({QStringLiteral("sync")});
  EXPECT_THAT(next.out, IsEmpty()) << historyText();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliHistoryFileTest,
    ::testing::Values(HistoryCase{"cutMidLine",
                                  [](const std::string& path, const std::string& a, const std::string& b) {
                                    // Takes off the newline and the four characters before it, so
                                    // the line of b ends in "/f/b" instead of "/f/b.mp3" and
                                    // matches no item. The complete line of a still counts.
                                    std::ofstream(path) << a << b.substr(0, b.size() - 5);
                                  },
                                  {"/f/b.mp3"}},
                      HistoryCase{"aLink",
                                  [](const std::string& path, const std::string&, const std::string&) {
                                    // A relative link is resolved from the folder it lies in;
                                    // three steps up from .local/state/zelvarin is the home, where
                                    // the file "elsewhere" is.
                                    std::filesystem::create_symlink("../../../elsewhere", path);
                                  },
                                  {"/f/b.mp3"}},
                      HistoryCase{"aFifo",
                                  [](const std::string& path, const std::string&, const std::string&) {
                                    // Opening a FIFO for reading waits until somebody writes to
                                    // it, so a sync that opened this one in the ordinary way would
                                    // hang. The ASSERT needs a function without a return value,
                                    // and it leaves the lambda alone and not the test.
                                    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                                  },
                                  {"/f/b.mp3"}},
                      HistoryCase{"bothHad",
                                  [](const std::string& path, const std::string& a, const std::string& b) {
                                    std::ofstream(path) << a << b;
                                  },
                                  {}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

// Twelve feeds that tell whether they changed, as most podcast hosts do.
class CliFeedCacheTest : public CliFeedsTest {
 protected:
  // Gives stations 1 to 12 one item each, with an ETag and a Last-Modified of their own feed, and
  // turns station 0 off. Every item is dated alike, but the stations' prefixes keep the saved
  // files apart.
  void serveTwelve() {
    std::map<int, std::string> feeds;
    for (int k = 1; k <= 12; ++k) {
      const std::string path = "/feed" + std::to_string(k) + ".rss";
      const std::string audio = "/f/" + std::to_string(k) + ".mp3";
      // The quotation marks belong to an ETag, so the tag of feed 3 is "v3" with its quotes, and
      // the client has to send them back as well.
      server.serveValidated(path, rss({{audio, "Mon, 17 Feb 2025 19:00:00 +1100"}}), "\"v" + std::to_string(k) + "\"",
                            kLastModified);
      server.serveGenerated(audio, 60'000, true);
      feeds[k] = path;
    }
    setFeeds(feeds);
  }
  // The sum over all twelve feeds. It stands still while the answers are 304, because those carry
  // no body.
  std::uint64_t feedBytes() const {
    std::uint64_t sum = 0;
    for (int k = 1; k <= 12; ++k) sum += server.bytesSent("/feed" + std::to_string(k) + ".rss");
    return sum;
  }
  std::string cacheFolder() const { return home.str() + "/.cache/zelvarin/feeds"; }
  // An older form of the date, which a client must repeat as it came.
  static constexpr const char* kLastModified = "Monday, 17-Feb-25 08:00:00 GMT";
};

TEST_F(CliFeedCacheTest, ASecondSyncOfUnchangedFeedsAsksConditionallyAndReadsNoBody) {
  serveTwelve();
  const test::CliRun first = cli({QStringLiteral("sync")});
  EXPECT_EQ(first.exitCode, 0) << first.errText;
  EXPECT_EQ(first.out.size(), 12u);
  const test::CliRun listed = cli({QStringLiteral("list")});
  // Taken after a sync and a list, so it holds one whole body for each feed; any further body
  // would raise it.
  const std::uint64_t wholeBytes = feedBytes();

  const test::CliRun second = cli({QStringLiteral("sync")});
  EXPECT_EQ(second.exitCode, 0) << second.errText;
  EXPECT_THAT(second.err, ElementsAre("0 saved"));
  const test::CliRun again = cli({QStringLiteral("list")});
  EXPECT_EQ(again.out, listed.out) << "the kept bodies list the same entries";
  EXPECT_EQ(feedBytes(), wholeBytes) << "no feed sent its body again";
  for (int k = 1; k <= 12; ++k) {
    const std::string path = "/feed" + std::to_string(k) + ".rss";
    // The four answers belong to sync, list, sync and list. The first has nothing to ask with and
    // gets the whole feed; the other three send both validators and get 304, so both commands
    // share what is kept.
    EXPECT_THAT(server.statuses(path), ElementsAre(200, 304, 304, 304)) << path;
    EXPECT_THAT(server.requestHeaders(path, "If-None-Match"),
                ElementsAre("", "\"v" + std::to_string(k) + "\"", "\"v" + std::to_string(k) + "\"",
                            "\"v" + std::to_string(k) + "\""));
    EXPECT_THAT(server.requestHeaders(path, "If-Modified-Since"),
                ElementsAre("", kLastModified, kLastModified, kLastModified));
  }
  std::size_t kept = 0;
  // Adds 1 for a regular file and 0 for anything else. Twelve is reached only if no temporary file
  // was left beside the kept answers.
  for (const auto& file : std::filesystem::directory_iterator(cacheFolder())) kept += file.is_regular_file();
  EXPECT_EQ(kept, 12u) << "one kept answer a feed, nothing else";
}

TEST_F(CliFeedCacheTest, AKeptAnswerThatCannotBeReadIsDroppedAndTheFeedFetchedWhole) {
  serveTwelve();
  const test::CliRun first = cli({QStringLiteral("list")});
  // Cuts every kept answer short after the beginning of its second line, as if the writing had
  // been broken off.
  for (const auto& file : std::filesystem::directory_iterator(cacheFolder()))
    std::ofstream(file.path(), std::ios::trunc) << "zelvarin-feed 1\naddr";
  const test::CliRun second = cli({QStringLiteral("list")});
  EXPECT_EQ(second.out, first.out) << second.errText;
  EXPECT_THAT(second.err, IsEmpty());
  EXPECT_THAT(server.statuses("/feed1.rss"), ElementsAre(200, 200));
  // The second request must carry no validator. With one the server could answer 304, and there
  // would be no body left to read the feed from.
  EXPECT_THAT(server.requestHeaders("/feed1.rss", "If-None-Match"), ElementsAre("", ""));
  const test::CliRun third = cli({QStringLiteral("list")});
  EXPECT_THAT(server.statuses("/feed1.rss"), ElementsAre(200, 200, 304)) << "kept afresh";
}

TEST_F(CliFeedCacheTest, AChangedFeedIsReadWholeAndKeptAgain) {
  serveTwelve();
  cli({QStringLiteral("list")});
  // A new body with a new tag and a new date under the same path, while the other eleven feeds
  // stay as they were.
  server.serveValidated("/feed3.rss", rss({{"/f/new.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}}), "\"w3\"",
                        "Mon, 24 Feb 2025 08:00:00 GMT");
  const test::CliRun changed = cli({QStringLiteral("list")});
  EXPECT_THAT(changed.out, ::testing::Contains("3\t0\tnew\t" + server.url("/f/new.mp3"))) << changed.errText;
  cli({QStringLiteral("list")});
  EXPECT_THAT(server.statuses("/feed3.rss"), ElementsAre(200, 200, 304));
  // The second request still asks with the old tag and gets the whole feed; the third asks with
  // the new one, so the kept answer was replaced and not just read past.
  EXPECT_THAT(server.requestHeaders("/feed3.rss", "If-None-Match"), ElementsAre("", "\"v3\"", "\"w3\""));
}

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

TEST_F(CliFeedsTest, AnOggEnclosureIsSavedAsOggListedAsSavedAndShownByTheFileManager) {
  // The first address has no extension, so the type audio/ogg decides and the file becomes .ogg.
  // The second has .opus in its path, which counts for more than its type audio/mpeg.
  server.serve("/feed.rss",
               "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><item><title>Kanto</title>"
               "<guid>urn:kanto</guid><enclosure url=\"/f/kanto\" type=\"audio/ogg\" length=\"60000\"/></item>"
               "<item><enclosure url=\"/f/babilo.opus?v=2\" type=\"audio/mpeg\"/></item></channel></rss>");
  server.serveGenerated("/f/kanto", 60'000, true);
  server.serveGenerated("/f/babilo.opus", 60'000, true);
  setFeeds({{9, "/feed.rss"}});
  const test::CliRun synced = cli({QStringLiteral("sync"), QStringLiteral("--max"), QStringLiteral("2")});
  // Even with --max 2 one file is saved: a first sync takes the newest alone, and of two items
  // without dates that is the first in the feed.
  EXPECT_THAT(synced.out, ElementsAre(inSaved("esp-kanto.ogg"))) << synced.errText;
  const test::CliRun got = cli({QStringLiteral("get"), QStringLiteral("esp"), QStringLiteral("babilo")});
  EXPECT_THAT(got.out, ElementsAre(inSaved("esp-babilo.opus"))) << got.errText;
  const test::CliRun listed = cli({QStringLiteral("list")});
  // The star after a label marks a broadcast that is saved, so both files are recognised again
  // under the extensions they were given.
  EXPECT_THAT(listed.out, ElementsAre("9\t0\tkanto*\t" + server.url("/f/kanto"),
                                      "9\t1\tbabilo*\t" + server.url("/f/babilo.opus?v=2")));
  // The file manager's listing takes in .ogg and .opus files as well, not just what its name says.
  EXPECT_THAT(listMp3Files(saved(), Mp3Order::ByName), ElementsAre("esp-babilo.opus", "esp-kanto.ogg"));
}

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

TEST_F(CliFeedsTest, ListJsonTellsAFeedEntrysTitleDateTypeLengthIdentityAndWhetherItIsNew) {
  // A complete item. The title checks both kinds of escaping: &amp; becomes a plain & and the
  // quotes are escaped for JSON. The spaces around the guid are dropped, and the date is passed on
  // as it was written.
  const std::string first =
      "<item><title>Novajxoj &amp; \"muziko\"</title><guid isPermaLink=\"false\"> urn:ep-1 </guid>"
      "<pubDate>Mon, 17 Feb 2025 19:00:00 +1100</pubDate>"
      "<enclosure url=\"/f/a.mp3\" type=\"audio/mpeg\" length=\"70000\"/></item>";
  // An item with gaps: no title, no type, no guid and a length that is no number. Title, type and
  // length become null, and the address of the audio takes the place of the identity. Its date
  // comes from dc:date.
  const std::string second =
      "<item><dc:date xmlns:dc=\"http://purl.org/dc/elements/1.1/\">2025-02-24</dc:date>"
      "<enclosure url=\"/f/b.ogg\" length=\"many\"/></item>";
  const auto feed = [](const std::string& items) {
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>" + items + "</channel></rss>";
  };
  server.serve("/feed.rss", feed(first));
  server.serveGenerated("/f/a.mp3", 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  // Makes a history with the first item alone, so in the listing that one has "new" false and the
  // item added afterwards has it true.
  ASSERT_THAT(cli({QStringLiteral("sync")}).out, ElementsAre(inSaved("3zzz-2025-02-17.mp3")));
  server.serve("/feed.rss", feed(second + first));

  const test::CliRun listed = cli({QStringLiteral("list"), QStringLiteral("--json")});
  EXPECT_EQ(listed.exitCode, 0) << listed.errText;
  EXPECT_THAT(listed.out,
              ElementsAre("{\"station\":2,\"name\":\"Radio 3ZZZ\",\"index\":0,\"text\":\"2025-02-24\",\"mark\":null,"
                          "\"url\":\"" +
                              server.url("/f/b.ogg") +
                              "\",\"title\":null,\"published\":\"2025-02-24\",\"type\":null,\"length\":null,"
                              "\"id\":\"" +
                              server.url("/f/b.ogg") + "\",\"new\":true}",
                          "{\"station\":2,\"name\":\"Radio 3ZZZ\",\"index\":1,\"text\":\"2025-02-17\",\"mark\":"
                          "\"saved\",\"url\":\"" +
                              server.url("/f/a.mp3") +
                              "\",\"title\":\"Novajxoj & \\\"muziko\\\"\",\"published\":\"Mon, 17 Feb 2025 "
                              "19:00:00 +1100\",\"type\":\"audio/mpeg\",\"length\":70000,\"id\":\"urn:ep-1\","
                              "\"new\":false}"));
}

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

// A session bus of the test's own, and a stand-in notification service on
// it that writes down what it is told.
class PrivateSessionBus {
 public:
  // Starts the bus first, because the service needs its address to connect. A step that fails or
  // takes more than 10 s leaves ready() false, and the tests check that before they sync.
  explicit PrivateSessionBus(const std::string& notesFile) {
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // The daemon prints its address on the standard output (descriptor 1); that line is the one
    // way to learn where this bus listens.
    if (daemon_.waitForReadyRead(10'000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    service_.setProcessEnvironment(env);
    service_.start(QStringLiteral(ZELVARIN_NOTIFICATION_STAND_IN_PATH), {QString::fromStdString(notesFile)});
    // The service says "ready" by itself. Waiting for it keeps a sync from sending its
    // notification before anybody is there to take it.
    if (service_.waitForReadyRead(10'000)) ready_ = service_.readLine().trimmed() == "ready";
  }
  // Ends the service before the bus it is connected to, and waits up to 5 s for each.
  ~PrivateSessionBus() {
    for (QProcess* process : {&service_, &daemon_}) {
      process->terminate();
      process->waitForFinished(5'000);
    }
  }
  bool ready() const { return ready_; }
  const QString& address() const { return address_; }

 private:
  QProcess daemon_, service_;
  QString address_;
  bool ready_ = false;
};

class CliNotifyTest : public CliFeedsTest {
 protected:
  // Two items without dates, so their order in the feed decides and b counts as the newer. The
  // title of b holds escaped angle brackets; a has no title.
  void serveTwo() {
    server.serve("/feed.rss",
                 "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                 "<item><title>Novajxoj &lt;de&gt; marto</title><guid>urn:b</guid>"
                 "<enclosure url=\"/f/b.mp3\" type=\"audio/mpeg\"/></item>"
                 "<item><guid>urn:a</guid><enclosure url=\"/f/a.mp3\" type=\"audio/mpeg\"/></item>"
                 "</channel></rss>");
    for (const char* file : {"/f/a.mp3", "/f/b.mp3"}) server.serveGenerated(file, 70'000, true);
    setFeeds({{9, "/feed.rss"}});
  }
  test::CliRun syncWithBusAt(const QString& address, const QStringList& more = {}) {
    QProcessEnvironment env = test::homeAt(home);
    // Set for this one process only, so each run can be given a bus that works, one without a
    // service or none at all.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    const auto running =
        test::startCliWith(env, QStringList{QStringLiteral("sync"), QStringLiteral("--notify")} + more);
    return test::finishCli(*running);
  }
  std::string notes() const { return home.str() + "/notes"; }
};

TEST_F(CliNotifyTest, OneNotificationTellsWhatWasSavedOnTheSessionBus) {
  serveTwo();
  const PrivateSessionBus bus(notes());
  ASSERT_TRUE(bus.ready()) << "the stand-in service did not start";
  // Nothing saved yet: a first sync fetches the newest only; then one more.
  const test::CliRun first = syncWithBusAt(bus.address());
  EXPECT_EQ(first.exitCode, 0) << first.errText;
  EXPECT_EQ(textOf(notes()), "ZelVarin\nZelVarin: 1 broadcast saved\nNovajxoj &lt;de&gt; marto\n--\n");
  // The first run recorded the other item as heard, so nothing is new here, and the notes keep the
  // one entry they had.
  const test::CliRun nothing = syncWithBusAt(bus.address());
  EXPECT_THAT(nothing.err, ElementsAre("0 saved"));
  EXPECT_EQ(textOf(notes()), "ZelVarin\nZelVarin: 1 broadcast saved\nNovajxoj &lt;de&gt; marto\n--\n")
      << "nothing saved, nothing told";
}

TEST_F(CliNotifyTest, TitlesOrFileNamesOneALine) {
  serveTwo();
  std::filesystem::create_directories(saved());
  home.write("saved/esp-x.mp3", "from before the history");
  const PrivateSessionBus bus(notes());
  ASSERT_TRUE(bus.ready());
  // Both items go into the history without a download, so the feed has its record before the next
  // one is served.
  const test::CliRun run = syncWithBusAt(bus.address(), {QStringLiteral("--catch-up")});
  EXPECT_EQ(textOf(notes()), "") << "catching up saves nothing";
  // Neither item is in the history and the station already has one, so both are new and both are
  // fetched, without the limit of a first sync.
  server.serve("/feed.rss",
               "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
               "<item><enclosure url=\"/f/d.mp3\"/></item><item><title>Tria</title><enclosure url=\"/f/c.mp3\"/></item>"
               "</channel></rss>");
  for (const char* file : {"/f/c.mp3", "/f/d.mp3"}) server.serveGenerated(file, 70'000, true);
  const test::CliRun two = syncWithBusAt(bus.address());
  EXPECT_EQ(two.exitCode, 0) << two.errText;
  // The lines follow the order of saving, the later item of the feed first: "Tria" by its title,
  // then esp-d.mp3 by its file name because it has no title.
  EXPECT_EQ(textOf(notes()), "ZelVarin\nZelVarin: 2 broadcasts saved\nTria\nesp-d.mp3\n--\n");
}

TEST_F(CliNotifyTest, WithoutABusOrAServiceNothingIsToldAndTheStatusStays) {
  serveTwo();
  // The address is well formed, but no socket exists at that path, so the connection fails.
  const test::CliRun noBus =
      syncWithBusAt(QStringLiteral("unix:path=") + QString::fromStdString(home.str()) + QStringLiteral("/no-bus"));
  EXPECT_EQ(noBus.exitCode, 0) << noBus.errText;
  // The summary alone: a notification that cannot be sent is not mentioned and does not count as a
  // failure.
  EXPECT_THAT(noBus.err, ElementsAre("1 saved"));

  // A bus with nobody to take notifications.
  QProcess daemon;
  daemon.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  ASSERT_TRUE(daemon.waitForReadyRead(10'000));
  const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
  // The first run recorded what the old feed had, so this sync needs an item it has not seen in
  // order to save something.
  server.serve("/feed.rss",
               "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
               "<item><enclosure url=\"/f/c.mp3\"/></item></channel></rss>");
  server.serveGenerated("/f/c.mp3", 70'000, true);
  const test::CliRun noService = syncWithBusAt(address);
  EXPECT_EQ(noService.exitCode, 0) << noService.errText;
  EXPECT_THAT(noService.err, ElementsAre("1 saved"));
  daemon.terminate();
  daemon.waitForFinished(5'000);
}

}  // namespace
}  // namespace zelvarin

namespace zelvarin {
namespace {

// As an unprivileged user when the tests run as root: a state folder that
// user cannot write in.
TEST_F(CliFeedsTest, AHistoryThatCannotBeWrittenIsToldAndTheSyncStillSaves) {
  namespace fs = std::filesystem;
  server.serve("/feed.rss",
               rss({{"/f/b.mp3", "Mon, 24 Feb 2025 19:00:00 +1100"}, {"/f/a.mp3", "Mon, 17 Feb 2025 19:00:00 +1100"}}));
  server.serveGenerated("/f/b.mp3", 70'000, true);
  setFeeds({{2, "/feed.rss"}});
  fs::create_directories(saved());
  // The folders are made before the permissions change, and for the state folder this is what
  // matters: the sync finds it there and cannot write in it.
  fs::create_directories(home.path() / ".local/state/zelvarin");
  fs::create_directories(home.path() / ".cache/zelvarin");
  // Others may read the home and enter it but create nothing there, so whatever the sync has to
  // write needs a folder that is already there and open.
  fs::permissions(home.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  // Permissions do not pass down to folders inside, so each one on the way is opened by itself.
  // The cache and the saved files stay writable, which leaves the history as the one thing that
  // fails.
  for (const char* open : {".cache", ".cache/zelvarin", "saved"}) fs::permissions(home.path() / open, fs::perms::all);
  fs::permissions(home.path() / ".local/state/zelvarin",
                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);

  const test::CliRun run = test::runCliUnprivileged(home, {QStringLiteral("sync")});
  // The broadcast is saved and its path printed, yet the status is 1, because without a record the
  // next sync could not rely on the history.
  EXPECT_EQ(run.exitCode, 1) << run.errText;
  EXPECT_THAT(run.out, ElementsAre(inSaved("3zzz-2025-02-24.mp3")));
  EXPECT_THAT(run.errText, HasSubstr("2: cannot record what was had in " + historyPath() + ": Permission denied"));
  // The station is counted once more as a failure with the reason in brackets, in the same form as
  // "(not read)" for a feed.
  EXPECT_EQ(run.err.back(), "1 saved, 1 failed: 2 (not recorded)");
}

}  // namespace
}  // namespace zelvarin
