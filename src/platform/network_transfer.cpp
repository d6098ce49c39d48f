// SPDX-License-Identifier: GPL-3.0-or-later
// Downloads over HTTP(S), streamed into the core's sink and resumable.

#include "platform/network_transfer.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "app/content_length.h"
#include "platform/plain_request.h"

namespace zelvarin {

namespace {
using Status = TransferOutcome::Status;

// How much Qt may hold unread, and how much is taken from it at a time: the
// memory a download takes beyond the program itself. Qt holds up to two
// chunks, so that it reads on while a chunk waits to be taken.
constexpr qint64 kReadBufferBytes = 1024 * 1024;
constexpr std::size_t kChunkBytes = 512 * 1024;
// Less than a chunk is taken once it has waited this long.
constexpr int kBatchMilliseconds = 50;

bool isHttp(const QUrl& url) { return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"); }

TransferOutcome failed(std::string error) { return {Status::Failed, std::move(error), 0}; }

QNetworkRequest downloadRequest(const QUrl& url, std::int64_t resumeFrom, const std::string& validator) {
  QNetworkRequest request = plainRequest(url);
  // MP3 data does not shrink, and the announced length must be the body's.
  request.setRawHeader("Accept-Encoding", "identity");
  if (resumeFrom > 0) {
    // The rest of the file, only if it is still the one the bytes held came from.
    request.setRawHeader("Range", "bytes=" + QByteArray::number(static_cast<qint64>(resumeFrom)) + '-');
    request.setRawHeader("If-Range", QByteArray::fromStdString(validator));
  }
  return request;
}

// "bytes first-last/total" (total "*" when unknown, given as -1).
struct ContentRange {
  std::int64_t first = 0, last = 0, total = -1;
};

std::optional<std::int64_t> wholeNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<ContentRange> parseContentRange(const QByteArray& header) {
  std::string_view text(header.constData(), static_cast<std::size_t>(header.size()));
  if (!text.starts_with("bytes ")) return std::nullopt;
  text.remove_prefix(6);
  const auto dash = text.find('-'), slash = text.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || dash > slash) return std::nullopt;
  const auto first = wholeNumber(text.substr(0, dash));
  const auto last = wholeNumber(text.substr(dash + 1, slash - dash - 1));
  const std::string_view totalText = text.substr(slash + 1);
  const auto total = totalText == "*" ? std::optional<std::int64_t>(-1) : wholeNumber(totalText);
  if (!first || !last || !total || *last < *first) return std::nullopt;
  return ContentRange{*first, *last, *total};
}

// A validator If-Range may carry: a strong ETag, else the Last-Modified date.
std::string validatorOf(const QNetworkReply& reply) {
  const QByteArray etag = reply.rawHeader("ETag").trimmed();
  if (!etag.isEmpty() && !etag.startsWith("W/")) return etag.toStdString();
  return reply.rawHeader("Last-Modified").trimmed().toStdString();
}
}  // namespace

// One download: its reply (a second one when the server does not continue
// the bytes held and the file starts over), the sink and the idle timer.
class NetworkTransfer::Job {
 public:
  Job(QNetworkAccessManager& manager, const QUrl& url, const TransferRequest& request)
      : manager_(manager), url_(url), request_(request), buffer_(kChunkBytes) {
    idle_.setSingleShot(true);
    idle_.setInterval(std::max(1, request.idleTimeoutSeconds) * 1000);
    QObject::connect(&idle_, &QTimer::timeout, &idle_, [this] {
      end(failed("No data for " + std::to_string(request_.idleTimeoutSeconds) + " seconds from " + request_.url));
    });
    headers_.setSingleShot(true);
    headers_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&headers_, &QTimer::timeout, &headers_, [this] { end(failed(lateHeadersText(request_.url))); });
    batch_.setSingleShot(true);
    batch_.setInterval(kBatchMilliseconds);
    QObject::connect(&batch_, &QTimer::timeout, &batch_, [this] { take(); });
    ask(request.resumeFrom > 0);
  }
  ~Job() { dropReply(); }
  Job(const Job&) = delete;
  Job& operator=(const Job&) = delete;

