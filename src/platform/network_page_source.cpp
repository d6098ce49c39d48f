// SPDX-License-Identifier: GPL-3.0-or-later
// Pages over HTTP for the listers, fetched at once and handed out in order.

#include "platform/network_page_source.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "app/content_length.h"
#include "platform/plain_request.h"

namespace zelvarin {

struct NetworkPageSource::Request {
  std::string url;
  QString host;
  QNetworkReply* reply = nullptr;
  std::string body;
  bool taken = false;  // a fetch() has it: always read
  bool held = false;   // not read, for the budget
  bool done = false;
  bool advised = false;                                        // its body's room is in large pages
  Result<Page> result = Result<Page>::failure("not fetched");  // its end, once done
  QEventLoop* waiter = nullptr;                                // the loop of the fetch() that waits for it
  QTimer clock;                                                // runs out at the deadline
  QTimer headers;                                              // runs out at kHeaderDeadline after each request
  std::chrono::milliseconds left{0};                           // of the deadline, while the clock stands
  std::string movedTo;                                         // the target of the permanent redirects so far
  bool onlyPermanentRedirects = true;
  std::optional<KeptAnswer> kept;  // the feed's last answer, asked about
};

namespace {

constexpr qint64 kReadBufferBytes = 256 * 1024;
constexpr qint64 kTakenReadBufferBytes = 512 * 1024;

// Requests are counted per scheme, host and port, as the connections are.
QString hostOf(const QUrl& url) {
  const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
  return url.scheme() + QLatin1String("://") + url.host() + QLatin1Char(':') + QString::number(port);
}

// The errors Qt derives from an HTTP error status alone: the server
// answered, and its page is the result like any other.
bool isStatusError(QNetworkReply::NetworkError error, int status) {
  if (status < 400) return false;
  const int code = error;
  return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
         (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError) ||
         error == QNetworkReply::ProtocolInvalidOperationError ||
         error == QNetworkReply::ProxyAuthenticationRequiredError;
}

constexpr std::uintptr_t kLargePageBytes = 2 * 1024 * 1024;

// The rest of the room reserved for a large body, in 2 MiB pages where the
// system has them: each fault then readies 2 MiB of fresh memory instead of
// 4 KiB, and a pass over large pages spends a good part of its time in
// those faults. Only from a body that has 2 MiB already: a small body
// would hold up to a large page more than it has read.
void adviseLargePages(std::string& body) {
  const auto from =
      (reinterpret_cast<std::uintptr_t>(body.data() + body.size()) + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  const auto to = reinterpret_cast<std::uintptr_t>(body.data() + body.capacity()) & ~(kLargePageBytes - 1);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): madvise takes the page-aligned address made above.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

Result<Page> failure(std::string description) { return Result<Page>::failure(std::move(description)); }

// What every fetch ends in once cancelAll() has run, which the caller tells
// by cancelled().
Result<Page> cancelledResult() { return failure("Cancelled"); }

std::string deadlineText(const std::string& url, std::chrono::milliseconds deadline) {
  const auto ms = deadline.count();
  const std::string span = ms == 1000       ? "1 second"
                           : ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds"
                                            : std::to_string(ms) + " ms";
  return "Timed out: the page " + url + " did not arrive within " + span + ".";
}

// Qt inflates a gzip or deflate answer itself; the bytes read are the
// inflated ones.
bool isCompressed(const QNetworkReply& reply) {
  const QByteArray coding = reply.rawHeader("Content-Encoding").trimmed().toLower();
  return !coding.isEmpty() && coding != "identity";
}

std::string compressedText(const std::string& url, const std::string& why) {
  return "the server's compressed answer could not be read: " + why + " (" + url + ")";
}

// Qt's reason for a compressed answer it could not inflate, without its
// prefix; it may give none.
std::string inflateFailure(const QNetworkReply& reply) {
  QString reason = reply.errorString();
  if (const QLatin1String prefix("Decompression failed:"); reason.startsWith(prefix)) reason.remove(0, prefix.size());
  reason = reason.trimmed();
  return reason.isEmpty() ? "its data is damaged" : reason.toStdString();
}

Result<Page> resultOf(const QNetworkReply& reply, const std::string& url, std::string body, std::string movedTo) {
  const QNetworkReply::NetworkError error = reply.error();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (error == QNetworkReply::NoError || isStatusError(error, status))
    return Result<Page>::success(
        Page{std::move(body), reply.url().toString(QUrl::FullyEncoded).toStdString(), std::move(movedTo), status,
             reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed().toStdString()});
  if (isCompressed(reply) && reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
    return failure(compressedText(url, inflateFailure(reply)));
  return failure(reply.errorString().toStdString());
}

std::string tooLargeText(const std::string& url) {
  return "The page " + url + " is larger than " + std::to_string(NetworkPageSource::kMaxBodyBytes / (1024 * 1024)) +
         " MiB and was not read.";
}

}  // namespace

NetworkPageSource::NetworkPageSource(QNetworkAccessManager& manager, std::chrono::milliseconds deadline,
                                     std::int64_t budget)
    : manager_(manager), deadline_(deadline), budget_(budget) {}

NetworkPageSource::~NetworkPageSource() {
  cancelled_ = true;
  const std::list<RequestPtr> open = open_;
  for (const RequestPtr& request : open) complete(request, cancelledResult());
}

Result<Page> NetworkPageSource::fetch(const std::string& url) {
  if (cancelled_) return cancelledResult();
  RequestPtr request;
  const auto found =
      std::find_if(prefetched_.begin(), prefetched_.end(), [&](const RequestPtr& r) { return r->url == url; });
  if (found != prefetched_.end()) {
    request = *found;
    prefetched_.erase(found);
  } else {
    request = enqueue(url, true);
  }
  request->taken = true;
  if (request->reply) request->reply->setReadBufferSize(kTakenReadBufferBytes);
  if (request->held) {
    request->held = false;
    updateClock(*request);
    read(request);
  }
  rebalance();  // what it holds is no longer the budget's
  if (!request->done) {
    QEventLoop loop;
    request->waiter = &loop;
    loop.exec();
    request->waiter = nullptr;
  }
  return std::move(request->result);
}

void NetworkPageSource::prefetch(const std::vector<std::string>& urls) {
  if (cancelled_) return;
  for (const std::string& url : urls) prefetched_.push_back(enqueue(url, false));
}

void NetworkPageSource::discardPrefetched() {
  const std::list<RequestPtr> unclaimed = std::exchange(prefetched_, {});
  for (const RequestPtr& request : unclaimed) complete(request, cancelledResult());
}

void NetworkPageSource::cancelAll() {
  cancelled_ = true;
  prefetched_.clear();
  const std::list<RequestPtr> open = open_;
  for (const RequestPtr& request : open) complete(request, cancelledResult());
}

void NetworkPageSource::stopClocks() {
  ++clocksStopped_;
  for (const RequestPtr& request : open_) updateClock(*request);
}

void NetworkPageSource::restartClocks() {
  if (clocksStopped_ > 0) --clocksStopped_;
  for (const RequestPtr& request : open_) updateClock(*request);
}

NetworkPageSource::RequestPtr NetworkPageSource::enqueue(const std::string& url, bool urgent) {
  auto request = std::make_shared<Request>();
  request->url = url;
  request->host = hostOf(QUrl(QString::fromStdString(url)));
  request->left = deadline_;
  request->clock.setSingleShot(true);
  request->clock.setTimerType(Qt::PreciseTimer);
  QObject::connect(&request->clock, &QTimer::timeout, [this, weak = std::weak_ptr<Request>(request)] {
    if (const RequestPtr r = weak.lock()) complete(r, failure(deadlineText(r->url, deadline_)));
  });
  open_.push_back(request);
  updateClock(*request);
  // A page a lister waits for now goes before the ones it will want later.
  std::deque<RequestPtr>& queue = waiting_[request->host];
  if (urgent)
    queue.push_front(request);
  else
    queue.push_back(request);
  startWaiting(request->host);
  return request;
}

void NetworkPageSource::startWaiting(const QString& host) {
  std::deque<RequestPtr>& queue = waiting_[host];
  while (running_[host] < kRequestsPerHost && !queue.empty()) {
    RequestPtr next = std::move(queue.front());
    queue.pop_front();
    start(next);
  }
}

void NetworkPageSource::start(const RequestPtr& request) {
  ++running_[request->host];
  QNetworkRequest asked = plainRequest(QUrl(QString::fromStdString(request->url)));
  // Qt's own guard against compressed bombs fails without a reason, and a
  // large one stalls it until the deadline: the body's cap, counted on the
  // inflated bytes, is the guard instead.
  asked.setDecompressedSafetyCheckThreshold(-1);
  if (cache_ && cache_->keeps(request->url)) request->kept = cache_->find(request->url);
  if (request->kept) {
    if (!request->kept->etag.empty())
      asked.setRawHeader("If-None-Match", QByteArray::fromStdString(request->kept->etag));
    if (!request->kept->lastModified.empty())
      asked.setRawHeader("If-Modified-Since", QByteArray::fromStdString(request->kept->lastModified));
  }
  QNetworkReply* reply = manager_.get(asked);
  request->reply = reply;
  reply->setReadBufferSize(request->taken ? kTakenReadBufferBytes : kReadBufferBytes);
  request->headers.setSingleShot(true);
  request->headers.setTimerType(Qt::PreciseTimer);
  QObject::connect(&request->headers, &QTimer::timeout, &request->headers,
                   [this, weak = std::weak_ptr<Request>(request)] {
                     if (const RequestPtr r = weak.lock()) complete(r, failure(lateHeadersText(r->url)));
                   });
  // Counted from the moment the request has gone out: a host that does not
  // take the connection is the deadline's.
  QObject::connect(reply, &QNetworkReply::requestSent, &request->headers,
                   [request] { request->headers.start(kHeaderDeadline); });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, request] { checkAnnouncedLength(request); });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, request] { receive(request); });
  QObject::connect(reply, &QNetworkReply::redirected, reply,
                   [request](const QUrl& target) { noteRedirect(*request, target); });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, request] {
    // Whatever is left is in the reply's buffer already: take it, held or not.
    if (!read(request)) return;
    complete(request, withKeptAnswer(*request, resultOf(*request->reply, request->url, std::move(request->body),
                                                        std::move(request->movedTo))));
  });
}

