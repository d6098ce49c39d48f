// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "stations/listers.h"
#include "support/dead_host.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using namespace std::chrono_literals;
using test::DeadHost;
using test::TestServer;
using ::testing::ElementsAre;
using ::testing::StartsWith;

std::string anchor(const std::string& address) { return "<a href=\"" + address + "\">audu</a>\n"; }

// The path of station k's first page with its host at `server`.
std::string firstPagePath(StationIndex k, HostKey key, const TestServer& server) {
  Hosts hosts;
  hosts.set(key, server.hostPort());
  const std::string url = stationListers()[static_cast<std::size_t>(k)].pages(hosts).front();
  return QUrl(QString::fromStdString(url)).path().toStdString();
}

// A station's lines go out as soon as it and every station before it are
// done, while a later station's host still keeps its page.
TEST(CliPass, ListPrintsEachStationAsSoonAsItIsDone) {
  TestServer blank, boaNova, cherry;
  testing::TempFolder home;
  test::HostOverrides hosts = test::allHostsAt(blank.hostPort());
  hosts["boanova-site"] = boaNova.hostPort();
  hosts["cxerizo-site"] = cherry.hostPort();
  test::writeCliSettings(home, home.str() + "/saved", hosts);
  boaNova.serve("/", anchor("http://b.test/dulingve/falamundo-2013-02-24.mp3"));
  const std::string cherryPage = firstPagePath(12, HostKey::CxerizoSite, cherry);
  cherry.serve(cherryPage, "");
  cherry.setDelay(cherryPage, 20s);  // ends early when the server stops

  const std::unique_ptr<QProcess> cli = test::startCli(home, {"list"});
  ASSERT_TRUE(cli->waitForReadyRead(15000)) << cli->readAllStandardError().toStdString();
  EXPECT_EQ(cli->state(), QProcess::Running);
  EXPECT_EQ(cli->readLine().toStdString(), "3\t0\t2013-02-24\thttp://b.test/dulingve/falamundo-2013-02-24.mp3\n");
  cli->kill();
  cli->waitForFinished();
}

// get runs station K's lister alone: with every other host dead it answers
// at once, where a whole pass would wait out their deadline.
TEST(CliPass, GetReadsOnlyItsOwnStationsPages) {
  DeadHost dead(DeadHost::Kind::NeverAnswers);
  TestServer blog;
  testing::TempFolder home;
  test::HostOverrides hosts = test::allHostsAt(dead.hostPort());
  for (const char* key : {"vej-blog", "blog-files-1", "blog-service", "blog-files"}) hosts[key] = blog.hostPort();
  test::writeCliSettings(home, home.str() + "/saved", hosts);
  blog.serve("/", anchor(blog.url("/getfile/0/kanto.mp3")));
  blog.serveGenerated("/getfile/0/kanto.mp3", 100'000, true);

  QElapsedTimer clock;
  clock.start();
  const test::CliRun run = test::runCli(home, {"get", "11", "kanto"});
  EXPECT_EQ(run.exitCode, 0) << run.errText;
  EXPECT_THAT(run.out, ElementsAre(home.str() + "/saved/vej-kanto.mp3"));
  EXPECT_LT(clock.elapsed(), 10000);
}

// The real limit: with every host accepting and never answering, every
// page of the pass ends at its 60 s, told in station order with the page
// and the limit, and the pass as a whole ends then too.
TEST(CliPass, EveryPageOfAPassEndsWithinSixtySecondsWhateverTheHosts) {
  // Hosts that never take the connection: one that takes it and never
  // answers fails sooner, at the header deadline.
  DeadHost dead(DeadHost::Kind::NeverAccepts);
  testing::TempFolder home;
  test::writeCliSettings(home, home.str() + "/saved", test::allHostsAt(dead.hostPort()));
  QElapsedTimer clock;
  clock.start();
  const test::CliRun run = test::runCli(home, {"list"}, 120s);
  const qint64 elapsed = clock.elapsed();
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_GE(elapsed, 59000);
  EXPECT_LT(elapsed, 75000);

  // Each page is told once, in station order. A page whose connection was
  // being tried when the deadline came may instead carry Qt's own word for
  // it: Qt gives up a connection after two tries of 30 s each, which ends
  // at the same moment as the deadline, and which of the two is first
  // depends on the machine's load.
  Hosts all;
  for (const HostKeyInfo& info : hostKeyTable()) all.set(info.key, dead.hostPort());
  std::size_t line = 0;
  for (const Lister& lister : stationListers())
    for (const std::string& url : lister.pages(all)) {
      const std::string station = std::to_string(lister.station) + ": ";
      ASSERT_LT(line, run.err.size()) << "not told: " << url;
      EXPECT_THAT(run.err[line],
                  ::testing::AnyOf(station + "Timed out: the page " + url + " did not arrive within 60 seconds.",
                                   station + "Socket operation timed out"));
      ++line;
    }
  EXPECT_EQ(line, run.err.size()) << "told more than each page once";
}

}  // namespace
}  // namespace zelvarin