  // Waits until the download ends. A loop that quits for another reason
  // (the application is closing) abandons it.
  TransferOutcome wait() {
    if (!done_) loop_.exec();
    if (!done_) end({Status::Cancelled, {}, 0});
    return outcome_;
  }

  void cancel() { end({Status::Cancelled, {}, 0}); }

 private:
  void ask(bool resuming) {
    dropReply();
    batch_.stop();
    resuming_ = resuming;
    begun_ = false;
    received_ = 0;
    reply_ = manager_.get(downloadRequest(url_, resuming ? request_.resumeFrom : 0, request_.validator));
    reply_->setReadBufferSize(kReadBufferBytes);
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { headersIn(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { receive(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
    // Each request's answer is timed from the moment the request has gone out.
    QObject::connect(reply_, &QNetworkReply::requestSent, reply_, [this] { headers_.start(kHeaderDeadline); });
    QObject::connect(reply_, &QNetworkReply::redirected, reply_, [this] { headers_.stop(); });
    idle_.start();
  }

  // An answer that announces its length is settled on its headers alone: a
  // body the sink refuses (too large, no room) is refused before any of it
  // arrives, however long the server would take to send it. One of unknown
  // length has nothing to refuse yet, and is settled when its first bytes
  // come. A redirect being followed is not the answer yet.
  void headersIn() {
    idle_.start();
    const int code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool redirect = code >= 300 && code <= 399;
    if (!redirect) headers_.stop();
    if (!redirect && !reply_->rawHeader("Content-Length").isEmpty()) begin();
  }

  // Headers are in: a success status that the body can be written for, or
  // the download ends (or starts over) here before any of the body is read.
  bool begin() {
    if (begun_) return true;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();
    if (resuming_ && (code == 416 || (code == 206 && !continuesTheFile()))) {
      // Not the rest of the bytes held: the whole file again, never a mix.
      ask(false);
      return false;
    }
    if (status.isValid() && (code < 200 || code > 299)) {
      QString text = "HTTP " + QString::number(code) + ' ' +
                     reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
      // A redirect that was not followed: Qt says why.
      if (code >= 300 && code <= 399 && reply_->error() != QNetworkReply::NoError) text += ": " + reply_->errorString();
      end(failed(text.trimmed().toStdString()));
      return false;
    }
    // Asked for "identity", Qt hands over any other coding as it came:
    // such bytes are not the file, and none of them is written.
    if (const QByteArray coding = reply_->rawHeader("Content-Encoding").trimmed().toLower();
        !coding.isEmpty() && coding != "identity") {
      end(failed("The server sent the file with Content-Encoding: " + coding.toStdString() + ", from " + request_.url));
      return false;
    }
    // A length that cannot be read leaves the body without an end: nothing
    // of it is taken, and a partial file held before stays as it was.
    const auto length = readContentLength(reply_->rawHeader("Content-Length").toStdString());
    if (!length) {
      end(failed(length.error() + ", from " + request_.url));
      return false;
    }
    expected_ = length->value_or(-1);
    offset_ = 0;
    total_ = expected_;
    if (code == 206) {
      // Asked for the rest, it continues the file (checked above); asked
      // for the whole, it must be the whole.
      const auto range = parseContentRange(reply_->rawHeader("Content-Range"));
      if (!range || (!resuming_ && range->first != 0)) {
        end(failed("HTTP 206 with a part of the file that was not asked for, from " + request_.url));
        return false;
      }
      offset_ = range->first;
      total_ = range->total;
      expected_ = range->last - range->first + 1;
    }
    begun_ = true;
    if (const Result<> refused = request_.sink->begin({offset_, total_, validatorOf(*reply_)}); !refused) {
      end(failed(refused.error()));
      return false;
    }
    return true;
  }

  // A 206 that goes on exactly where the bytes held end, to the end of the
  // same file.
  bool continuesTheFile() const {
    const auto range = parseContentRange(reply_->rawHeader("Content-Range"));
    if (!range || range->first != request_.resumeFrom || range->total != request_.resumeTotal) return false;
    return range->total < 0 || range->last + 1 == range->total;
  }

  // Takes the data a chunk at a time, or what has come once it has waited a
  // little: every wake-up that takes a piece costs system calls (the taking,
  // the writing, Qt telling its network thread that there is room again),
  // and a slow server sends many small pieces.
  void receive() {
    if (done_) return;
    idle_.start();
    if (reply_->bytesAvailable() < static_cast<qint64>(kChunkBytes)) {
      if (!batch_.isActive()) batch_.start();
      return;
    }
    take();
  }

  void take() {
    batch_.stop();
    if (done_ || !reply_->bytesAvailable() || !begin()) return;
    while (!done_ && reply_->bytesAvailable() > 0) {
      const qint64 n = reply_->read(buffer_.data(), static_cast<qint64>(buffer_.size()));
      if (n <= 0) break;
      if (const Result<> written = request_.sink->write(buffer_.data(), static_cast<std::size_t>(n)); !written) {
        end(failed(written.error()));
        return;
      }
      received_ += n;
    }
    if (request_.progress) request_.progress(offset_ + received_, total_);
  }

  void finish() {
    if (done_) return;
    const bool answered = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply_->error() != QNetworkReply::NoError && !answered) {
      end(failed(reply_->errorString().toStdString()));
      return;
    }
    QNetworkReply* const answering = reply_;
    if (!begin()) return;
    take();
    if (done_ || reply_ != answering) return;
    if (expected_ >= 0 && received_ != expected_) {
      const std::int64_t whole = total_ >= 0 ? total_ : offset_ + expected_;
      end(failed("The connection closed after " + std::to_string(offset_ + received_) + " of " + std::to_string(whole) +
                 " bytes from " + request_.url));
    } else if (reply_->error() != QNetworkReply::NoError) {
      end(failed(reply_->errorString().toStdString()));
    } else {
      end({Status::Done, {}, received_});
    }
  }

  void end(TransferOutcome outcome) {
    if (done_) return;
    done_ = true;
    idle_.stop();
    headers_.stop();
    batch_.stop();
    outcome.bytes = received_;
    outcome_ = std::move(outcome);
    dropReply();
    loop_.quit();
  }

  // A reply with an error status is failing already (Qt reports that error
  // itself, and an abort would report a second one); deleting it closes the
  // connection.
  void dropReply() {
    if (!reply_) return;
    reply_->disconnect();
    const int code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool errorStatus = code >= 300;
    if (!reply_->isFinished() && reply_->error() == QNetworkReply::NoError && !errorStatus) reply_->abort();
    reply_->deleteLater();
    reply_ = nullptr;
  }

  QNetworkAccessManager& manager_;
  const QUrl url_;
  const TransferRequest& request_;
  QNetworkReply* reply_ = nullptr;
  QEventLoop loop_;
  QTimer idle_;
  QTimer headers_;  // runs out at kHeaderDeadline after each request
  QTimer batch_;    // takes what has waited
  std::vector<char> buffer_;
  bool resuming_ = false;
  bool begun_ = false;
  bool done_ = false;
  qint64 received_ = 0;   // of this answer's body
  qint64 expected_ = -1;  // this answer's body length, -1 unknown
  qint64 offset_ = 0;     // where in the file the body starts
  qint64 total_ = -1;     // the whole file's length, -1 unknown
  TransferOutcome outcome_;
};

NetworkTransfer::NetworkTransfer(QNetworkAccessManager& manager) : manager_(manager) {}

NetworkTransfer::~NetworkTransfer() { cancel(); }

TransferOutcome NetworkTransfer::download(const TransferRequest& request) {
  if (cancelled_) return {Status::Cancelled, {}, 0};
  // Tolerant as the pages and the desktop read addresses: a blank in a
  // page's link is sent as %20.
  const QUrl url(QString::fromStdString(request.url));
  if (!url.isValid()) return failed("Invalid address " + request.url + ": " + url.errorString().toStdString());
  if (!isHttp(url) || url.host().isEmpty())
    return failed("Only http and https addresses are downloaded, not " + request.url);
  Job job(manager_, url, request);
  running_.push_back(&job);
  TransferOutcome outcome = job.wait();
  std::erase(running_, &job);
  return outcome;
}

void NetworkTransfer::cancel() {
  cancelled_ = true;
  for (Job* job : running_) job->cancel();
}

}  // namespace zelvarin
