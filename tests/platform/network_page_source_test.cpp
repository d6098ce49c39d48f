// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network_page_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "platform/plain_request.h"
#include "support/case_names.h"
#include "support/dead_host.h"
#include "support/framing_cases.h"
#include "support/raw_server.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using namespace std::chrono_literals;
using test::DeadHost;
using test::TestServer;

// Collects Qt's warnings while it lives: a reply ended twice says so there.
class QtWarnings {
 public:
  QtWarnings() : previous_(qInstallMessageHandler(&QtWarnings::collect)) { collected().clear(); }
  ~QtWarnings() { qInstallMessageHandler(previous_); }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;
  std::string seen() const { return collected(); }

 private:
  static std::string& collected() {
    static std::string text;
    return text;
  }
  static void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) collected() += message.toStdString() + "\n";
  }
  QtMessageHandler previous_;
};

// Where a generated body first differs from the server's pattern; its size
// when it does not. A piece read to the wrong place shows here.
std::size_t firstWrongByte(const std::string& body) {
  for (std::size_t i = 0; i < body.size(); ++i)
    if (body[i] != TestServer::patternByte(i)) return i;
  return body.size();
}

// An access manager that watches its own replies: the requests a page
// source has under way (Qt's own limit of connections to a host would hide
// a seventh from the server) and the order they were asked in.
class WatchingAccessManager : public QNetworkAccessManager {
 public:
  // Replies asked for and not finished yet, at most at one time.
  int peakLive() const { return peakLive_; }
  // The paths asked for, in order.
  const std::vector<std::string>& asked() const { return asked_; }

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
    std::erase_if(replies_, [](const QPointer<QNetworkReply>& r) { return !r || r->isFinished(); });
    QNetworkReply* reply = QNetworkAccessManager::createRequest(op, request, data);
    replies_.emplace_back(reply);
    peakLive_ = std::max(peakLive_, static_cast<int>(replies_.size()));
    asked_.push_back(request.url().path().toStdString());
    return reply;
  }

 private:
  std::vector<QPointer<QNetworkReply>> replies_;
  std::vector<std::string> asked_;
  int peakLive_ = 0;
};

class NetworkPageSourceTest : public ::testing::Test {
 protected:
  TestServer server;  // outlives the client, which closes its connections first
  QNetworkAccessManager manager;
  NetworkPageSource pages{manager, 2s};

  Result<Page> fetch(const std::string& path) { return pages.fetch(server.url(path)); }
};

// Runs the event loop for `span`, as a message box does.
void waitFor(std::chrono::milliseconds span) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < span.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

struct StatusCase {
  int status;
  const char* body;
  const char* reason;  // as the test server gives it
};

class PageBodyTest : public NetworkPageSourceTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PageBodyTest, BodyIsThePageWhateverTheStatus) {
  server.serve("/page", GetParam().body, GetParam().status);
  const Result<Page> result = fetch("/page");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->body, GetParam().body);
  EXPECT_EQ(result->status, GetParam().status);
  EXPECT_EQ(result->reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Statuses, PageBodyTest,
                         ::testing::Values(StatusCase{200, "<a href=\"x.mp3\">", "OK"}, StatusCase{200, "", "OK"},
                                           StatusCase{400, "bad", "Bad Request"},
                                           StatusCase{401, "who?", "Unauthorized"},
                                           StatusCase{404, "<h1>Not Found</h1>", "Not Found"},
                                           StatusCase{410, "<rss/>", "Gone"},
                                           StatusCase{500, "oops", "Internal Server Error"},
                                           StatusCase{503, "later", "Service Unavailable"}),
                         [](const auto& info) {
                           return "Http" + std::to_string(info.param.status) + (*info.param.body ? "" : "EmptyBody");
                         });

TEST_F(NetworkPageSourceTest, BytesComeAsTheyWere) {
  const std::string bytes("a\0b\xff\xfe\r\n\xc4\x89", 9);
  server.serve("/bin", bytes);
  EXPECT_EQ(fetch("/bin")->body, bytes);
}

