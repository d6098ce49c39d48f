#include "platform/network_page_source.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>

#include "support/case_names.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using namespace std::chrono_literals;
using test::TestServer;

class NetworkPageSourceTest : public ::testing::Test {
 protected:
  TestServer server;  // outlives the client, which closes its connections first
  QNetworkAccessManager manager;
  NetworkPageSource pages{manager, 2s};

  FetchResult fetch(const std::string& path) { return pages.fetch(server.url(path)); }
};

struct StatusCase {
  int status;
  const char* body;
};

class PageBodyTest : public NetworkPageSourceTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PageBodyTest, BodyIsThePageWhateverTheStatus) {
  server.serve("/page", GetParam().body, GetParam().status);
  const FetchResult result = fetch("/page");
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.body, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Statuses, PageBodyTest,
                         ::testing::Values(StatusCase{200, "<a href=\"x.mp3\">"}, StatusCase{200, ""},
                                           StatusCase{400, "bad"}, StatusCase{401, "who?"},
                                           StatusCase{404, "<h1>Not Found</h1>"}, StatusCase{500, "oops"},
                                           StatusCase{503, "later"}),
                         [](const auto& info) {
                           return "Http" + std::to_string(info.param.status) + (*info.param.body ? "" : "EmptyBody");
                         });

TEST_F(NetworkPageSourceTest, BytesComeAsTheyWere) {
  const std::string bytes("a\0b\xff\xfe\r\n\xc4\x89", 9);
  server.serve("/bin", bytes);
  EXPECT_EQ(fetch("/bin").body, bytes);
}

TEST_F(NetworkPageSourceTest, RedirectsAreFollowed) {
  server.serve("/new", "moved here");
  server.redirect("/old", "/new", 301);
  server.redirect("/older", server.url("/old"), 302);
  const FetchResult result = fetch("/older");
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.body, "moved here");
}

TEST_F(NetworkPageSourceTest, RedirectLoopFails) {
  server.redirect("/a", "/b");
  server.redirect("/b", "/a");
  const FetchResult result = fetch("/a");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

TEST(NetworkPageRequest, NeverRedirectsToALessSafeScheme) {
  const QNetworkRequest request = NetworkPageSource::pageRequest(QUrl("https://example.invalid/"), 60s);
  EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
            QNetworkRequest::NoLessSafeRedirectPolicy);
  EXPECT_EQ(request.transferTimeout(), 60000);
  EXPECT_EQ(request.attribute(QNetworkRequest::AuthenticationReuseAttribute).toInt(), QNetworkRequest::Manual);
}

TEST_F(NetworkPageSourceTest, RefusedConnectionFailsWithItsDescription) {
  std::string url;
  {
    TestServer gone;
    url = gone.url("/page");
  }
  const FetchResult result = pages.fetch(url);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.cancelled);
  EXPECT_NE(result.error.find("refused"), std::string::npos) << result.error;
}

TEST_F(NetworkPageSourceTest, SilentServerTimesOut) {
  NetworkPageSource impatient(manager, 300ms);
  server.serve("/slow", "late");
  server.setDelay("/slow", 5s);
  QElapsedTimer clock;
  clock.start();
  const FetchResult result = impatient.fetch(server.url("/slow"));
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.error, "Timed out: no data for 300 ms.");
  EXPECT_LT(clock.elapsed(), 4000);
}

struct BrokenBodyCase {
  const char* name;
  void (*script)(TestServer&);
  bool tooLarge;
};

class BrokenBodyTest : public NetworkPageSourceTest, public ::testing::WithParamInterface<BrokenBodyCase> {};

TEST_P(BrokenBodyTest, Fails) {
  GetParam().script(server);
  const FetchResult result = fetch("/page");
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.body.empty());
  EXPECT_EQ(result.error.find("larger than 16 MiB") != std::string::npos, GetParam().tooLarge) << result.error;
}

constexpr std::uint64_t kLimit = NetworkPageSource::kMaxBodyBytes;

