#include "platform/network_page_source.h"

#include <algorithm>
#include <utility>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include "platform/plain_request.h"

namespace zelvarin {

struct NetworkPageSource::Request {
  std::string url;
  QString host;
  QNetworkReply* reply = nullptr;
  std::string body;
  bool done = false;
  FetchResult result;
  QEventLoop* waiter = nullptr;  // the loop of the fetch() that waits for it
};

namespace {

constexpr qint64 kReadBufferBytes = 256 * 1024;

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

FetchResult failure(std::string description) { return FetchResult{false, {}, std::move(description), false}; }

FetchResult cancelledResult() { return FetchResult{false, {}, "Cancelled", true}; }

std::string timeoutText(std::chrono::milliseconds timeout) {
  const auto ms = timeout.count();
  const std::string span = ms % 1000 == 0 ? std::to_string(ms / 1000) + " seconds" : std::to_string(ms) + " ms";
  return "Timed out: no data for " + span + ".";
}

FetchResult resultOf(const QNetworkReply& reply, std::string body, std::chrono::milliseconds timeout) {
  const QNetworkReply::NetworkError error = reply.error();
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (error == QNetworkReply::NoError || isStatusError(error, status))
    return FetchResult{true, std::move(body), {}, false};
  // Our own aborts never come this far, so a cancel here is the time-out,
  // which Qt reports as a bare "Operation canceled".
  if (error == QNetworkReply::OperationCanceledError) return failure(timeoutText(timeout));
  return failure(reply.errorString().toStdString());
}

std::string tooLargeText(const std::string& url) {
  return "The page " + url + " is larger than " + std::to_string(NetworkPageSource::kMaxBodyBytes / (1024 * 1024)) +
         " MiB and was not read.";
}

}  // namespace

NetworkPageSource::NetworkPageSource(QNetworkAccessManager& manager, std::chrono::milliseconds timeout)
    : manager_(manager), timeout_(timeout) {}

NetworkPageSource::~NetworkPageSource() {
  for (const RequestPtr& request : open_) {
    if (!request->reply) continue;
    request->reply->disconnect();
    request->reply->abort();
    request->reply->deleteLater();
  }
}

QNetworkRequest NetworkPageSource::pageRequest(const QUrl& url, std::chrono::milliseconds timeout) {
  QNetworkRequest request = plainRequest(url);
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  return request;
}

FetchResult NetworkPageSource::fetch(const std::string& url) {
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

NetworkPageSource::RequestPtr NetworkPageSource::enqueue(const std::string& url, bool urgent) {
  auto request = std::make_shared<Request>();
  request->url = url;
  request->host = hostOf(QUrl(QString::fromStdString(url)));
  open_.push_back(request);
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
  QNetworkReply* reply = manager_.get(pageRequest(QUrl(QString::fromStdString(request->url)), timeout_));
  request->reply = reply;
  reply->setReadBufferSize(kReadBufferBytes);
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, request] { receive(request); });
  QObject::connect(reply, &QNetworkReply::finished, reply, [this, request] {
    receive(request);
    if (!request->done) complete(request, resultOf(*request->reply, std::move(request->body), timeout_));
  });
}

// Takes what has arrived, refusing a body that grows too large (a page that
// turns out to be a live stream must not fill the memory).
void NetworkPageSource::receive(const RequestPtr& request) {
  if (request->done) return;
  QNetworkReply& reply = *request->reply;
  const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
  const auto total = static_cast<qint64>(request->body.size()) + reply.bytesAvailable();
  if (announced > kMaxBodyBytes || total > kMaxBodyBytes) {
    complete(request, failure(tooLargeText(request->url)));
    return;
  }
  if (!reply.isOpen()) return;  // closed by an error: nothing more to read
  const QByteArray chunk = reply.readAll();
  request->body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
}

void NetworkPageSource::complete(const RequestPtr& request, FetchResult result) {
  if (request->done) return;
  Request& r = *request;
  if (r.reply) {
    --running_[r.host];
    r.reply->disconnect();
    r.reply->abort();
    r.reply->deleteLater();
    r.reply = nullptr;
  } else {
    std::erase(waiting_[r.host], request);
  }
  r.done = true;
  r.result = std::move(result);
  r.body = {};
  open_.remove(request);
  if (r.waiter) r.waiter->quit();
  if (!cancelled_) startWaiting(r.host);
}

}  // namespace zelvarin