TEST_F(NetworkPageSourceTest, RedirectsAreFollowed) {
  server.serve("/new", "moved here");
  server.redirect("/old", "/new", 301);
  server.redirect("/older", server.url("/old"), 302);
  const Result<Page> result = fetch("/older");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->body, "moved here");
  EXPECT_EQ(result->status, 200) << "the status of the answer the redirects end at";
}

// A chain of redirects, each hop (path, status) pointing at the next path
// and the last at "/feed"; `moved` is the path the page has moved to for
// good ("" for none).
struct MoveCase {
  const char* name;
  std::vector<std::pair<std::string, int>> hops;
  std::string moved;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class PageMoveTest : public NetworkPageSourceTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(PageMoveTest, TellsWhereAPageHasMovedForGood) {
  const MoveCase& c = GetParam();
  server.serve("/feed", "<rss/>");
  for (std::size_t i = 0; i < c.hops.size(); ++i)
    server.redirect(c.hops[i].first, i + 1 < c.hops.size() ? c.hops[i + 1].first : "/feed", c.hops[i].second);
  const std::string first = c.hops.empty() ? "/feed" : c.hops.front().first;
  // Prefetched or not, a page tells the same.
  for (bool prefetched : {false, true}) {
    if (prefetched) pages.prefetch({server.url(first)});
    const Result<Page> result = fetch(first);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->body, "<rss/>");
    EXPECT_EQ(result->address, server.url("/feed"));
    EXPECT_EQ(result->movedTo, c.moved.empty() ? "" : server.url(c.moved)) << "prefetched: " << prefetched;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, PageMoveTest,
    ::testing::Values(MoveCase{"noRedirect", {}, ""}, MoveCase{"movedPermanently", {{"/old", 301}}, "/feed"},
                      MoveCase{"permanentRedirect", {{"/old", 308}}, "/feed"}, MoveCase{"found", {{"/old", 302}}, ""},
                      MoveCase{"temporaryRedirect", {{"/old", 307}}, ""}, MoveCase{"seeOther", {{"/old", 303}}, ""},
                      MoveCase{"twoPermanent", {{"/a", 301}, {"/b", 308}}, "/feed"},
                      MoveCase{"permanentThenTemporary", {{"/a", 301}, {"/b", 302}}, "/b"},
                      MoveCase{"temporaryThenPermanent", {{"/a", 302}, {"/b", 301}}, ""}),
    testing::NamedCase());

TEST_F(NetworkPageSourceTest, RedirectLoopFails) {
  server.redirect("/a", "/b");
  server.redirect("/b", "/a");
  const Result<Page> result = fetch("/a");
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(result.error().empty());
}

TEST(PlainRequest, NeverRedirectsToALessSafeSchemeNorSendsStoredCredentials) {
  const QNetworkRequest request = plainRequest(QUrl("https://example.invalid/"));
  EXPECT_EQ(request.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
            QNetworkRequest::NoLessSafeRedirectPolicy);
  EXPECT_EQ(request.attribute(QNetworkRequest::AuthenticationReuseAttribute).toInt(), QNetworkRequest::Manual);
}

TEST_F(NetworkPageSourceTest, RefusedConnectionFailsWithItsDescription) {
  std::string url;
  {
    TestServer gone;
    url = gone.url("/page");
  }
  const Result<Page> result = pages.fetch(url);
  EXPECT_FALSE(result.ok());
  EXPECT_FALSE(pages.cancelled());
  EXPECT_NE(result.error().find("refused"), std::string::npos) << result.error();
}

// The moment each page ends must lie within the deadline of the moment the
// pass asked for it, whatever its host does, and the error names the page
// and the limit.
enum class Host { NeverAccepts, NeverAnswers, Drips };

struct DeadlineCase {
  const char* name;
  Host host;
  int pages;
  std::chrono::milliseconds deadline = 800ms;
  const char* said = "800 ms";  // the deadline as the error gives it
};

class DeadlineTest : public ::testing::TestWithParam<DeadlineCase> {};

TEST_P(DeadlineTest, EveryPageEndsWithinTheDeadlineOfBeingAskedFor) {
  const auto deadline = GetParam().deadline;
  const QtWarnings warnings;
  TestServer server;
  std::unique_ptr<DeadHost> dead;
  if (GetParam().host != Host::Drips)
    dead = std::make_unique<DeadHost>(GetParam().host == Host::NeverAccepts ? DeadHost::Kind::NeverAccepts
                                                                            : DeadHost::Kind::NeverAnswers);
  std::vector<std::string> urls;
  for (int i = 0; i < GetParam().pages; ++i) {
    const std::string path = "/page" + std::to_string(i);
    // A byte every 50 ms: never quiet long enough for an idle time-out.
    server.serveTrickle(path, 1'000'000, 1, 50ms);
    urls.push_back(dead ? dead->url(path) : server.url(path));
  }
  {
    QNetworkAccessManager manager;
    NetworkPageSource pages(manager, deadline);
    QElapsedTimer clock;
    clock.start();
    pages.prefetch(urls);
    for (const std::string& url : urls) {
      const Result<Page> result = pages.fetch(url);
      EXPECT_FALSE(result.ok());
      EXPECT_FALSE(pages.cancelled());
      EXPECT_EQ(result.error(), "Timed out: the page " + url + " did not arrive within " + GetParam().said + ".");
    }
    // Pages that waited for a free connection behind others count their
    // wait: the last of them ends about one deadline after the pass began,
    // not one deadline after it got a connection (4 deadlines for 21 pages).
    EXPECT_LT(clock.elapsed(), 2.5 * static_cast<double>(deadline.count()));
  }
  EXPECT_EQ(warnings.seen(), "");
}

INSTANTIATE_TEST_SUITE_P(Hosts, DeadlineTest,
                         ::testing::Values(DeadlineCase{"NeverAccepts", Host::NeverAccepts, 1},
                                           DeadlineCase{"NeverAnswers", Host::NeverAnswers, 1},
                                           DeadlineCase{"Drips", Host::Drips, 1},
                                           DeadlineCase{"AllPagesOnOneDeadHost", Host::NeverAnswers, 21},
                                           DeadlineCase{"OneSecond", Host::NeverAnswers, 1, 1000ms, "1 second"},
                                           DeadlineCase{"TwoSeconds", Host::NeverAnswers, 1, 2000ms, "2 seconds"}),
                         testing::NamedCase());

// The clock of a page stops while the clocks are stopped (a message of the
// pass is open): a page that arrives meanwhile is not late.
TEST_F(NetworkPageSourceTest, APageArrivingWhileTheClocksStandIsNotLate) {
  NetworkPageSource impatient(manager, 300ms);
  server.serve("/late", "late but welcome");
  server.setDelay("/late", 450ms);
  impatient.prefetch({server.url("/late")});
  impatient.stopClocks();
  waitFor(900ms);
  impatient.restartClocks();
  const Result<Page> result = impatient.fetch(server.url("/late"));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->body, "late but welcome");
}

