// SPDX-License-Identifier: GPL-3.0-or-later
#include "site.h"

#include <httplib.h>
#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>

#include "spoken.h"

namespace zelvarin::demo {

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// The library bounds each read of a request by its read timeout, not the
// whole request: a client that sends a byte now and then holds a server
// thread for as long as it likes. A host has threads enough that a handful
// of such clients leave it others; one that goes silent is let go.
constexpr std::size_t kThreadsPerHost = 16;
constexpr std::chrono::seconds kReadTimeout{5};
constexpr int kPiecesPerSecond = 16;

// The path and query of a request, in the form the pages are keyed by.
std::string targetOf(const httplib::Request& request) {
  std::string target = request.path;
  // The first parameter is joined with "?", later ones with "&": path /programoj/ with currentPage
  // = 2 gives "/programoj/?currentPage=2", the target pages.cpp uses. A key without a value still
  // gets its "=".
  char joint = '?';
  for (const auto& [key, value] : request.params) {
    target += joint + key + "=" + value;
    joint = '&';
  }
  return target;
}

std::shared_ptr<const std::string> readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_shared<std::string>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return in.bad() ? nullptr : bytes;
}

// Noon of the broadcast's day, so that the file manager's newest-first order
// follows the broadcasts.
bool dateFile(const std::filesystem::path& path, const CalendarDate& date) {
  std::tm noon{};
  // tm counts years from 1900 and months from 0, so March 2013 becomes 113 and 2. mktime() reads
  // the result as local time.
  noon.tm_year = date.year - 1900;
  noon.tm_mon = date.month - 1;
  noon.tm_mday = date.day;
  noon.tm_hour = 12;
  const timeval when{::mktime(&noon), 0};
  const timeval both[2] = {when, when};
  return ::utimes(path.c_str(), both) == 0;
}

}  // namespace

struct DemoSite::Host {
  HostKey key;
  httplib::Server server;
  int port = -1;
  std::thread thread;
};

// audio_ reads options_, not the parameter, which has been moved from by then; this relies on
// options_ being declared before audio_.
DemoSite::DemoSite(Options options) : options_(std::move(options)), audio_(options_.audioCache) {}

DemoSite::~DemoSite() { stop(); }

bool DemoSite::start(std::string& error) {
  for (const HostKeyInfo& info : hostKeyTable()) {
    if (!servedByDemo(info.key)) continue;
    auto host = std::make_unique<Host>();
    host->key = info.key;
    host->port = host->server.bind_to_any_port(kLoopback);
    if (host->port < 0) {
      error = "cannot listen on " + std::string(kLoopback) + " for " + std::string(info.name);
      return false;
    }
    hosts_.set(info.key, std::string(kLoopback) + ":" + std::to_string(host->port));
    servers_.push_back(std::move(host));
  }
  for (Page& page : demoPages(hosts_)) pages_.emplace(std::pair{page.host, page.target}, std::move(page));
  for (const Broadcast& b : demoBroadcasts())
    if (b.scheme == "http") files_.emplace(std::pair{b.host, filePath(b, hosts_)}, &b);
  for (auto& host : servers_) {
    route(*host);
    host->thread = std::thread([&server = host->server] { server.listen_after_bind(); });
  }
  // A stop that came before a host's thread began to listen would not reach
  // it, and that thread would listen for ever: the site is ready once all are.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (auto& host : servers_)
    while (!host->server.is_running()) {
      if (std::chrono::steady_clock::now() > giveUp) {
        error = "a host did not begin to listen within 30 s";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  return true;
}

// Every server is told to stop before the first join, so they wind down together. The joins must
// precede clear(), as destroying a joinable std::thread ends the program. A second call finds no
// servers and does nothing, so the destructor may follow an explicit stop().
void DemoSite::stop() {
  stopping_ = true;
  for (auto& host : servers_) host->server.stop();
  for (auto& host : servers_)
    if (host->thread.joinable()) host->thread.join();
  servers_.clear();
}

void DemoSite::route(Host& host) {
  httplib::Server& server = host.server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreadsPerHost); };
  server.set_read_timeout(kReadTimeout);
  // A connection a client keeps open would hold a thread between requests.
  server.set_keep_alive_max_count(1);
  server.Get(".*", [this, key = host.key](const httplib::Request& request, httplib::Response& response) {
    if (auto page = pages_.find({key, targetOf(request)}); page != pages_.end()) {
      response.set_content(page->second.body, page->second.contentType);
      return;
    }
    const auto file = files_.find({key, request.path});
    if (file == files_.end()) {
      response.status = 404;
      response.set_content("<!DOCTYPE html>\n<title>Ne trovita</title>\n<p>Ne trovita.</p>\n",
                           "text/html; charset=utf-8");
      return;
    }
    std::string error;
    const auto clip = audio_.clip(spokenSentence(*file->second), error);
    const auto bytes = clip ? readWhole(*clip) : nullptr;
    if (!bytes) {
      response.status = 503;
      response.set_content(error + "\n", "text/plain; charset=utf-8");
      return;
    }
    const std::size_t rate = options_.bytesPerSecond;
    const std::size_t piece = rate ? std::max<std::size_t>(rate / kPiecesPerSecond, 1) : 64 * 1024;
    response.set_content_provider(
        bytes->size(), "audio/mpeg",
        [this, bytes, piece, rate](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          if (stopping_) return false;
          if (rate) std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kPiecesPerSecond));
          return sink.write(bytes->data() + offset, std::min(length, piece));
        });
  });
}

std::vector<std::pair<std::string, std::string>> DemoSite::hostSettings() const {
  std::vector<std::pair<std::string, std::string>> settings;
  for (const auto& host : servers_)
    settings.emplace_back(hostKeyTable()[static_cast<std::size_t>(host->key)].name, hosts_.host(host->key));
  return settings;
}

std::vector<std::pair<std::string, std::string>> DemoSite::feedSettings() const {
  std::vector<std::pair<std::string, std::string>> settings;
  for (const DemoFeed& feed : demoFeeds()) settings.emplace_back(feedKey(feed), feedUrl(feed, hosts_));
  return settings;
}

bool DemoSite::seed(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  // A failure here is not checked at once; it shows when the copy below fails.
  std::filesystem::create_directories(folder, ec);
  for (const Broadcast& b : demoBroadcasts()) {
    if (b.savedAs.empty()) continue;
    const std::filesystem::path target = folder / b.savedAs;
    if (std::filesystem::exists(target)) continue;
    const auto clip = audio_.clip(spokenSentence(b), error);
    if (!clip) return false;
    // The date is set after the copy, which would otherwise leave the file with the time of
    // copying.
    if (!std::filesystem::copy_file(*clip, target, ec) || !dateFile(target, b.date)) {
      error = "cannot write " + target.string();
      return false;
    }
  }
  return true;
}

}  // namespace zelvarin::demo
