// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::CliRun;
using test::TestServer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// zelvarin-cli in a home of its own, whose zelvarin.ini aims every host at
// loopback servers: `blank` answers 404 to everything unless a test
// points a host elsewhere.
class CliListTest : public ::testing::Test {
 protected:
  CliListTest() : hosts(test::allHostsAt(blank.hostPort())) { hosts["blog-files-1"] = "files1.test"; }

  CliRun runCli(const QStringList& args) {
    test::writeCliSettings(home, home.str() + "/saved", hosts);
    return test::runCli(home, args);
  }

  static std::string refusingHost() {
    TestServer gone;
    return gone.hostPort();
  }

  TestServer blank, boaNova, blog;
  test::HostOverrides hosts;
  testing::TempFolder home;
};

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">audu</a>\n"; }

TEST_F(CliListTest, PrintsEveryEntryWithItsMarkAndUrlInStationOrder) {
  boaNova.serve("/", anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3") +
                         anchor("http://b.test/dulingve/falamundo-2013-03-03.mp3") +
                         // a link in plain text keeps the page's line break and tab before it
                         "<p>\n\thttp://b.test/dulingve/falamundo-2013-03-10.mp3</p>\n"
                         // and a lone carriage return, which a terminal would take back to the line's start
                         "<p>\rhttp://b.test/dulingve/falamundo-2013-03-17.mp3</p>\n");
  blog.serve("/",
             anchor("http://files1.test/getfile/a/kanto.mp3") + anchor("http://files1.test/getfile/b/sono\xE9.mp3"));
  hosts["boanova-site"] = boaNova.hostPort();
  hosts["vej-blog"] = blog.hostPort();
  home.write("saved/boanova-2013-02-24.mp3", "mp3");

  const CliRun run = runCli({"list"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(run.out, ElementsAre("3\t0\t2013-02-24*\thttp://b.test/dulingve/falamundo-2013-02-24.mp3",
                                   "3\t1\t2013-03-03\thttp://b.test/dulingve/falamundo-2013-03-03.mp3",
                                   "3\t2\t2013-03-10\t  http://b.test/dulingve/falamundo-2013-03-10.mp3",
                                   "3\t3\t2013-03-17\t http://b.test/dulingve/falamundo-2013-03-17.mp3",
                                   "11\t0\tkanto\thttp://files1.test/getfile/a/kanto.mp3",
                                   // a byte that is not UTF-8 shows as the window shows it
                                   "11\t1\tsono\xEF\xBF\xBD\thttp://files1.test/getfile/b/sono\xEF\xBF\xBD.mp3"));
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
}

// What list prints cannot reach stdout: a closed pipe ends it as SIGPIPE
// would, without a word; a full disk is told with its own reason.
TEST_F(CliListTest, OutputThatCannotBeWrittenEndsAsAClosedPipeOrTellsTheReason) {
  boaNova.serve("/", anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3"));
  hosts["boanova-site"] = boaNova.hostPort();
  test::writeCliSettings(home, home.str() + "/saved", hosts);
  for (const bool ignored : {false, true}) {
    const CliRun closed = test::runCliIntoClosedPipe(home, {"list"}, ignored);
    EXPECT_EQ(closed.signal, SIGPIPE) << "exit code " << closed.exitCode;
    EXPECT_THAT(closed.err, IsEmpty()) << closed.errText;
  }
  const CliRun full = test::runCliInto(home, {"list"}, QStringLiteral("/dev/full"));
  EXPECT_EQ(full.exitCode, 1);
  EXPECT_THAT(full.err, ElementsAre("zelvarin-cli: cannot write the output: No space left on device"));
}

// All pages are asked for at once, so station 7's errors arrive long before
// station 5's; they are still told in station order.
TEST_F(CliListTest, FetchErrorsGoToStderrInStationOrderAndNothingListedExitsWithOne) {
  blog.dropAfter("/eo/sono.html", "<html>", 100000);
  blog.setDelay("/eo/sono.html", std::chrono::milliseconds(500));
  hosts["kubo-site"] = blog.hostPort();
  hosts["verda-site"] = refusingHost();
  const CliRun run = runCli({"list"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, IsEmpty());
  ASSERT_EQ(run.err.size(), 4u) << run.errText;  // Radio Verda reads three pages
  EXPECT_THAT(run.err[0], ::testing::StartsWith("5: "));
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_THAT(run.err[i], ::testing::StartsWith("7: "));
    EXPECT_THAT(run.err[i], HasSubstr("refused"));
  }
}

// One station alone gets entries: they are listed, and the exit status
// tells whether the pass counts as filled, which stations 11 and 12 alone
// do not make it.
struct AloneCase {
  const char* name;
  StationIndex station;
  const char* hostKey;
  const char* path;  // the station's page
  std::string link;  // on that page; {host} is the page's own host
  std::string text;
  int exitCode;
};
void PrintTo(const AloneCase& c, std::ostream* os) { *os << c.name; }

class CliListAloneTest : public CliListTest, public ::testing::WithParamInterface<AloneCase> {};

TEST_P(CliListAloneTest, ExitsWithZeroOnlyForAStationThatCountsAsFilled) {
  const AloneCase& c = GetParam();
  std::string link = c.link;
  if (const auto at = link.find("{host}"); at != std::string::npos) link.replace(at, 6, blog.hostPort());
  blog.serve(c.path, anchor(link));
  hosts[c.hostKey] = blog.hostPort();
  const CliRun run = runCli({"list"});
  EXPECT_EQ(run.exitCode, c.exitCode) << run.errText;
  EXPECT_THAT(run.out, ElementsAre(std::to_string(c.station) + "\t0\t" + c.text + "\t" + link));
}

INSTANTIATE_TEST_SUITE_P(Stations, CliListAloneTest,
                         ::testing::Values(AloneCase{"RadioAktiva", 10, "ameriko-site", "/eo/radioaktiva",
                                                     "http://a.test/sono/kanto.mp3", "kanto", 0},
                                           AloneCase{"VocxojElJapanio", 11, "vej-blog", "/",
                                                     "http://files1.test/getfile/a/kanto.mp3", "kanto", 1},
                                           AloneCase{"RadioCxerizo", 12, "cxerizo-site", "/podkasto/radiocxerizo.htm",
                                                     "http://{host}/podkasto/elsendo-2013-03-01.mp3",
                                                     "elsendo-2013-03-01", 1}),
                         testing::NamedCase());

// The same entries as JSON Lines: text without its mark, the mark by name,
// and what the page held (tabs, line breaks) escaped rather than blanked.
TEST_F(CliListTest, JsonPrintsOneObjectAnEntryEscapedAsJsonEscapes) {
  boaNova.serve("/", anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3") +
                         "<p>\n\thttp://b.test/dulingve/falamundo-2013-03-10.mp3</p>\n");
  blog.serve("/", anchor("http://files1.test/getfile/a/ka\\nto.mp3") +
                      anchor("http://files1.test/getfile/b/sono\xE9\x01.mp3"));
  hosts["boanova-site"] = boaNova.hostPort();
  hosts["vej-blog"] = blog.hostPort();
  home.write("saved/boanova-2013-02-24.mp3", "mp3");

  const CliRun run = runCli({"list", "--json"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_THAT(
      run.out,
      ElementsAre(R"({"station":3,"name":"Radio Boa Nova","index":0,"text":"2013-02-24","mark":"saved",)"
                  R"("url":"http://b.test/dulingve/falamundo-2013-02-24.mp3"})",
                  R"({"station":3,"name":"Radio Boa Nova","index":1,"text":"2013-03-10","mark":null,)"
                  R"("url":"\n\thttp://b.test/dulingve/falamundo-2013-03-10.mp3"})",
                  R"({"station":11,"name":"Vocxoj el Japanio","index":0,"text":"ka\\nto","mark":null,)"
                  R"("url":"http://files1.test/getfile/a/ka\\nto.mp3"})",
                  "{\"station\":11,\"name\":\"Vocxoj el Japanio\",\"index\":1,\"text\":\"sono\xEF\xBF\xBD\\u0001\","
                  "\"mark\":null,\"url\":\"http://files1.test/getfile/b/sono\xEF\xBF\xBD\\u0001.mp3\"}"));
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
}

// Text from a page reaches the terminal with every control character as a
// blank (as JSON escapes in --json), so a page cannot move the cursor, clear
// the screen or set the window title; other characters stay whole.
struct TerminalTextCase {
  const char* name;
  std::string page;   // the file name's stem as the page has it
  std::string shown;  // as a TSV line shows it
  std::string json;   // inside a JSON string
};

const TerminalTextCase kTerminalTexts[] = {
    {"TitleSequence", "a\x1b]2;owned\x07z", "a ]2;owned z", "a\\u001b]2;owned\\u0007z"},
    {"ClearScreen", "a\x1b[2Jz", "a [2Jz", "a\\u001b[2Jz"},
    {"Delete", "a\x7fz", "a z", "a\\u007fz"},
    {"C1Introducer",
     "a\xc2\x9b"
     "2Jz",
     "a 2Jz", "a\\u009b2Jz"},
    {"FirstC1", "a\xc2\x80z", "a z", "a\\u0080z"},
    {"LastC1", "a\xc2\x9fz", "a z", "a\\u009fz"},
    {"FirstAfterC1Stays", "a\xc2\xa0z", "a\xc2\xa0z", "a\xc2\xa0z"},
    {"MultiByteStays",
     "\xc4\x89"
     "e\xe2\x82\xac\xe6\x97\xa5",
     "\xc4\x89"
     "e\xe2\x82\xac\xe6\x97\xa5",
     "\xc4\x89"
     "e\xe2\x82\xac\xe6\x97\xa5"},
    {"LoneLeadByte", "a\xc2z", "a\xef\xbf\xbdz", "a\xef\xbf\xbdz"},
    // The bidirectional controls: "bidi\u202egpj" would show as "bidijpg".
    {"RightToLeftOverride", "bidi\xe2\x80\xaegpj", "bidi gpj", "bidi\\u202egpj"},
    {"FirstEmbedding", "a\xe2\x80\xaaz", "a z", "a\\u202az"},
    {"Isolates", "a\xe2\x81\xa6z\xe2\x81\xa9", "a z ", "a\\u2066z\\u2069"},
    {"BesideTheBidiControlsStay", "a\xe2\x80\xaf\xe2\x81\xa5z", "a\xe2\x80\xaf\xe2\x81\xa5z",
     "a\xe2\x80\xaf\xe2\x81\xa5z"},
};

TEST_F(CliListTest, ControlCharactersFromAPagePrintAsBlanks) {
  std::string page;
  for (std::size_t i = 0; i < std::size(kTerminalTexts); ++i)
    page += anchor("http://files1.test/getfile/" + std::to_string(i) + "/" + kTerminalTexts[i].page + ".mp3");
  blog.serve("/", page);
  hosts["vej-blog"] = blog.hostPort();

  const CliRun tsv = runCli({"list"});
  const CliRun json = runCli({"list", "--json"});
  ASSERT_EQ(tsv.out.size(), std::size(kTerminalTexts)) << tsv.errText;
  ASSERT_EQ(json.out.size(), std::size(kTerminalTexts)) << json.errText;
  for (std::size_t i = 0; i < std::size(kTerminalTexts); ++i) {
    const TerminalTextCase& row = kTerminalTexts[i];
    const std::string n = std::to_string(i);
    EXPECT_EQ(tsv.out[i],
              "11\t" + n + "\t" + row.shown + "\thttp://files1.test/getfile/" + n + "/" + row.shown + ".mp3")
        << row.name;
    EXPECT_THAT(json.out[i], HasSubstr("\"text\":\"" + row.json + "\"")) << row.name;
  }
}

}  // namespace
}  // namespace zelvarin