// Pages nobody has taken stop being read at the budget and wait without
// their clocks running; taken, each is read on, whole and in order.
TEST_F(NetworkPageSourceTest, PagesHeldBackForTheBudgetWaitAndComeWhole) {
  constexpr std::uint64_t kSize = 1024 * 1024;
  NetworkPageSource frugal(manager, 300ms, 64 * 1024);
  std::vector<std::string> urls;
  for (const std::string path : {"/a", "/b", "/c"}) {
    server.serveGenerated(path, kSize, path != "/b");
    urls.push_back(server.url(path));
  }
  frugal.prefetch(urls);
  waitFor(900ms);
  for (const std::string& url : urls) {
    const Result<Page> result = frugal.fetch(url);
    ASSERT_TRUE(result.ok()) << url << ": " << result.error();
    ASSERT_EQ(result->body.size(), kSize) << url;
    EXPECT_EQ(firstWrongByte(result->body), kSize) << url;
  }
}

struct BrokenBodyCase {
  const char* name;
  void (*script)(TestServer&);
  bool tooLarge;
};

class BrokenBodyTest : public NetworkPageSourceTest, public ::testing::WithParamInterface<BrokenBodyCase> {};

TEST_P(BrokenBodyTest, Fails) {
  const QtWarnings warnings;
  GetParam().script(server);
  const Result<Page> result = fetch("/page");
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error().find("larger than 16 MiB") != std::string::npos, GetParam().tooLarge) << result.error();
  EXPECT_EQ(warnings.seen(), "");
}

