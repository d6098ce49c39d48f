// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"

namespace zelvarin {
namespace {

using ::testing::IsEmpty;

// One row of `zelvarin-cli list`: station, index, text, URL.
struct Row {
  int station = -1;
  std::string text;
  std::string url;
};

std::vector<Row> rowsOf(const test::CliRun& run) {
  std::vector<Row> rows;
  for (const std::string& line : run.out) {
    const std::vector<std::string> fields = test::tabFields(line);
    EXPECT_EQ(fields.size(), 4u) << line;
    if (fields.size() == 4) rows.push_back({std::stoi(fields[0]), fields[2], fields[3]});
  }
  return rows;
}

bool audioToolsInstalled() {
  return !QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("lame")).isEmpty();
}

// The demo site, run as the demo script runs it, for as long as the object
// lives; the program's hosts are what it announces.
class DemoSite {
 public:
  DemoSite(const testing::TempFolder& home, const std::string& seedFolder) {
    const QString hostsFile = QString::fromStdString(home.str() + "/hosts");
    const QString feedsFile = QString::fromStdString(home.str() + "/feeds");
    QStringList args{QStringLiteral("--hosts-file"),  hostsFile,
                     QStringLiteral("--feeds-file"),  feedsFile,
                     QStringLiteral("--rate"),        QStringLiteral("0"),
                     QStringLiteral("--audio-cache"), QString::fromStdString(home.str() + "/audio")};
    if (!seedFolder.empty()) args << QStringLiteral("--seed") << QString::fromStdString(seedFolder);
    site_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    site_.start(QStringLiteral(ZELVARIN_DEMO_SITE_PATH), args);
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(hostsFile) && site_.state() != QProcess::NotRunning && !deadline.hasExpired())
      QThread::msleep(20);
    QFile file(hostsFile);
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "the demo site announced no hosts";
      return;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
      const auto at = line.indexOf('=');
      if (at > 0) hosts[line.left(at).toStdString()] = line.mid(at + 1).toStdString();
    }
    QFile feedLines(feedsFile);
    if (feedLines.open(QIODevice::ReadOnly)) feeds = feedLines.readAll().toStdString();
  }
  ~DemoSite() {
    site_.terminate();
    // A generous bound: each host's threads may wait out their 5 s read
    // time-out on a connection a client left open before they can end.
    if (!site_.waitForFinished(60000)) {
      ADD_FAILURE() << "the demo site did not stop on SIGTERM";
      site_.kill();
      site_.waitForFinished();
    }
    EXPECT_EQ(site_.exitCode(), 0);
  }

  test::HostOverrides hosts;
  std::string feeds;  // the lines of a FEEDS section for the site's current feeds

 private:
  QProcess site_;
};

class DemoSiteTest : public ::testing::Test {
 protected:
  test::CliRun run(const DemoSite& site, const QStringList& args) {
    test::writeCliSettings(home, saved(), site.hosts);
    return test::runCli(home, args);
  }
  // With the site's FEEDS section, as scripts/demo.sh runs it.
  test::CliRun runWithFeeds(const DemoSite& site, const QStringList& args) {
    test::writeCliSettings(home, saved(), site.hosts);
    std::ifstream in(home.path() / "config/zelvarin.ini");
    const std::string ini((std::istreambuf_iterator<char>(in)), {});
    home.write("config/zelvarin.ini", ini + "[FEEDS]\n" + site.feeds);
    return test::runCli(home, args);
  }
  std::string saved() const { return home.str() + "/saved"; }

  testing::TempFolder home;
};