Result<Page> NetworkPageSource::withKeptAnswer(Request& request, Result<Page> result) const {
  if (!result || !cache_ || !cache_->keeps(request.url)) return result;
  Page& page = *result;
  if (page.status == 304 && request.kept) {
    page.body = std::move(request.kept->body);
    page.address = request.kept->finalAddress;
  } else if (page.status >= 200 && page.status <= 299) {
    const QNetworkReply& reply = *request.reply;
    cache_->keep({request.url, page.address, reply.rawHeader("ETag").toStdString(),
                  reply.rawHeader("Last-Modified").toStdString(), page.body});
  }
  return result;
}

// Qt tells a redirect's status only while it follows it: once the reply
// has finished, its status is the last answer's.
void NetworkPageSource::noteRedirect(Request& request, const QUrl& target) {
  request.headers.stop();  // timed again once the next request has gone out
  const int status = request.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status != 301 && status != 308) request.onlyPermanentRedirects = false;
  if (request.onlyPermanentRedirects) request.movedTo = target.toString(QUrl::FullyEncoded).toStdString();
}

// Refuses a page that announces a body too large as soon as its headers
// arrive, before the server sends (or stalls on) any of it.
void NetworkPageSource::checkAnnouncedLength(const RequestPtr& request) {
  if (request->done) return;
  const QNetworkReply& reply = *request->reply;
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status >= 300 && status < 400) return;  // a redirect's own body is never read
  request->headers.stop();
  const auto announced = readContentLength(reply.rawHeader("Content-Length").toStdString());
  if (!announced)
    complete(request, failure(announced.error() + " (" + request->url + ")"));
  else if (announced->value_or(0) > kMaxBodyBytes)
    complete(request, failure(tooLargeText(request->url)));
  else if (announced->value_or(0) > 0)
    request->body.reserve(static_cast<std::size_t>(**announced));
}