constexpr std::uint64_t kLimit = NetworkPageSource::kMaxBodyBytes;

INSTANTIATE_TEST_SUITE_P(
    Bodies, BrokenBodyTest,
    ::testing::Values(
        BrokenBodyCase{"DroppedMidBody", [](TestServer& s) { s.dropAfter("/page", "<html>half", 1000); }, false},
        BrokenBodyCase{"AnnouncedTooLarge", [](TestServer& s) { s.serveGenerated("/page", kLimit + 1, true); }, true},
        // Refused on its headers: the stall would otherwise last to the deadline.
        BrokenBodyCase{"AnnouncedTooLargeThenStalls", [](TestServer& s) { s.stallAfter("/page", "", kLimit + 1); },
                       true},
        BrokenBodyCase{"ChunkedTooLarge", [](TestServer& s) { s.serveGenerated("/page", kLimit + 1, false); }, true},
        BrokenBodyCase{"Endless", [](TestServer& s) { s.serveEndless("/page"); }, true}),
    testing::NamedCase());

// Announced or not, a body of the largest size comes whole, byte for byte.
TEST_F(NetworkPageSourceTest, BodyOfExactlyTheLimitIsRead) {
  for (const bool announced : {false, true}) {
    server.serveGenerated("/page", kLimit, announced);
    const Result<Page> result = fetch("/page");
    ASSERT_TRUE(result.ok()) << announced << ": " << result.error();
    ASSERT_EQ(result->body.size(), kLimit) << announced;
    EXPECT_EQ(firstWrongByte(result->body), kLimit) << announced;
  }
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
    const Result<Page> result = fetch(path);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->body, "page " + path);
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
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(pages.fetch(urls[static_cast<std::size_t>(i)])->body, "/p" + std::to_string(i));
  EXPECT_EQ(server.peakInFlight(), NetworkPageSource::kRequestsPerHost);
}

// Counted in the access manager itself: at most six requests to one host
// are under way, and a page a lister waits for that was not prefetched is
// asked for as soon as one of them ends, before the prefetched ones that
// wait.
TEST_F(NetworkPageSourceTest, AtMostSixLiveRequestsToOneHostAndAnUrgentPageGoesFirst) {
  WatchingAccessManager watching;
  NetworkPageSource source(watching, 5s);
  std::vector<std::string> urls, queued;
  for (int i = 0; i < 10; ++i) {
    const std::string path = "/p" + std::to_string(i);
    server.serve(path, path);
    server.setDelay(path, 200ms);
    urls.push_back(server.url(path));
    if (i >= NetworkPageSource::kRequestsPerHost) queued.push_back(path);
  }
  server.serve("/urgent", "now");
  source.prefetch(urls);
  EXPECT_EQ(source.fetch(server.url("/urgent"))->body, "now");
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(source.fetch(urls[static_cast<std::size_t>(i)])->body, "/p" + std::to_string(i));

  EXPECT_EQ(watching.peakLive(), NetworkPageSource::kRequestsPerHost);
  const std::vector<std::string>& asked = watching.asked();
  ASSERT_EQ(asked.size(), 11u);
  EXPECT_EQ(asked[NetworkPageSource::kRequestsPerHost], "/urgent");
  EXPECT_EQ(std::vector<std::string>(asked.end() - 4, asked.end()), queued);
}