// Every station lists three to six broadcasts from the site's pages, with no
// error and no host outside the site for what can be downloaded; this needs
// no audio.
TEST_F(DemoSiteTest, EveryStationListsItsBroadcastsWithNoError) {
  const DemoSite site(home, {});
  std::set<std::string> siteHosts;
  for (const auto& [key, host] : site.hosts) siteHosts.insert(host);

  const test::CliRun listed = run(site, {QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_THAT(listed.err, IsEmpty()) << listed.errText;

  std::array<int, 13> perStation{};
  for (const Row& row : rowsOf(listed)) {
    ASSERT_GE(row.station, 0);
    ASSERT_LT(row.station, 13);
    ++perStation[static_cast<std::size_t>(row.station)];
    EXPECT_NE(row.text.find_first_not_of("*#@"), std::string::npos) << row.url;
    EXPECT_NE(row.text.back(), '*') << "nothing is saved yet: " << row.text;
    EXPECT_EQ(row.text.find("error"), std::string::npos) << row.text;
    if (row.station == 0) continue;  // its archive is mms, which no demo host serves
    ASSERT_EQ(row.url.rfind("http://", 0), 0u) << row.url;
    const std::string host = row.url.substr(7, row.url.find('/', 7) - 7);
    EXPECT_TRUE(siteHosts.contains(host)) << row.url;
  }
  for (std::size_t k = 0; k < perStation.size(); ++k) {
    EXPECT_GE(perStation[k], 3) << "station " << k;
    EXPECT_LE(perStation[k], 6) << "station " << k;
  }
}

// As the demo script runs it: four stations read the site's current feeds
// (RSS with iTunes, RSS with relative enclosures and two broadcasts on one
// day, Atom, a name station), the others their built-in pages, all with no
// error.
TEST_F(DemoSiteTest, FeedStationsListBesideTheBuiltInOnesWithNoError) {
  const DemoSite site(home, {});
  EXPECT_THAT(site.feeds, ::testing::HasSubstr("pola=http://127.0.0.1:"));
  const test::CliRun listed = runWithFeeds(site, {QStringLiteral("list")});
  EXPECT_EQ(listed.exitCode, 0);
  EXPECT_THAT(listed.err, IsEmpty()) << listed.errText;
  std::map<int, std::vector<std::string>> texts;
  for (const Row& row : rowsOf(listed)) texts[row.station].push_back(row.text);
  EXPECT_THAT(texts[1], ::testing::ElementsAre("2025-03-07(Ve)", "2025-02-28(Ve)", "2025-02-21(Ve)"));
  EXPECT_THAT(texts[2], ::testing::ElementsAre("2025-02-24", "2025-02-24 (2)", "2025-02-17"));
  EXPECT_THAT(texts[7], ::testing::ElementsAre("2025-03-01", "2025-02-22", "2025-02-15"));
  EXPECT_THAT(texts[9], ::testing::ElementsAre("radio-esperanto-201", "radio-esperanto-200", "radio-esperanto-199"));
  for (int k : {3, 4, 5, 6, 8, 10, 11, 12}) {
    ASSERT_FALSE(texts[k].empty()) << "station " << k;
    EXPECT_EQ(texts[k].front().substr(0, 4).find("2025"), std::string::npos) << texts[k].front();
  }
}

// What one MP3 clip is made of, read from its frame headers.
struct ClipShape {
  bool mp3 = false;
  std::set<int> kilobitRates;
  double seconds = 0;
};

// Walks the MPEG-1 Layer III frames of `bytes` (the only kind the site makes).
ClipShape shapeOf(const std::string& bytes) {
  static constexpr std::array<int, 15> kRates{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
  static constexpr std::array<int, 3> kSampleRates{44100, 48000, 32000};
  ClipShape shape;
  std::size_t at = 0;
  int frames = 0;
  int sampleRate = 0;
  while (at + 4 <= bytes.size()) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    if (byte(0) != 0xff || (byte(1) & 0xfe) != 0xfa) break;  // MPEG-1, Layer III
    const int rate = kRates[static_cast<std::size_t>(std::min(byte(2) >> 4, 14))];
    const int sampleIndex = (byte(2) >> 2) & 3;
    if (rate == 0 || sampleIndex == 3) break;
    sampleRate = kSampleRates[static_cast<std::size_t>(sampleIndex)];
    shape.kilobitRates.insert(rate);
    at += static_cast<std::size_t>(144 * rate * 1000 / sampleRate + ((byte(2) >> 1) & 1));
    ++frames;
  }
  shape.mp3 = frames > 0 && at == bytes.size();
  if (sampleRate) shape.seconds = frames * 1152.0 / sampleRate;
  return shape;
}

// The broadcasts already saved show their marks, and every listed broadcast
// downloads as a spoken clip of 4 to 10 seconds at 128 kbps constant bit
// rate, larger than the 50,176 bytes below which a download is refused.
TEST_F(DemoSiteTest, SavedBroadcastsShowAndEveryBroadcastIsASpokenClip) {
  if (!audioToolsInstalled()) GTEST_SKIP() << "espeak-ng or lame is not installed: the demo's audio cannot be made";
  const DemoSite site(home, saved());
  const auto seeded = std::distance(std::filesystem::directory_iterator(saved()), {});
  EXPECT_GE(seeded, 3);

  const test::CliRun listed = run(site, {QStringLiteral("list")});
  EXPECT_THAT(listed.err, IsEmpty()) << listed.errText;
  int marked = 0;
  std::map<std::string, ClipShape> clips;
  for (const Row& row : rowsOf(listed)) {
    marked += row.text.back() == '*';
    if (row.station == 0) continue;
    const std::string origin = row.url.substr(0, row.url.find('/', 7));
    httplib::Client client(origin);
    const auto response = client.Get(row.url.substr(origin.size()));
    ASSERT_TRUE(response) << row.url;
    EXPECT_EQ(response->status, 200) << row.url;
    EXPECT_EQ(response->get_header_value("Content-Type"), "audio/mpeg") << row.url;
    EXPECT_GT(response->body.size(), 50176u) << row.url;
    clips[row.url] = shapeOf(response->body);
  }
  EXPECT_EQ(marked, seeded) << "each saved broadcast marks its own entry";
  for (const auto& [url, shape] : clips) {
    EXPECT_TRUE(shape.mp3) << url;
    EXPECT_EQ(shape.kilobitRates, std::set<int>{128}) << url;
    EXPECT_GE(shape.seconds, 4.0) << url;
    EXPECT_LE(shape.seconds, 10.0) << url;
  }

  // And through the program itself, into the download folder.
  const test::CliRun got = run(site, {QStringLiteral("get"), QStringLiteral("7"), QStringLiteral("2013-03-01")});
  EXPECT_EQ(got.exitCode, 0) << got.errText;
  EXPECT_GT(std::filesystem::file_size(saved() + "/verda-2013-03-01.mp3"), 50176u);

  // A sync takes the newest broadcast of each current feed.
  const test::CliRun synced = runWithFeeds(site, {QStringLiteral("sync")});
  EXPECT_EQ(synced.exitCode, 0) << synced.errText;
  EXPECT_THAT(synced.out,
              ::testing::ElementsAre(saved() + "/pola-2025-03-07.mp3", saved() + "/3zzz-2025-02-24.mp3",
                                     saved() + "/verda-2025-03-01.mp3", saved() + "/esp-radio-esperanto-201.mp3"));
  EXPECT_THAT(synced.err, ::testing::ElementsAre("4 saved"));
}

// Clients that each open a connection and begin a request they never
// finish, until the server closes it or they are told to stop: trickling
// ones send a byte now and then, each well within the server's read
// timeout; silent ones send nothing more.
class SlowClients {
 public:
  enum class Pace { Trickling, Silent };

  SlowClients(std::uint16_t port, int count, Pace pace) {
    for (int i = 0; i < count; ++i)
      threads_.emplace_back([this, port, pace] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
          const std::string head = "GET / HTTP/1.1\r\nHost: x\r\nX-Slow: ";
          bool open = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) > 0;
          while (open && !stop_) {
            QThread::msleep(300);
            if (pace == Pace::Trickling) open = ::send(fd, "x", 1, MSG_NOSIGNAL) == 1;
          }
        }
        ::close(fd);
      });
  }
  ~SlowClients() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// Clients that never finish their requests cannot keep a host from
// answering others: a handful that trickle hold only some of its threads,
// and more that go silent than it has threads are let go after the read
// timeout.
TEST_F(DemoSiteTest, AHostAnswersWhileClientsHoldBackTheirRequests) {
  struct Case {
    const char* what;
    int clients;
    SlowClients::Pace pace;
  };
  const Case cases[] = {
      {"trickling", 8, SlowClients::Pace::Trickling},
      {"silent", 24, SlowClients::Pace::Silent},
  };
  const DemoSite site(home, {});
  const std::string host = site.hosts.at("pola-site");
  const auto port = static_cast<std::uint16_t>(std::stoi(host.substr(host.find(':') + 1)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SlowClients slow(port, c.clients, c.pace);
    QThread::msleep(500);  // they hold the server's threads by now

    httplib::Client client("http://" + host);
    client.set_read_timeout(std::chrono::seconds(60));  // a hang, not a speed, is what this catches
    const auto response = client.Get("/no-such-page");
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, 404);
  }
}

}  // namespace
}  // namespace zelvarin
