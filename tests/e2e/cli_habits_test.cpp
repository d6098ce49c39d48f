// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>

#include <csignal>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "app/version.h"
#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using test::CliRun;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Every host refuses at once: a command that wrongly started a listing
// would say so on stderr, one line a page.
class CliHabitsTest : public ::testing::Test {
 protected:
  // The fixture's home is built before this body runs, so each test starts with a fresh settings
  // file. Tests that need other hosts write the settings again before they run the program.
  CliHabitsTest() { test::writeCliSettings(home, home.str() + "/saved", test::allHostsAt("127.0.0.1:1")); }
  testing::TempFolder home;
};

// Shared by the help, mistake and write-error suites; the last uses only the words and leaves
// firstLine empty.
struct WordsCase {
  const char* name;
  QStringList words;
  const char* firstLine;  // of stdout for help, of stderr for a mistake
};

// GoogleTest accepts only letters, digits and underscores in these names and wants each unique
// within its suite, so a new case needs a name such as getHelp, not get-help.
std::string caseName(const ::testing::TestParamInfo<WordsCase>& info) { return info.param.name; }

class CliHelpTest : public CliHabitsTest, public ::testing::WithParamInterface<WordsCase> {};

// The empty stderr matters as much as the text: a help option that was missed, as in "list
// --help", would start the listing and leave refused connections there.
TEST_P(CliHelpTest, PrintsToStdoutAndExitsWithZero) {
  const CliRun run = test::runCli(home, GetParam().words);
  EXPECT_EQ(run.exitCode, 0);
  // front() on an empty vector is undefined, so a run that printed nothing has to stop the test
  // here.
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.front(), GetParam().firstLine);
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
}

// Help is taken from different positions: "get 11 -h" prints get's usage although NAME is missing,
// and "--help help" is the same as "help --help", the usage of help itself.
INSTANTIATE_TEST_SUITE_P(
    Forms, CliHelpTest,
    ::testing::Values(WordsCase{"help", {"help"}, "Usage: zelvarin-cli COMMAND [ARGUMENTS]"},
                      WordsCase{"dashDashHelp", {"--help"}, "Usage: zelvarin-cli COMMAND [ARGUMENTS]"},
                      WordsCase{"dashH", {"-h"}, "Usage: zelvarin-cli COMMAND [ARGUMENTS]"},
                      WordsCase{"listHelp", {"list", "--help"}, "Usage: zelvarin-cli list [--json]"},
                      WordsCase{"getHelp", {"get", "--help"}, "Usage: zelvarin-cli get K NAME"},
                      WordsCase{"getHelpAfterStation", {"get", "11", "-h"}, "Usage: zelvarin-cli get K NAME"},
                      WordsCase{"stationsHelp", {"stations", "--help"}, "Usage: zelvarin-cli stations"},
                      WordsCase{"helpGet", {"help", "get"}, "Usage: zelvarin-cli get K NAME"},
                      WordsCase{"helpHelp", {"--help", "help"}, "Usage: zelvarin-cli help [COMMAND]"},
                      WordsCase{"helpDashDashHelp", {"help", "--help"}, "Usage: zelvarin-cli help [COMMAND]"}),
    caseName);

// Contains compares whole lines, so the two leading blanks and the exact argument form count. The
// list is kept by hand: a new command goes unchecked until it is added here.
TEST_F(CliHabitsTest, HelpNamesEveryCommandTheCompletionOffers) {
  const CliRun run = test::runCli(home, {"--help"});
  for (const char* line : {"  list [--json]", "  get K NAME", "  stations", "  help [COMMAND]"})
    EXPECT_THAT(run.out, Contains(line));
}

class CliMistakeTest : public CliHabitsTest, public ::testing::WithParamInterface<WordsCase> {};