// Untaken pages stop being read at the budget: what they hold never passes
// it by more than one read (what one reply holds at a time).
TEST_F(NetworkPageSourceTest, UntakenPagesHoldTheBudgetAndAtMostOneReadMore) {
  constexpr std::int64_t kBudget = 1024 * 1024;
  constexpr std::uint64_t kSize = 4 * 1024 * 1024;
  NetworkPageSource frugal(manager, 10s, kBudget);
  std::vector<std::string> urls;
  for (const std::string path : {"/a", "/b", "/c"}) {
    server.serveGenerated(path, kSize, true);
    urls.push_back(server.url(path));
  }
  frugal.prefetch(urls);
  std::int64_t most = 0;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    most = std::max(most, frugal.untakenBytes());
  }
  EXPECT_GE(most, kBudget);
  // A reply no fetch() has taken holds at most its 256 KiB read buffer.
  constexpr std::int64_t kOneRead = 256 * 1024;
  EXPECT_LE(most, kBudget + kOneRead) << "past the budget by " << most - kBudget;
  for (const std::string& url : urls) {
    const Result<Page> result = frugal.fetch(url);
    ASSERT_TRUE(result.ok()) << url << ": " << result.error();
    ASSERT_EQ(result->body.size(), kSize) << url;
    EXPECT_EQ(result->body[kSize - 1], TestServer::patternByte(kSize - 1)) << url;
  }
}

TEST_F(NetworkPageSourceTest, APageTakenOnceIsAskedForAgain) {
  server.serve("/page", "first");
  pages.prefetch({server.url("/page")});
  EXPECT_EQ(fetch("/page")->body, "first");
  server.serve("/page", "second");
  EXPECT_EQ(fetch("/page")->body, "second");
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
  EXPECT_EQ(fetch("/page")->body, "new");
}

TEST_F(NetworkPageSourceTest, CancelAllEndsTheWaitingFetchAndEveryLaterOne) {
  server.serve("/slow", "late");
  server.setDelay("/slow", 10s);
  server.serve("/fast", "quick");
  pages.prefetch({server.url("/slow"), server.url("/fast")});
  QTimer::singleShot(100ms, [this] { pages.cancelAll(); });
  QElapsedTimer clock;
  clock.start();
  const Result<Page> waited = fetch("/slow");
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_FALSE(waited.ok());
  EXPECT_TRUE(pages.cancelled());
  for (const std::string path : {"/fast", "/other"}) {
    const Result<Page> later = fetch(path);
    EXPECT_FALSE(later.ok());
    EXPECT_EQ(later.error(), "Cancelled");
  }
  EXPECT_EQ(server.hits("/other"), 0);
}

// An answer written by hand: these headers, then `body`.
std::string answer(const std::vector<std::string>& headers, const std::string& body) {
  std::vector<std::string> all = headers;
  all.push_back("Content-Length: " + std::to_string(body.size()));
  return test::answerHead("HTTP/1.1 200 OK", all) + body;
}

struct CompressedCase {
  const char* name;
  std::string body;  // gzip
  std::string told;  // after "the server's compressed answer could not be read: ", "" when read whole
};

void PrintTo(const CompressedCase& c, std::ostream* os) { *os << c.name; }

class CompressedAnswerTest : public ::testing::TestWithParam<CompressedCase> {};

