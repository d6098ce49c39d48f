#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QNetworkRequest>
#include <QString>

#include "app/services.h"

class QNetworkAccessManager;
class QUrl;

namespace zelvarin {

// Pages over HTTP. A fetch waits in a nested event loop, so the window keeps
// handling input. Prefetched pages are asked for at once, at most
// kRequestsPerHost at a time to one host, and wait for their fetch().
class NetworkPageSource : public PageSource {
 public:
  static constexpr std::chrono::milliseconds kTimeout{60000};
  static constexpr std::int64_t kMaxBodyBytes = 16 * 1024 * 1024;
  static constexpr int kRequestsPerHost = 6;

  // `timeout`: how long a request may go without any data before it fails.
  explicit NetworkPageSource(QNetworkAccessManager& manager, std::chrono::milliseconds timeout = kTimeout);
  ~NetworkPageSource() override;
  NetworkPageSource(const NetworkPageSource&) = delete;
  NetworkPageSource& operator=(const NetworkPageSource&) = delete;

  FetchResult fetch(const std::string& url) override;
  void prefetch(const std::vector<std::string>& urls) override;
  void discardPrefetched() override;
  void cancelAll() override;

  // How long a request may go without any data before it fails.
  std::chrono::milliseconds timeout() const { return timeout_; }

  // The GET every page is asked with: the time-out, redirects followed but
  // never to a less safe scheme, no credentials.
  static QNetworkRequest pageRequest(const QUrl& url, std::chrono::milliseconds timeout);

 private:
  struct Request;
  using RequestPtr = std::shared_ptr<Request>;

  RequestPtr enqueue(const std::string& url, bool urgent);
  void startWaiting(const QString& host);
  void start(const RequestPtr& request);
  void receive(const RequestPtr& request);
  void complete(const RequestPtr& request, FetchResult result);

  QNetworkAccessManager& manager_;
  std::chrono::milliseconds timeout_;
  bool cancelled_ = false;
  std::list<RequestPtr> open_;                         // waiting or running
  std::list<RequestPtr> prefetched_;                   // not yet taken by a fetch(), in order
  std::map<QString, std::deque<RequestPtr>> waiting_;  // by host, not started yet
  std::map<QString, int> running_;                     // by host
};

}  // namespace zelvarin