// ElementsAre allows exactly two lines on stderr, so a mistake that is reported but still lets the
// command run on into a refused request fails too.
TEST_P(CliMistakeTest, SaysWhatIsWrongInOneLineThenWhereHelpIsAndExitsWithTwo) {
  const CliRun run = test::runCli(home, GetParam().words);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.out, IsEmpty());
  EXPECT_THAT(run.err, ElementsAre(GetParam().firstLine, "Try 'zelvarin-cli --help'."));
}

// Words that are valid alone can be wrong together: --json is accepted once but refused twice, and
// --version is refused as soon as "list" follows it.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliMistakeTest,
    ::testing::Values(WordsCase{"nothing", {}, "zelvarin-cli: no command given"},
                      WordsCase{"unknownCommand", {"lsit"}, "zelvarin-cli: unknown command 'lsit'"},
                      WordsCase{"unknownOption", {"--verbose"}, "zelvarin-cli: unknown option '--verbose'"},
                      WordsCase{"versionWithMore", {"--version", "list"}, "zelvarin-cli: --version takes no arguments"},
                      WordsCase{"helpOnUnknown", {"help", "lsit"}, "zelvarin-cli: no command 'lsit'"},
                      WordsCase{"helpOnTwo", {"help", "list", "get"}, "zelvarin-cli: help takes one command at most"},
                      WordsCase{"listArgument", {"list", "now"}, "zelvarin-cli list: takes only --json"},
                      WordsCase{"listJsonTwice", {"list", "--json", "--json"}, "zelvarin-cli list: takes only --json"},
                      WordsCase{"stationsArgument", {"stations", "0"}, "zelvarin-cli stations: takes no arguments"}),
    caseName);

TEST_F(CliHabitsTest, BothProgramsSayTheirVersionWithoutADisplay) {
  const CliRun cli = test::runCli(home, {"--version"});
  EXPECT_EQ(cli.exitCode, 0);
  EXPECT_THAT(cli.out, ElementsAre("zelvarin-cli " + std::string(kVersion)));
  EXPECT_THAT(cli.err, IsEmpty()) << cli.errText;

  // For the window program stderr is not checked, only shown when the exit code is wrong.
  const CliRun window = test::runWindowProgramWithoutDisplay(home, {"--version"});
  EXPECT_EQ(window.exitCode, 0) << window.errText;
  EXPECT_THAT(window.out, ElementsAre("zelvarin " + std::string(kVersion)));
  const CliRun help = test::runWindowProgramWithoutDisplay(home, {"--help"});
  EXPECT_EQ(help.exitCode, 0) << help.errText;
  ASSERT_FALSE(help.out.empty());
  // The blank after the name is part of the check: without it "Usage: zelvarin-cli" would match as
  // well.
  EXPECT_THAT(help.out.front(), StartsWith("Usage: zelvarin "));
}