// A compressed answer counts against the body's cap as it inflates, and
// one that inflates past it, however far, fails at once with a reason.
TEST_P(CompressedAnswerTest, InflatesWithinTheCapOrFailsAtOnceSayingWhy) {
  const CompressedCase& c = GetParam();
  test::RawServer raw({{answer({"Content-Type: application/rss+xml", "Content-Encoding: gzip"}, c.body)}});
  QNetworkAccessManager manager;
  NetworkPageSource pages(manager);  // the real deadline, which must not be what ends it
  QElapsedTimer clock;
  clock.start();
  const Result<Page> result = pages.fetch(raw.url("/feed"));
  EXPECT_LT(clock.elapsed(), 20'000) << "a generous bound, far below the deadline";
  if (c.told.empty()) {
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->body, std::string(12 * 1024 * 1024, '\0'));
    return;
  }
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error(),
            "the server's compressed answer could not be read: " + c.told + " (" + raw.url("/feed") + ")");
}

std::string damaged(std::string gzip) {
  for (std::size_t i = 20; i < gzip.size(); i += 7) gzip[i] = static_cast<char>(gzip[i] ^ 0x5a);
  return gzip;
}

INSTANTIATE_TEST_SUITE_P(
    Bombs, CompressedAnswerTest,
    ::testing::Values(CompressedCase{"aThousandfoldToOneGibibyte", test::gzipOfZeros(1024),
                                     "it inflates to more than 16 MiB"},
                      CompressedCase{"toSixtyFourMebibytes", test::gzipOfZeros(64), "it inflates to more than 16 MiB"},
                      CompressedCase{"justPastTheCap", test::gzipOfZeros(17), "it inflates to more than 16 MiB"},
                      // Far more than Qt's own guard lets through, but within the cap.
                      CompressedCase{"aThousandfoldWithinTheCap", test::gzipOfZeros(12), ""},
                      CompressedCase{"damaged", damaged(test::gzipOfZeros(2)), "its data is damaged"}),
    testing::NamedCase());

// However the header block trickles in (line after line, or one endless
// line), a page whose headers are not whole 10 s after its request fails
// then, long before its deadline.
class LateHeadersTest : public ::testing::TestWithParam<bool> {};

TEST_P(LateHeadersTest, APageWhoseHeadersAreNotWholeAfterTenSecondsFails) {
  std::vector<test::RawServer::Piece> script{{"HTTP/1.1 200 OK\r\n"}};
  if (GetParam())
    for (int i = 0; i < 60; ++i) script.push_back({"X-Line-" + std::to_string(i) + ": x\r\n", 500ms});
  else
    for (int i = 0; i < 60; ++i) script.push_back({(i == 0 ? "X-Long: " : "") + std::string(32 * 1024, 'x'), 500ms});
  test::RawServer raw(std::move(script), test::RawServer::End::Hold);
  QNetworkAccessManager manager;
  NetworkPageSource pages(manager);
  QElapsedTimer clock;
  clock.start();
  const Result<Page> result = pages.fetch(raw.url("/feed"));
  EXPECT_LT(clock.elapsed(), 25'000) << "a generous bound: the deadline is 60 s";
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "the server's headers did not arrive within 10 s (" + raw.url("/feed") + ")");
}

INSTANTIATE_TEST_SUITE_P(Trickles, LateHeadersTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LineByLine" : "OneLongLine"; });

class PageFramingTest : public ::testing::TestWithParam<test::FramingCase> {};

// A page whose Content-Length cannot be read has no known end: it is a
// failure that names the header, never a body taken up to where the
// connection happened to close.
TEST_P(PageFramingTest, APageWithALengthThatCannotBeReadFails) {
  const test::FramingCase& c = GetParam();
  test::RawServer raw({{test::framedAnswer(c)}});
  QNetworkAccessManager manager;
  NetworkPageSource pages(manager);
  const Result<Page> result = pages.fetch(raw.url("/page"));
  if (c.taken) {
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(result->body, std::string(60000, 'f'));
    return;
  }
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "the server's Content-Length header is not one length in bytes (" + raw.url("/page") + ")");
}

INSTANTIATE_TEST_SUITE_P(Lengths, PageFramingTest, ::testing::ValuesIn(test::framingCases()), testing::NamedCase());

}  // namespace
}  // namespace zelvarin
