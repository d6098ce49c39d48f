#include "platform/network_transfer.h"

#include <algorithm>

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "platform/plain_request.h"

namespace zelvarin {

namespace {
using Status = TransferOutcome::Status;

// How much Qt may hold unread: the memory a download takes beyond the file.
constexpr qint64 kReadBufferBytes = 4 * 1024 * 1024;

bool isHttp(const QUrl& url) { return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"); }

TransferOutcome failed(std::string error) { return {Status::Failed, std::move(error), 0}; }

QNetworkRequest downloadRequest(const QUrl& url) {
  QNetworkRequest request = plainRequest(url);
  // MP3 data does not shrink, and the announced length must be the body's.
  request.setRawHeader("Accept-Encoding", "identity");
  return request;
}
}  // namespace

// One download: the reply, the file it streams into and the idle timer.
class NetworkTransfer::Job {
 public:
  Job(QNetworkReply* reply, const TransferRequest& request) : reply_(reply), request_(request) {
    reply_->setReadBufferSize(kReadBufferBytes);
    idle_.setSingleShot(true);
    idle_.setInterval(std::max(1, request.idleTimeoutSeconds) * 1000);
    QObject::connect(&idle_, &QTimer::timeout, reply_, [this] {
      end(failed("No data for " + std::to_string(request_.idleTimeoutSeconds) + " seconds from " + request_.url));
    });
    QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { idle_.start(); });
    QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { receive(); });
    QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
    idle_.start();
  }
  ~Job() {
    reply_->disconnect();
    stopReply();
    reply_->deleteLater();
  }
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
  // Headers are in: a success status, room for the announced length and a
  // file to write into, or the download ends here before anything is written.
  bool begin() {
    if (opened_) return true;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int code = status.toInt();
    if (status.isValid() && (code < 200 || code > 299)) {
      QString text = "HTTP " + QString::number(code) + ' ' +
                     reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
      // A redirect that was not followed: Qt says why.
      if (code >= 300 && code <= 399 && reply_->error() != QNetworkReply::NoError) text += ": " + reply_->errorString();
      end(failed(text.trimmed().toStdString()));
      return false;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid()) total_ = length.toLongLong();
    if (total_ >= 0 && request_.lengthCheck) {
      if (std::string refused = request_.lengthCheck(total_); !refused.empty()) {
        end(failed(std::move(refused)));
        return false;
      }
    }
    file_.setFileName(QString::fromStdString(request_.path));
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      end({Status::CannotOpenFile, {}, 0});
      return false;
    }
    opened_ = true;
    return true;
  }

  void receive() {
    if (done_) return;
    idle_.start();
    if (!reply_->bytesAvailable() || !begin()) return;
    const QByteArray chunk = reply_->readAll();
    if (file_.write(chunk) != chunk.size()) {
      end(failed("Cannot write " + request_.path + ": " + file_.errorString().toStdString()));
      return;
    }
    received_ += chunk.size();
    if (request_.progress) request_.progress(received_, total_);
  }

  void finish() {
    if (done_) return;
    const bool answered = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply_->error() != QNetworkReply::NoError && !answered) {
      end(failed(reply_->errorString().toStdString()));
      return;
    }
    if (!begin()) return;
    receive();
    if (done_) return;
    if (total_ >= 0 && received_ != total_) {
      end(failed("The connection closed after " + std::to_string(received_) + " of " + std::to_string(total_) +
                 " bytes from " + request_.url));
    } else if (reply_->error() != QNetworkReply::NoError) {
      end(failed(reply_->errorString().toStdString()));
    } else if (!file_.flush()) {
      end(failed("Cannot write " + request_.path + ": " + file_.errorString().toStdString()));
    } else {
      end({Status::Done, {}, received_});
    }
  }

  void end(TransferOutcome outcome) {
    if (done_) return;
    done_ = true;
    idle_.stop();
    file_.close();
    outcome.bytes = received_;
    outcome_ = std::move(outcome);
    reply_->disconnect();
    stopReply();
    loop_.quit();
  }

  // A reply with an error status is failing already (Qt reports that error
  // itself, and an abort would report a second one); deleting it closes the
  // connection.
  void stopReply() {
    const int code = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool errorStatus = code >= 300;
    if (!reply_->isFinished() && reply_->error() == QNetworkReply::NoError && !errorStatus) reply_->abort();
  }

  QNetworkReply* reply_;
  const TransferRequest& request_;
  QEventLoop loop_;
  QTimer idle_;
  QFile file_;
  bool opened_ = false;
  bool done_ = false;
  qint64 received_ = 0;
  qint64 total_ = -1;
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
  Job job(manager_.get(downloadRequest(url)), request);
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