INSTANTIATE_TEST_SUITE_P(
    Bodies, BrokenBodyTest,
    ::testing::Values(
        BrokenBodyCase{"DroppedMidBody", [](TestServer& s) { s.dropAfter("/page", "<html>half", 1000); }, false},
        BrokenBodyCase{"AnnouncedTooLarge", [](TestServer& s) { s.serveGenerated("/page", kLimit + 1, true); }, true},
        BrokenBodyCase{"ChunkedTooLarge", [](TestServer& s) { s.serveGenerated("/page", kLimit + 1, false); }, true},
        BrokenBodyCase{"Endless", [](TestServer& s) { s.serveEndless("/page"); }, true}),
    testing::NamedCase());

TEST_F(NetworkPageSourceTest, BodyOfExactlyTheLimitIsRead) {
  server.serveGenerated("/page", kLimit, false);
  const FetchResult result = fetch("/page");
  ASSERT_TRUE(result.ok) << result.error;
  ASSERT_EQ(result.body.size(), kLimit);
  EXPECT_EQ(result.body[kLimit - 1], TestServer::patternByte(kLimit - 1));
}

TEST_F(NetworkPageSourceTest, PrefetchedPagesAreAskedAtOnceAndTakenInAnyOrder) {
  const std::vector<std::string> paths{"/a", "/b", "/c", "/d"};
  std::vector<std::string> urls;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    server.serve(paths[i], "page " + paths[i]);
    server.setDelay(paths[i], std::chrono::milliseconds(500 - 100 * static_cast<int>(i)));
    urls.push_back(server.url(paths[i]));
  }
  pages.prefetch(urls);
  for (const std::string path : {"/b", "/a", "/d", "/c"}) {
    const FetchResult result = fetch(path);
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.body, "page " + path);
  }
  EXPECT_EQ(server.peakInFlight(), 4);
  for (const std::string& path : paths) EXPECT_EQ(server.hits(path), 1) << path;
}

TEST_F(NetworkPageSourceTest, AtMostSixRequestsToOneHost) {
  std::vector<std::string> urls;
  for (int i = 0; i < 10; ++i) {
    const std::string path = "/p" + std::to_string(i);
    server.serve(path, path);
    server.setDelay(path, 100ms);
    urls.push_back(server.url(path));
  }
  pages.prefetch(urls);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(pages.fetch(urls[static_cast<std::size_t>(i)]).body, "/p" + std::to_string(i));
  EXPECT_EQ(server.peakInFlight(), NetworkPageSource::kRequestsPerHost);
}

TEST_F(NetworkPageSourceTest, APageTakenOnceIsAskedForAgain) {
  server.serve("/page", "first");
  pages.prefetch({server.url("/page")});
  EXPECT_EQ(fetch("/page").body, "first");
  server.serve("/page", "second");
  EXPECT_EQ(fetch("/page").body, "second");
  EXPECT_EQ(server.hits("/page"), 2);
}

TEST_F(NetworkPageSourceTest, DiscardedPrefetchIsNotServedLater) {
  server.serve("/page", "old");
  pages.prefetch({server.url("/page")});
  QElapsedTimer clock;
  clock.start();
  while (server.hits("/page") == 0 && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  server.serve("/page", "new");
  pages.discardPrefetched();
  EXPECT_EQ(fetch("/page").body, "new");
}

TEST_F(NetworkPageSourceTest, CancelAllEndsTheWaitingFetchAndEveryLaterOne) {
  server.serve("/slow", "late");
  server.setDelay("/slow", 10s);
  server.serve("/fast", "quick");
  pages.prefetch({server.url("/slow"), server.url("/fast")});
  QTimer::singleShot(100ms, [this] { pages.cancelAll(); });
  QElapsedTimer clock;
  clock.start();
  const FetchResult waited = fetch("/slow");
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_FALSE(waited.ok);
  EXPECT_TRUE(waited.cancelled);
  for (const std::string path : {"/fast", "/other"}) {
    const FetchResult later = fetch(path);
    EXPECT_FALSE(later.ok);
    EXPECT_TRUE(later.cancelled);
  }
  EXPECT_EQ(server.hits("/other"), 0);
}

}  // namespace
}  // namespace zelvarin