void NetworkPageSource::receive(const RequestPtr& request) {
  if (request->done) return;
  if (!request->held) read(request);
  rebalance();
}

// Takes what has arrived, refusing a body that grows too large (a page that
// turns out to be a live stream must not fill the memory). False when that
// ended the request.
bool NetworkPageSource::read(const RequestPtr& request) {
  if (request->done) return false;
  QNetworkReply& reply = *request->reply;
  const auto total = static_cast<qint64>(request->body.size()) + reply.bytesAvailable();
  if (total > kMaxBodyBytes) {
    complete(request, failure(isCompressed(reply)
                                  ? compressedText(request->url, "it inflates to more than " +
                                                                     std::to_string(kMaxBodyBytes >> 20) + " MiB")
                                  : tooLargeText(request->url)));
    return false;
  }
  if (!reply.isOpen()) return true;  // closed by an error: nothing more to read
  // Asked for exactly what it holds, the reply hands over the piece it
  // holds, when it holds one, without copying it: the bytes are copied once,
  // into the body.
  std::string& body = request->body;
  const QByteArray piece = reply.read(reply.bytesAvailable());
  body.append(piece.constData(), static_cast<std::size_t>(piece.size()));
  if (!request->advised && body.size() >= kLargePageBytes) {
    request->advised = true;
    adviseLargePages(body);
  }
  return true;
}

