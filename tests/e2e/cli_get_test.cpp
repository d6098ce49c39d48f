// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using ::testing::HasSubstr;

// Where the blog page links file i of `stem`.
std::string path(std::size_t i, const std::string& stem) {
  // The index is part of the address, so a file must be registered at the position it has in the
  // list given to linkFiles. For example, path(1, "2013-03-01") is "/getfile/1/2013-03-01.mp3",
  // and the same stem registered at 0 would leave the link answering 404.
  return "/getfile/" + std::to_string(i) + "/" + stem + ".mp3";
}

// exitCode starts at -1, which matches none of the codes the tests expect: 0 for a saved file, 1
// for a failure, 2 for a usage mistake.
struct GetRun {
  int exitCode = -1;
  std::string out, err;
};

// zelvarin-cli get in a home of its own. Every host is the loopback server,
// which answers 404 except for the page of Vocxoj el Japanio (station 11)
// and the files it links.
class CliGetTest : public ::testing::Test {
 protected:
  // server and home are members, so both exist before this body runs and needs the port and the
  // folder. Each test gets its own fixture, hence hit counts from zero and a home without earlier
  // downloads.
  CliGetTest() { test::writeCliSettings(home, saved(), test::allHostsAt(server.hostPort())); }
  std::string saved() const { return home.str() + "/saved"; }
  // The prefix is the key of station 11, so this helper fits only files of that station: "kanto"
  // gives saved/vej-kanto.mp3.
  std::string savedFile(const std::string& stem) const { return saved() + "/vej-" + stem + ".mp3"; }

  // The blog page links these files, each under /getfile/<n>/<stem>.mp3.
  void linkFiles(const std::vector<std::string>& stems) {
    // This only links the files. One that a test does not also serve under the same path() answers
    // 404, which some tests rely on.
    std::string page;
    for (std::size_t i = 0; i < stems.size(); ++i)
      page += "<a href=\"" + server.url(path(i, stems[i])) + "\">" + stems[i] + "</a>\n";
    server.serve("/", page);
  }

  // Standard output arrives as lines and is joined again with a newline after each. Comparing out
  // with one path plus "\n" therefore demands exactly one line, and no output gives an empty
  // string. Standard error is passed on as a single text.
  GetRun get(const QStringList& args) {
    const test::CliRun run = test::runCli(home, QStringList{QStringLiteral("get")} + args);
    std::string out;
    for (const std::string& line : run.out) out += line + "\n";
    return GetRun{run.exitCode, out, run.errText};
  }

  TestServer server;
  testing::TempFolder home;
};