class CliWriteErrorTest : public CliHabitsTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(CliWriteErrorTest, FullDiskOnStdoutIsToldAndFails) {
  // Opening /dev/full succeeds and writing to it fails with ENOSPC, so the error can only be
  // noticed when the output is written or flushed.
  const CliRun run = test::runCliInto(home, GetParam().words, QStringLiteral("/dev/full"));
  EXPECT_NE(run.exitCode, 0);
  // A crash is also not zero, so the check above would let it pass; -1 is ruled out separately.
  EXPECT_NE(run.exitCode, -1) << "crashed";
  ASSERT_FALSE(run.err.empty());
  // Only the last line is compared, so other messages may come before it.
  EXPECT_EQ(run.err.back(), "zelvarin-cli: cannot write the output: No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Commands, CliWriteErrorTest,
                         ::testing::Values(WordsCase{"help", {"--help"}, ""}, WordsCase{"version", {"--version"}, ""},
                                           WordsCase{"stations", {"stations"}, ""}),
                         caseName);

struct ClosedPipeCase {
  const char* name;
  QStringList words;
  // An ignored signal stays ignored across exec. A program started that way gets EPIPE from its
  // write instead of being ended, and must still come to the same end.
  bool sigpipeIgnored;  // by the parent that started it
};

class CliClosedPipeTest : public CliHabitsTest, public ::testing::WithParamInterface<ClosedPipeCase> {};

// As `ls | head -1` ends once head has gone: no word, and the status of a
// program ended by SIGPIPE (a shell shows 141), whatever the parent did
// with SIGPIPE.
TEST_P(CliClosedPipeTest, EndsQuietlyAsSigpipeEndsAProgram) {
  const CliRun run = test::runCliIntoClosedPipe(home, GetParam().words, GetParam().sigpipeIgnored);
  // The signal itself is compared, not an exit code: 141 is only how a shell reports it, 128 plus
  // SIGPIPE's 13.
  EXPECT_EQ(run.signal, SIGPIPE) << "exit code " << run.exitCode;
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
}

INSTANTIATE_TEST_SUITE_P(Commands, CliClosedPipeTest,
                         ::testing::Values(ClosedPipeCase{"help", {"--help"}, false},
                                           ClosedPipeCase{"helpSigpipeIgnored", {"--help"}, true},
                                           ClosedPipeCase{"version", {"--version"}, false},
                                           ClosedPipeCase{"stations", {"stations"}, false},
                                           ClosedPipeCase{"stationsSigpipeIgnored", {"stations"}, true}),
                         testing::NamedCase());

TEST_F(CliHabitsTest, StationsShowEveryPageAfterTheHostsAndTellSettingProblemsOnce) {
  // Two overrides are good and two are not: pola-stie is no known key, and the kubo-site value has
  // a path after its host.
  test::writeCliSettings(home, home.str() + "/saved",
                         {{"feed-hub", "https://feeds.test:8443"},
                          {"verda-site", "verda.test"},
                          {"pola-stie", "www.polskieradio.pl"},
                          {"kubo-site", "https://kubo.test/eo"}});
  const CliRun run = test::runCli(home, {"stations"});
  EXPECT_EQ(run.exitCode, 0);
  const std::string file = "zelvarin-cli: " + home.str() + "/config/zelvarin.ini: ";
  // ElementsAre also fixes the order and the count, so a problem told once for each page that uses
  // the key would fail.
  EXPECT_THAT(run.err, ElementsAre(file + "HOSTS: unknown host key \"pola-stie\", ignored",
                                   file + "HOSTS: kubo-site=https://kubo.test/eo is not a host, host:port or "
                                          "scheme://host[:port], ignored"));
  // An override with a scheme and port replaces both, a bare host such as verda.test gets http,
  // and the refused kubo-site value leaves station 5 at its built-in address.
  EXPECT_THAT(run.out, Contains("1\tPolish Radio\tpola-\tfeed-hub\thttps://feeds.test:8443/retradio"));
  EXPECT_THAT(run.out, Contains("5\tRadio Habana Cuba\tkubo-\tkubo-site\thttp://www.radiohc.cu/eo/sono.html"));
  EXPECT_THAT(run.out, Contains("7\tRadio Verda\tverda-\tverda-site\thttp://verda.test/programoj/?currentPage=2"));
  // The tab ends the number: without it, station 1 would be found in the lines of 10, 11 and 12.
  for (int k = 0; k < 13; ++k) EXPECT_THAT(run.out, Contains(StartsWith(std::to_string(k) + "\t"))) << k;
}

// What the settings hold reaches the terminal as page text does: a key, a
// value or a host cannot set the window title, clear the screen or reorder
// a line.
TEST_F(CliHabitsTest, SettingsTextPrintsWithControlAndBidiCharactersAsBlanks) {
  // The literal is split after \x9b because a hex escape takes every hex digit that follows, and
  // the 2 of "2J" is one. The bytes are UTF-8: c2 9b is the control character U+009B, e2 80 ae the
  // right-to-left override U+202E.
  test::writeCliSettings(home, home.str() + "/saved",
                         {{"verda-site",
                           "verda\xc2\x9b"
                           "2J\xe2\x80\xae.test"},
                          {"x\x1b]2;owned\x07", "y"},
                          {"kubo-site", "\x1b[2J\xc2\x85"}});
  const CliRun run = test::runCli(home, {"stations"});
  EXPECT_EQ(run.exitCode, 0);
  const std::string file = "zelvarin-cli: " + home.str() + "/config/zelvarin.ini: ";
  // Each character becomes one blank, however many bytes it has. The kubo-site value ends in the
  // two-byte U+0085, so its blank and the message's own make two before "is not a host".
  EXPECT_THAT(run.err, ElementsAre(file + "HOSTS: unknown host key \"x ]2;owned \", ignored",
                                   file + "HOSTS: kubo-site= [2J  is not a host, host:port or "
                                          "scheme://host[:port], ignored"));
  EXPECT_THAT(run.out, Contains("7\tRadio Verda\tverda-\tverda-site\thttp://verda 2J .test/programoj/?currentPage=2"));
}

// Every page's host key is one a user can set, and setting it moves that
// page: each line's address follows its key.
TEST_F(CliHabitsTest, StationsNameTheHostKeyThatSetsEachPage) {
  test::HostOverrides hosts;
  // Each key gets a host made from its own name, so an address in the output shows which key
  // produced it.
  for (const HostKeyInfo& info : hostKeyTable()) hosts[std::string(info.name)] = std::string(info.name) + ".moved:81";
  test::writeCliSettings(home, home.str() + "/saved", hosts);
  const CliRun run = test::runCli(home, {"stations"});
  EXPECT_EQ(run.exitCode, 0);
  // No complaint here means that the settings reader accepts every key in the table.
  EXPECT_THAT(run.err, IsEmpty()) << run.errText;
  ASSERT_FALSE(run.out.empty());
  for (const std::string& line : run.out) {
    const std::vector<std::string> fields = test::tabFields(line);
    // The fields are indexed below, so a line with fewer than five must end the test first.
    ASSERT_EQ(fields.size(), 5u) << line;
    EXPECT_TRUE(hostKeyByName(fields[3])) << line;
    // The "://" ties the key to the start of the host, so a longer name that merely ends in it
    // does not match.
    EXPECT_THAT(fields[4], HasSubstr("://" + fields[3] + ".moved:81")) << line;
  }
}

// The problems that once went untold, each on its own line after the full
// path of the file.
TEST_F(CliHabitsTest, EverySettingsProblemIsToldWithTheFilesPath) {
  // Written as raw text because it needs malformed lines, such as one without "=". The lower-case
  // [hosts] and the upper-case VERDA-SITE and HTTPS are there to be accepted.
  home.write("config/zelvarin.ini", "[ZELVARIN]\nhozon=" + home.str() +
                                        "/saved\n[Host]\npola-site=a.test\n[hosts]\nverda-site verda.test\nfeed-hub=\n"
                                        "kubo-site=ftp://kubo.test\nVERDA-SITE=HTTPS://verda.test\n");
  const CliRun run = test::runCli(home, {"stations"});
  EXPECT_EQ(run.exitCode, 0);
  const std::string file = "zelvarin-cli: " + home.str() + "/config/zelvarin.ini: ";
  // Problems come in file order. The pola-site line under [Host] gets no message of its own: the
  // one about its section covers it.
  EXPECT_THAT(run.err,
              ElementsAre(file + "[Host] is not a section ZelVarin reads; did you mean [HOSTS]?",
                          file + "HOSTS: \"verda-site verda.test\" has no \"=\", ignored",
                          file + "HOSTS: feed-hub= is empty, ignored",
                          file + "HOSTS: kubo-site=ftp://kubo.test has the scheme \"ftp\", not http, https, rtsp or "
                                 "mms, ignored"));
  // The earlier verda-site line without "=" is dropped and the later one takes effect, with its
  // key and scheme in lower case.
  EXPECT_THAT(run.out, Contains("7\tRadio Verda\tverda-\tverda-site\thttps://verda.test/programoj/?currentPage=2"));
}

}  // namespace
}  // namespace zelvarin