std::int64_t NetworkPageSource::untakenBytes() const {
  return std::accumulate(
      prefetched_.begin(), prefetched_.end(), std::int64_t{0}, [](std::int64_t sum, const RequestPtr& r) {
        return sum + static_cast<std::int64_t>(r->done ? (r->result ? r->result->body.size() : 0) : r->body.size());
      });
}

// Holds back the untaken pages still being read while they hold the
// budget's worth between them, and reads on once they do not.
void NetworkPageSource::rebalance() {
  if (rebalancing_) return;
  rebalancing_ = true;
  bool full = untakenBytes() >= budget_;
  const std::vector<RequestPtr> untaken(prefetched_.begin(), prefetched_.end());
  for (const RequestPtr& request : untaken) {
    if (request->done || !request->reply || request->held == full) continue;
    request->held = full;
    updateClock(*request);
    if (!full && read(request)) full = untakenBytes() >= budget_;
  }
  rebalancing_ = false;
}

void NetworkPageSource::updateClock(Request& request) {
  const bool runs = !request.done && !request.held && clocksStopped_ == 0;
  if (runs == request.clock.isActive()) return;
  if (runs) {
    request.clock.start(request.left);
  } else {
    request.left = std::chrono::milliseconds(std::max(0, request.clock.remainingTime()));
    request.clock.stop();
  }
}

void NetworkPageSource::complete(const RequestPtr& request, Result<Page> result) {
  if (request->done) return;
  Request& r = *request;
  if (r.reply) {
    --running_[r.host];
    QNetworkReply* reply = std::exchange(r.reply, nullptr);
    reply->disconnect();
    // A reply that has finished, or has had its error and is about to, is
    // over already: aborting it would end it a second time.
    if (!reply->isFinished() && reply->error() == QNetworkReply::NoError) reply->abort();
    reply->deleteLater();
  } else {
    std::erase(waiting_[r.host], request);
  }
  r.done = true;
  r.held = false;
  r.clock.stop();
  r.headers.stop();
  r.result = std::move(result);
  r.body = std::string();  // gives the memory back
  open_.remove(request);
  if (r.waiter) r.waiter->quit();
  if (cancelled_) return;
  startWaiting(r.host);
  rebalance();
}

}  // namespace zelvarin
