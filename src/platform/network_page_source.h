// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "app/services.h"
#include "feeds/feed_cache.h"

class QNetworkAccessManager;
class QUrl;

namespace zelvarin {

// Pages over HTTP. A fetch waits in a nested event loop, so the window keeps
// handling input. Prefetched pages are asked for at once, at most
// kRequestsPerHost at a time to one host, and wait for their fetch().
//
// Every page ends, in its body or an error, within `deadline` of the moment
// it was asked for: the wait in its host's queue, the connecting and the
// data all count, so no host can hold a pass up for longer. The clock of a
// page stops while the source itself holds it back (below) and while the
// clocks are stopped (a message of the pass is open).
//
// Prefetched pages that no fetch() has taken yet stop being read once they
// hold `budget` bytes between them; the reading goes on as fetch() takes
// pages. A page being fetched is always read.
//
// Redirects are followed; a result tells the address its body came from
// and, for a page that answered with permanent redirects, its new address.
//
// With a feed cache, a feed it keeps an answer for is asked for with
// If-None-Match and If-Modified-Since (its validators as received), and a
// 304 reads the kept body, from the address it came from; every other whole
// answer of a feed is kept. Other pages are never kept.
class NetworkPageSource : public PageSource {
 public:
  static constexpr std::chrono::milliseconds kDeadline{60000};
  static constexpr std::int64_t kMaxBodyBytes = 16 * 1024 * 1024;
  static constexpr std::int64_t kPrefetchBudgetBytes = 24 * 1024 * 1024;
  static constexpr int kRequestsPerHost = 6;

  explicit NetworkPageSource(QNetworkAccessManager& manager, std::chrono::milliseconds deadline = kDeadline,
                             std::int64_t budget = kPrefetchBudgetBytes);
  ~NetworkPageSource() override;
  NetworkPageSource(const NetworkPageSource&) = delete;
  NetworkPageSource& operator=(const NetworkPageSource&) = delete;

  Result<Page> fetch(const std::string& url) override;
  void prefetch(const std::vector<std::string>& urls) override;
  void discardPrefetched() override;
  void cancelAll() override;
  bool cancelled() const override { return cancelled_; }
  void stopClocks() override;
  void restartClocks() override;

  // Keeps the feeds' answers in `cache` (none: nothing is kept).
  void keepFeedsIn(const FeedCache* cache) { cache_ = cache; }

  // How long a page may take from the moment it was asked for.
  std::chrono::milliseconds deadline() const { return deadline_; }
  // The bytes that prefetched pages no fetch() has taken yet hold between
  // them: what the budget counts.
  std::int64_t untakenBytes() const;

 private:
  struct Request;
  using RequestPtr = std::shared_ptr<Request>;

  RequestPtr enqueue(const std::string& url, bool urgent);
  void startWaiting(const QString& host);
  void start(const RequestPtr& request);
  static void noteRedirect(Request& request, const QUrl& target);
  void checkAnnouncedLength(const RequestPtr& request);
  void receive(const RequestPtr& request);
  bool read(const RequestPtr& request);
  void rebalance();
  void updateClock(Request& request);
  void complete(const RequestPtr& request, Result<Page> result);
  Result<Page> withKeptAnswer(Request& request, Result<Page> result) const;

  QNetworkAccessManager& manager_;
  std::chrono::milliseconds deadline_;
  std::int64_t budget_;
  const FeedCache* cache_ = nullptr;
  bool cancelled_ = false;
  int clocksStopped_ = 0;
  bool rebalancing_ = false;
  std::list<RequestPtr> open_;                         // waiting or running
  std::list<RequestPtr> prefetched_;                   // not yet taken by a fetch(), in order
  std::map<QString, std::deque<RequestPtr>> waiting_;  // by host, not started yet
  std::map<QString, int> running_;                     // by host
};

}  // namespace zelvarin
