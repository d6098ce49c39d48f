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
  return "/getfile/" + std::to_string(i) + "/" + stem + ".mp3";
}

struct GetRun {
  int exitCode = -1;
  std::string out, err;
};

// zelvarin-cli get in a home of its own. Every host is the loopback server,
// which answers 404 except for the page of Vocxoj el Japanio (station 11)
// and the files it links.
class CliGetTest : public ::testing::Test {
 protected:
  CliGetTest() { test::writeCliSettings(home, saved(), test::allHostsAt(server.hostPort())); }
  std::string saved() const { return home.str() + "/saved"; }
  std::string savedFile(const std::string& stem) const { return saved() + "/vej-" + stem + ".mp3"; }

  // The blog page links these files, each under /getfile/<n>/<stem>.mp3.
  void linkFiles(const std::vector<std::string>& stems) {
    std::string page;
    for (std::size_t i = 0; i < stems.size(); ++i)
      page += "<a href=\"" + server.url(path(i, stems[i])) + "\">" + stems[i] + "</a>\n";
    server.serve("/", page);
  }

  GetRun get(const QStringList& args) {
    const test::CliRun run = test::runCli(home, QStringList{QStringLiteral("get")} + args);
    std::string out;
    for (const std::string& line : run.out) out += line + "\n";
    return GetRun{run.exitCode, out, run.errText};
  }

  TestServer server;
  testing::TempFolder home;
};

TEST_F(CliGetTest, SavesTheEntryNamedExactlyBeforeOneWhoseDateMatchesThenSaysItIsSaved) {
  linkFiles({"2013-03-01-longa", "2013-03-01"});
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
  EXPECT_EQ(server.hits(path(1, "2013-03-01")), 1);
}

TEST_F(CliGetTest, FallsBackToTheFirstEntryWhoseFirstTenCharactersMatch) {
  linkFiles({"2013-02-22-a", "2013-03-01-b", "2013-03-01-c"});
  server.serveGenerated(path(1, "2013-03-01-b"), 60'000, false);
  const GetRun run = get({"11", "2013-03-01"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, savedFile("2013-03-01-b") + "\n");
}

struct Failure {
  const char* name;
  std::function<void(TestServer&)> serve;  // the file of entry "kanto"
  std::string args;                        // the NAME asked for
  std::string error;                       // on stderr
};

class CliGetFailureTest : public CliGetTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(CliGetFailureTest, SaysWhyExitsWithOneAndSavesNothing) {
  linkFiles({"kanto"});
  GetParam().serve(server);
  const GetRun run = get({"11", QString::fromStdString(GetParam().args)});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr(GetParam().error));
  EXPECT_FALSE(std::filesystem::exists(savedFile("kanto")));
}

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
                                s.serveRaw(path(0, "kanto"), "7530\r\n" + std::string(30'000, 'x') + "\r\nzz\r\n" +
                                                                 std::string(60'000, 'y') + "\r\n0\r\n\r\n");
                                s.addHeader(path(0, "kanto"), "Transfer-Encoding", "chunked");
                              },
                              "kanto", "11: eraro "},
                      Failure{"ContentCoding",
                              [](TestServer& s) {
                                s.serveGenerated(path(0, "kanto"), 90'000, true);
                                s.addHeader(path(0, "kanto"), "Content-Encoding", "gzip");
                              },
                              "kanto", "11: The server sent the file with Content-Encoding: gzip, from "},
                      Failure{"ClosedInsideAChunk",
                              [](TestServer& s) {
                                s.serveRaw(path(0, "kanto"), "20000\r\n" + std::string(70'000, 'x'));
                                s.addHeader(path(0, "kanto"), "Transfer-Encoding", "chunked");
                              },
                              "kanto", "11: "}),
    testing::NamedCase());

TEST_F(CliGetTest, DownloadFolderThatCannotBeMadeIsAFailure) {
  linkFiles({"kanto"});
  server.serveGenerated(path(0, "kanto"), 60'000, true);
  home.write("saved", "a file where the folder should be");
  const GetRun run = get({"11", "kanto"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("cannot write " + savedFile("kanto")));
}

class CliGetUsageTest : public CliGetTest, public ::testing::WithParamInterface<QStringList> {};

TEST_P(CliGetUsageTest, WrongArgumentsExitWithTwoBeforeAnyRequest) {
  const GetRun run = get(GetParam());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err,
            "zelvarin-cli get: needs a station K from 1 to 12 and an entry NAME\n"
            "Try 'zelvarin-cli --help'.\n");
  EXPECT_EQ(server.hits("/"), 0);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CliGetUsageTest,
                         ::testing::Values(QStringList{}, QStringList{"11"}, QStringList{"0", "kanto"},
                                           QStringList{"13", "kanto"}, QStringList{"1x", "kanto"},
                                           QStringList{"11", "kanto", "more"}),
                         [](const auto& info) { return testing::caseNameFrom(info.param.join(' ').toStdString()); });

}  // namespace
}  // namespace zelvarin