// The first ten characters of "2013-03-01-longa" equal the NAME asked for, and that entry stands
// first on the page. The exact match at index 1 has to win all the same.
TEST_F(CliGetTest, SavesTheEntryNamedExactlyBeforeOneWhoseDateMatchesThenSaysItIsSaved) {
  linkFiles({"2013-03-01-longa", "2013-03-01"});
  // Both files can be downloaded, and their sizes differ, so a wrong choice would show in the
  // path, the size and the hit counts instead of ending as a 404.
  server.serveGenerated(path(0, "2013-03-01-longa"), 70'000, true);
  server.serveGenerated(path(1, "2013-03-01"), 300'000, true);

  const GetRun first = get({"11", "2013-03-01"});
  EXPECT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, savedFile("2013-03-01") + "\n");
  EXPECT_EQ(first.err, "");  // no progress bar: stderr is not a terminal
  EXPECT_EQ(std::filesystem::file_size(savedFile("2013-03-01")), 300'000u);
  EXPECT_EQ(server.hits(path(0, "2013-03-01-longa")), 0);

  const GetRun again = get({"11", "2013-03-01"});
  EXPECT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(again.out, savedFile("2013-03-01") + "\n");
  EXPECT_THAT(again.err, HasSubstr("already saved"));
  // Still one hit after two runs: the second run answered from the file on disk, with the same
  // path on standard output and exit code 0.
  EXPECT_EQ(server.hits(path(1, "2013-03-01")), 1);
}

// The first run downloads by key. The later ones must arrive at the same file name to find it
// saved, which shows that each spelling leads to the same station.
TEST_F(CliGetTest, TakesTheStationByItsKeyInAnyLetterCaseAsByItsNumber) {
  linkFiles({"2013-03-01"});
  server.serveGenerated(path(0, "2013-03-01"), 60'000, false);
  const GetRun byKey = get({"vej", "2013-03-01"});
  EXPECT_EQ(byKey.exitCode, 0) << byKey.err;
  EXPECT_EQ(byKey.out, savedFile("2013-03-01") + "\n");
  for (const char* word : {"VEJ", "Vej", "11"}) {
    const GetRun again = get({word, "2013-03-01"});
    EXPECT_EQ(again.exitCode, 0) << word << again.err;
    EXPECT_EQ(again.out, savedFile("2013-03-01") + "\n") << word;
    EXPECT_THAT(again.err, HasSubstr("already saved")) << word;
  }
  // Four runs, one request: a spelling taken for another station, or a saved file overlooked,
  // would break this or the checks in the loop.
  EXPECT_EQ(server.hits(path(0, "2013-03-01")), 1);
}

// "2013-02-22-a" differs within its first ten characters, while both other entries match, so page
// order decides for index 1. Only that file is served: picking "2013-03-01-c" would meet a 404 and
// exit with 1.
TEST_F(CliGetTest, FallsBackToTheFirstEntryWhoseFirstTenCharactersMatch) {
  linkFiles({"2013-02-22-a", "2013-03-01-b", "2013-03-01-c"});
  server.serveGenerated(path(1, "2013-03-01-b"), 60'000, false);
  const GetRun run = get({"11", "2013-03-01"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, savedFile("2013-03-01-b") + "\n");
}

struct Failure {
  const char* name;
  // It runs after the page is linked and has to register under path(0, "kanto"), since "kanto" is
  // the only link. Doing nothing leaves the file at 404.
  std::function<void(TestServer&)> serve;  // the file of entry "kanto"
  std::string args;                        // the NAME asked for
  // Compared as a substring, so a case can stop before the part that varies, such as an address
  // with the server's port.
  std::string error;                       // on stderr
};

class CliGetFailureTest : public CliGetTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(CliGetFailureTest, SaysWhyExitsWithOneAndSavesNothing) {
  linkFiles({"kanto"});
  GetParam().serve(server);
  const GetRun run = get({"11", QString::fromStdString(GetParam().args)});
  EXPECT_EQ(run.exitCode, 1);
  // The path is printed only for a file that was saved, so a script reading standard output gets
  // nothing from a failed run.
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(GetParam().error));
  EXPECT_FALSE(std::filesystem::exists(savedFile("kanto")));
}

// The sizes decide which check each case reaches. 50'176 bytes (49 * 1024) are refused as too
// small, while other tests save 60'000. The dropped file also delivers 60'000, so there the
// announced 90'000 must give it away. The last case announces 2'147'483'649 bytes, one more than 2
// GiB, and sends no body, so the refusal must come from the announcement; the 64-bit type keeps
// the shift from overflowing an int.
INSTANTIATE_TEST_SUITE_P(
    Failures, CliGetFailureTest,
    ::testing::Values(Failure{"NoSuchEntry", [](TestServer&) {}, "kantoj", "station 11 has no entry kantoj"},
                      Failure{"NotFound", [](TestServer&) {}, "kanto", "11: HTTP 404 Not Found"},
                      Failure{"TooSmall", [](TestServer& s) { s.serveGenerated(path(0, "kanto"), 50'176, true); },
                              "kanto", "11: eraro "},
                      Failure{"Dropped",
                              [](TestServer& s) { s.dropAfter(path(0, "kanto"), std::string(60'000, 'x'), 90'000); },
                              "kanto", "11: The connection closed after 60000 of 90000 bytes"},
                      // The toolkit reads a garbage chunk-size line as the
                      // last chunk and reports success: the floor still
                      // refuses what is left of a broadcast that short.
                      Failure{"GarbageChunkSizeLine",
                              [](TestServer& s) {
                                // 7530 is hexadecimal for the 30'000 bytes that follow, and both
                                // must change together. "zz" stands where the next chunk size
                                // belongs. Read to the end, the body would hold 90'000 bytes and
                                // pass the floor; cut at "zz" it holds 30'000 and does not.
                                s.serveRaw(path(0, "kanto"), "7530\r\n" + std::string(30'000, 'x') + "\r\nzz\r\n" +
                                                                 std::string(60'000, 'y') + "\r\n0\r\n\r\n");
                                // The raw body already contains its chunk framing. Without this
                                // header the size lines would count as part of the file.
                                s.addHeader(path(0, "kanto"), "Transfer-Encoding", "chunked");
                              },
                              "kanto", "11: eraro "},
                      Failure{"ContentCoding",
                              [](TestServer& s) {
                                // 90'000 bytes are well above the floor, so size cannot be the
                                // reason for the refusal; the header added next has to be.
                                s.serveGenerated(path(0, "kanto"), 90'000, true);
                                s.addHeader(path(0, "kanto"), "Content-Encoding", "gzip");
                              },
                              "kanto", "11: The server sent the file with Content-Encoding: gzip, from "},
                      // The toolkit usually fails a connection closed inside
                      // a chunk, but now and then reports it as whole; short
                      // of the floor, the cut body is refused either way.
                      Failure{"ClosedInsideAChunk",
                              [](TestServer& s) {
                                // The size line promises 0x20000, that is 131'072 bytes, but only
                                // 40'000 follow. Since the outcome may be a connection error or a
                                // refusal for size, the expected text is just the prefix "11: ".
                                s.serveRaw(path(0, "kanto"), "20000\r\n" + std::string(40'000, 'x'));
                                s.addHeader(path(0, "kanto"), "Transfer-Encoding", "chunked");
                              },
                              "kanto", "11: "},
                      Failure{"AnnouncedOver2GiB",
                              [](TestServer& s) { s.stallAfter(path(0, "kanto"), "", (std::uint64_t{2} << 30) + 1); },
                              "kanto", "la elsendo estas pli granda ol 2 GiB"}),
    testing::NamedCase());

// A station none of whose pages came is told as such, with the reason the
// fetch gave, not as a station without the entry.
TEST_F(CliGetTest, AStationThatCouldNotBeReadSaysSoWithTheFetchError) {
  test::HostOverrides hosts = test::allHostsAt(server.hostPort());
  // The temporary server is destroyed at the end of this statement, which leaves a port that was
  // just free and on which nothing listens any more.
  hosts["vej-blog"] = TestServer().hostPort();  // refused at once
  // The fixture's constructor has already written settings with every host at the live server, so
  // they must be written again before the run.
  test::writeCliSettings(home, saved(), hosts);
  const GetRun run = get({"11", "kanto"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  // The newline in the expected text pins the fetch error as the end of the line.
  EXPECT_THAT(run.err, HasSubstr("zelvarin-cli get: station 11 could not be read: Connection refused\n"));
  EXPECT_THAT(run.err, ::testing::Not(HasSubstr("has no entry")));
}

// NAME as list prints it: the mark after the text, control characters as
// blanks; the mark of a saved entry finds it saved.
TEST_F(CliGetTest, TakesTheNameAsListPrintsIt) {
  // A tab also separates the columns of list, so a raw one inside a name would shift the columns
  // after it.
  linkFiles({"ka\tnto", "sono"});
  server.serveGenerated(path(0, "ka\tnto"), 60'000, true);
  // The file is put where a download of "sono" would land, and its address is not served. Getting
  // it can succeed only by finding it on disk.
  home.write("saved/vej-sono.mp3", std::string(60'000, 'x'));

  const test::CliRun listed = test::runCli(home, {"list"});
  // The closing tab makes the name column complete: "ka nto" carries no mark because it is not
  // saved, while "sono" has its asterisk.
  EXPECT_THAT(listed.out, ::testing::Contains(::testing::StartsWith("11\t0\tka nto\t")));
  EXPECT_THAT(listed.out, ::testing::Contains(::testing::StartsWith("11\t1\tsono*\t")));

  const GetRun blank = get({"11", "ka nto"});
  EXPECT_EQ(blank.exitCode, 0) << blank.err;
  // The hit is on the address with the tab: the blank serves to find the entry, and the download
  // still follows the link as the page gave it.
  EXPECT_EQ(server.hits(path(0, "ka\tnto")), 1);
  const GetRun marked = get({"11", "sono*"});
  EXPECT_EQ(marked.exitCode, 0) << marked.err;
  EXPECT_EQ(marked.out, savedFile("sono") + "\n");
  EXPECT_THAT(marked.err, HasSubstr("already saved"));
}

TEST_F(CliGetTest, ADownloadFolderThatIsAFileIsTold) {
  linkFiles({"kanto"});
  server.serveGenerated(path(0, "kanto"), 60'000, true);
  // The name must be free before a plain file can take it. remove deletes a directory only when it
  // is empty, and does nothing if the path is missing.
  std::filesystem::remove(saved());
  home.write("saved", "a file where the folder should be");
  const GetRun run = get({"11", "kanto"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "zelvarin-cli get: cannot write " + savedFile("kanto") + ": Not a directory\n");
  // The folder problem is reported before the file is requested, so no broadcast is fetched that
  // could not be stored.
  EXPECT_EQ(server.hits(path(0, "kanto")), 0);
}

// The program's own folder (the music folder's ZelVarin) is made when the
// first broadcast is saved in it.
TEST_F(CliGetTest, TheProgramsOwnFolderIsMadeWhenFirstNeeded) {
  test::writeCliSettings(home, "", test::allHostsAt(server.hostPort()));
  linkFiles({"kanto"});
  server.serveGenerated(path(0, "kanto"), 60'000, true);
  const GetRun run = get({"11", "kanto"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The test itself does not create Music/ZelVarin, so this path and the size checked below show
  // that the run made the folder as well as the file.
  EXPECT_EQ(run.out, home.str() + "/Music/ZelVarin/vej-kanto.mp3\n");
  EXPECT_EQ(std::filesystem::file_size(home.path() / "Music/ZelVarin/vej-kanto.mp3"), 60'000u);
}

struct FolderCase {
  const char* name;
  // Called before the program starts, with a path that does not exist yet.
  std::function<void(const std::filesystem::path&)> make;  // the download folder, or not
  const char* reason;
};

class CliGetFolderTest : public CliGetTest, public ::testing::WithParamInterface<FolderCase> {};

// Any download folder but the program's own is the user's: a missing one
// is not made, and one that cannot be written gets the system's reason. As
// a user without root's rights, for whom permissions count.
TEST_P(CliGetFolderTest, AFolderThatIsMissingOrCannotBeWrittenIsTold) {
  namespace fs = std::filesystem;
  const fs::path folder = home.path() / "radio";
  // The settings are written by hand here, with the download folder and two redirected hosts, in
  // place of those from the fixture's constructor.
  home.write("config/zelvarin.ini", "[ZELVARIN]\nhozon=" + folder.string() + "\n[HOSTS]\nvej-blog=" +
                                        server.hostPort() + "\nblog-files-1=" + server.hostPort() + "\n");
  GetParam().make(folder);
  // Open to the other user: the home, the settings, a working folder.
  fs::permissions(home.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  // This creates both levels, but permissions does not descend into folders, so each level is
  // opened by a call of its own.
  fs::create_directories(home.path() / ".cache/zelvarin");
  fs::permissions(home.path() / ".cache", fs::perms::all);
  fs::permissions(home.path() / ".cache/zelvarin", fs::perms::all);
  linkFiles({"kanto"});
  server.serveGenerated(path(0, "kanto"), 60'000, true);

  const test::CliRun run = test::runCliUnprivileged(home, {"get", "11", "kanto"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.out, ::testing::IsEmpty());
  // Here standard error is a list of lines, not the joined text of GetRun, and ElementsAre allows
  // exactly this one.
  EXPECT_THAT(run.err, ::testing::ElementsAre("zelvarin-cli get: cannot write " + folder.string() +
                                              "/vej-kanto.mp3: " + GetParam().reason));
  EXPECT_FALSE(fs::exists(folder / "vej-kanto.mp3"));
  EXPECT_EQ(server.hits(path(0, "kanto")), 0);
}

INSTANTIATE_TEST_SUITE_P(Folders, CliGetFolderTest,
                         ::testing::Values(FolderCase{"missing", [](const std::filesystem::path&) {},
                                                      "No such file or directory"},
                                           FolderCase{"readOnly",
                                                      [](const std::filesystem::path& folder) {
                                                        std::filesystem::create_directories(folder);
                                                        // The mode is 0705: the other user may enter and
                                                        // list the folder but not create a file in it. The
                                                        // call replaces the mode the folder was created
                                                        // with.
                                                        std::filesystem::permissions(
                                                            folder, std::filesystem::perms::owner_all |
                                                                        std::filesystem::perms::others_read |
                                                                        std::filesystem::perms::others_exec);
                                                      },
                                                      "Permission denied"}),
                         testing::NamedCase());

struct UsageCase {
  const char* name;
  QStringList args;
  // Only the part that differs between cases; the test adds the program's prefix before it and the
  // pointer to the help after it.
  std::string mistake;  // the line before the pointer to get's help
};

class CliGetUsageTest : public CliGetTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CliGetUsageTest, EachMistakeIsToldInItsOwnLineBeforeAnyRequest) {
  const GetRun run = get(GetParam().args);
  EXPECT_EQ(run.exitCode, 2);
  // The whole text is compared, so a second complaint about the same arguments would fail the
  // test.
  EXPECT_EQ(run.err, "zelvarin-cli get: " + GetParam().mistake + "\nTry 'zelvarin-cli get --help'.\n");
  EXPECT_EQ(run.out, "");
  // No page is linked here, but a request for it would still be counted, so zero shows that the
  // arguments were judged first.
  EXPECT_EQ(server.hits("/"), 0);
}

// Station 0 alone gets the message about the station, not about the missing NAME, so the station
// is judged first. "-1" counts as a number out of range, while "1x" is no number at all. "vatikan"
// shows that a key must be complete. The keys are listed in station order: vej is the eleventh,
// matching station 11.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliGetUsageTest,
    ::testing::Values(
        UsageCase{"nothing", {}, "missing the station K and the entry NAME"},
        UsageCase{"noName", {"11"}, "missing the entry NAME after station 11"},
        UsageCase{"stationZero",
                  {"0", "kanto"},
                  "station 0 has nothing to download: its broadcasts are opened from their own addresses, which "
                  "'zelvarin-cli list' shows"},
        UsageCase{"stationZeroAlone",
                  {"0"},
                  "station 0 has nothing to download: its broadcasts are opened from their own addresses, which "
                  "'zelvarin-cli list' shows"},
        UsageCase{"stationTooHigh", {"13", "kanto"}, "no station 13: K runs from 1 to 12"},
        UsageCase{"stationNegative", {"-1", "kanto"}, "no station -1: K runs from 1 to 12"},
        UsageCase{"stationNotANumber",
                  {"1x", "kanto"},
                  "'1x' is neither a station number from 1 to 12 nor a station key (pola, 3zzz, boanova, vatikana, "
                  "kubo, esret, verda, vento, esp, aktiva, vej, cxerizo)"},
        UsageCase{"nameFirst",
                  {"kanto", "11"},
                  "'kanto' is neither a station number from 1 to 12 nor a station key (pola, 3zzz, boanova, vatikana, "
                  "kubo, esret, verda, vento, esp, aktiva, vej, cxerizo)"},
        UsageCase{"keyOneLetterShort",
                  {"vatikan", "kanto"},
                  "'vatikan' is neither a station number from 1 to 12 nor a station key (pola, 3zzz, boanova, "
                  "vatikana, kubo, esret, verda, vento, esp, aktiva, vej, cxerizo)"},
        UsageCase{"keyOfStationZero",
                  {"CXRI", "kanto"},
                  "station CXRI has nothing to download: its broadcasts are opened from their own addresses, which "
                  "'zelvarin-cli list' shows"},
        UsageCase{"extraArgument",
                  {"11", "kanto", "more"},
                  "one NAME only, but 'more' follows it (quote a NAME with blanks)"}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
