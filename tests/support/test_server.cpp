// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_server.h"

#include <httplib.h>
#include <fstream>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace zelvarin::test {
namespace {

// Runs an HTTP server on a loopback port whose paths answer as a test has set them: plainly,
// slowly, cut short, without end, or resumable by range. The serve functions store a Route under
// its path; handle() records the request, copies the route out, waits any delay and passes it to
// the answer function for its kind. Bodies that are streamed come from provider callbacks, which
// the library runs after handle() has returned. Test thread and server threads share the maps and
// counters under one mutex, and a stop flag with a condition variable ends the waits when the
// server is destroyed.
enum class Kind {
  Body,
  UncompressedBody,
  Redirect,
  Drop,
  Stall,
  Endless,
  Generated,
  GeneratedChunked,
  Trickle,
  Resumable,
  Raw,
  Validated
};

// What one path answers; which fields count depends on the kind. The serve functions fill the
// first four by position, so a new field belongs at the end, with a default.
struct Route {
  Kind kind = Kind::Body;
  int status = 200;
  std::string text;  // the body, the location or the prefix
  std::uint64_t length = 0;
  std::size_t piece = 0;               // Trickle: bytes sent at a time
  std::chrono::milliseconds pause{0};  // Trickle: wait before each piece
  std::string etag{}, lastModified{};  // Validated
};

// "bytes=N-" -> N.
std::optional<std::uint64_t> rangeStart(const std::string& header) {
  // Accepts just the open-ended form: "bytes=500-" has 10 characters, so 3 are taken from position
  // 6, giving 500. "bytes=0-99" does not end in '-' and yields nothing.
  if (header.rfind("bytes=", 0) != 0 || header.empty() || header.back() != '-') return std::nullopt;
  try {
    // stoull throws when there are no digits, as in "bytes=-", or when the number is too large;
    // both count as no usable range.
    return std::stoull(header.substr(6, header.size() - 7));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The 95 values run from space to '~'. A 65536-byte chunk is 81 more than a multiple of 95, so
// neighbouring chunks start at different places in the pattern.
constexpr std::size_t kPatternPeriod = 95;  // not a power of two: reordered chunks show
constexpr std::size_t kChunk = 64 * 1024;
constexpr int kThreads = 64;  // enough for many clients at once, keep-alive included

// The pattern from offset 0, long enough that any chunk can start anywhere
// within one period.
const std::string& patternBuffer() {
  static const std::string buffer = [] {
    // 65536 / 95 is 689, so the buffer holds 691 periods, 65645 bytes. The furthest read starts at
    // 94 and ends at 65630, which still fits.
    std::string b((kChunk / kPatternPeriod + 2) * kPatternPeriod, '\0');
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = TestServer::patternByte(i);
    return b;
  }();
  return buffer;
}

// Writes at most one chunk, even when more is asked for; the library calls the provider again with
// the offset moved on. At offset 65536 the copy starts at index 81 of the buffer.
bool writePattern(httplib::DataSink& sink, std::uint64_t offset, std::size_t length) {
  return sink.write(patternBuffer().data() + offset % kPatternPeriod, std::min(length, kChunk));
}

}  // namespace

struct TestServer::State {
  httplib::Server server;
  std::thread thread;
  std::uint16_t port = 0;

  // Guards the stop flag, maps and counters below. It is not recursive, so code holding it must
  // not call set(), count(), isStopping() or waitOrStop().
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Route> routes;
  std::map<std::string, std::chrono::milliseconds> delays;
  std::map<std::string, int> hits;
  // One entry per request in arrival order, kept in step with ifRanges and requestHeaders, so that
  // the same index means the same request in all three.
  std::map<std::string, std::vector<std::string>> ranges;
  std::map<std::string, std::vector<std::string>> ifRanges;
  std::map<std::string, std::vector<httplib::Headers>> requestHeaders;
  std::map<std::string, std::vector<int>> statuses;
  std::map<std::string, std::uint64_t> sent;
  std::map<std::string, httplib::Headers> extraHeaders;
  struct ResumableRoute {
    Resumable how;
    int firstHit = 1;  // the request that counts as its first answer
  };
  std::map<std::string, ResumableRoute> resumables;
  // Requests between their arrival and the end of their delay; the time spent sending a body is
  // not included. peak keeps the highest value reached.
  int inFlight = 0;
  int peak = 0;

  void set(const std::string& path, Route route) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(route);
  }

  // Waits `delay` or until the server stops; true when it stops.
  bool waitOrStop(std::optional<std::chrono::milliseconds> delay) {
    std::unique_lock lock(mutex);
    // With a predicate, wait_for returns the predicate's value: false after the full delay, true
    // as soon as the server stops. Without a delay the wait below ends only with the stop.
    if (delay) return stopped.wait_for(lock, *delay, [this] { return stopping; });
    stopped.wait(lock, [this] { return stopping; });
    return true;
  }

  bool isStopping() const {
    std::lock_guard lock(mutex);
    return stopping;
  }

  void handle(const httplib::Request& request, httplib::Response& response);
  void answer(const Route& route, httplib::Response& response);
  void answerResumable(const std::string& path, const Route& route, const httplib::Request& request,
                       httplib::Response& response);
  void answerValidated(const std::string& path, const Route& route, const httplib::Request& request,
                       httplib::Response& response);
  // Called for validated and resumable answers; the other kinds add nothing to the total.
  void count(const std::string& path, std::uint64_t bytes) {
    std::lock_guard lock(mutex);
    sent[path] += bytes;
  }
};

namespace {
// The request's path with its query, keys in order: "/p?a=1&b=2".
std::string pathWithQuery(const httplib::Request& request) {
  std::string out = request.path;
  char separator = '?';
  // The parameters are held sorted by key, so a request for "/p?b=2&a=1" finds the route stored as
  // "/p?a=1&b=2".
  for (const auto& [key, value] : request.params) {
    out += separator;
    out += key + "=" + value;
    separator = '&';
  }
  return out;
}
}  // namespace

void TestServer::State::handle(const httplib::Request& request, httplib::Response& response) {
  // The route is copied out under the lock, so the delay and the answer run unlocked and a test
  // may replace the route meanwhile.
  std::optional<Route> route;
  std::chrono::milliseconds delay{0};
  {
    std::lock_guard lock(mutex);
    ++hits[request.path];
    ranges[request.path].push_back(request.get_header_value("Range"));
    ifRanges[request.path].push_back(request.get_header_value("If-Range"));
    requestHeaders[request.path].push_back(request.headers);
    peak = std::max(peak, ++inFlight);
    // A route stored with this exact query wins over one for the bare path. The records, delays
    // and extra headers go by the bare path alone.
    if (auto found = routes.find(pathWithQuery(request)); found != routes.end())
      route = found->second;
    else if (auto bare = routes.find(request.path); bare != routes.end())
      route = bare->second;
    if (auto found = delays.find(request.path); found != delays.end()) delay = found->second;
    // Added before the route is looked at, so a path without a route carries them on its 404 too.
    if (auto found = extraHeaders.find(request.path); found != extraHeaders.end())
      for (const auto& [name, value] : found->second) response.set_header(name, value);
  }
  // A stop ends the wait early; the request is then still answered and recorded.
  if (delay.count() > 0) waitOrStop(delay);
  {
    std::lock_guard lock(mutex);
    --inFlight;
  }
  if (!route) {
    response.status = 404;
  } else if (route->kind == Kind::Validated) {
    answerValidated(request.path, *route, request, response);
  } else if (route->kind == Kind::Resumable) {
    // Ranges are answered by the routes that say so, not by the library.
    const_cast<httplib::Request&>(request).ranges.clear();
    answerResumable(request.path, *route, request, response);
  } else {
    // With the parsed ranges gone, a request with a Range header gets the route's ordinary answer,
    // not a part cut out by the library.
    const_cast<httplib::Request&>(request).ranges.clear();
    answer(*route, response);
  }
  // The status is recorded last, so during a delay a path can show one hit more than it has
  // statuses. Streamed bodies have not been sent yet at this point.
  std::lock_guard lock(mutex);
  statuses[request.path].push_back(response.status);
}

void TestServer::State::answerValidated(const std::string& path, const Route& route, const httplib::Request& request,
                                        httplib::Response& response) {
  // If-None-Match decides alone when it is present, and If-Modified-Since is then ignored. Both
  // are compared as text, so a later date does not match. The checks for an unset validator keep a
  // request without either header from matching a route that has no date.
  const bool same =
      request.has_header("If-None-Match")
          ? !route.etag.empty() && request.get_header_value("If-None-Match") == route.etag
          : !route.lastModified.empty() && request.get_header_value("If-Modified-Since") == route.lastModified;
  if (!route.etag.empty()) response.set_header("ETag", route.etag);
  if (!route.lastModified.empty()) response.set_header("Last-Modified", route.lastModified);
  // A 304 goes out with its validators but no body, and adds nothing to the bytes sent.
  if (same) {
    response.status = 304;
    return;
  }
  response.status = 200;
  response.set_content(route.text, "application/octet-stream");
  count(path, route.text.size());
}

void TestServer::State::answer(const Route& route, httplib::Response& response) {
  response.status = route.status;
  const std::string type = "text/html";
  // Not text, so that it goes out uncompressed, byte for byte as generated.
  const std::string binary = "application/octet-stream";
  switch (route.kind) {
    case Kind::Body:
      response.set_content(route.text, type);
      return;
    case Kind::UncompressedBody:
      response.set_content(route.text, binary);
      return;
    case Kind::Redirect:
      response.set_redirect(route.text, route.status);
      return;
    case Kind::Drop:
    case Kind::Stall: {
      const bool stall = route.kind == Kind::Stall;
      // Declares the full length but sends the prefix alone: with a 10-byte prefix and a declared
      // 100, the client gets 10 bytes and then either the end of the connection or silence until
      // the server stops. The prefix is captured by value because the route is gone once handle()
      // returns.
      response.set_content_provider(
          route.length, type, [this, prefix = route.text, stall](std::size_t, std::size_t, httplib::DataSink& sink) {
            if (!sink.write(prefix.data(), prefix.size())) return false;
            if (stall) waitOrStop(std::nullopt);
            return false;  // closes the connection short of its length
          });
      return;
    }
    case Kind::Endless:
      // Chunked, so no length is announced. The provider never reports an end; the stream breaks
      // off when the server stops or a write fails.
      response.set_chunked_content_provider(binary, [this](std::size_t offset, httplib::DataSink& sink) {
        return !isStopping() && writePattern(sink, offset, kChunk);
      });
      return;
    case Kind::Generated:
      // Here length is what remains of the body. For 150000 bytes the writes are 65536, 65536 and
      // 18928.
      response.set_content_provider(route.length, binary,
                                    [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      return !isStopping() && writePattern(sink, offset, length);
                                    });
      return;
    case Kind::Trickle:
      response.set_content_provider(route.length, binary,
                                    [this, piece = route.piece, pause = route.pause](
                                        std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      // The pause comes before the first piece as well: 250 bytes
                                      // in pieces of 100 take three pauses, for 100, 100 and 50
                                      // bytes. A piece above 64 KiB is cut to one chunk.
                                      return !waitOrStop(pause) && writePattern(sink, offset, std::min(length, piece));
                                    });
      return;
    case Kind::Resumable:  // answered by answerResumable
    case Kind::Validated:  // and by answerValidated
      return;
    case Kind::Raw:
      // This overload takes no length, so the provider has to announce the end itself with done(),
      // here once the offset reaches the body's size.
      response.set_content_provider(binary, [body = route.text](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= body.size()) {
          sink.done();
          return true;
        }
        return sink.write(body.data() + offset, std::min(body.size() - offset, kChunk));
      });
      return;
    case Kind::GeneratedChunked:
      response.set_chunked_content_provider(
          binary, [this, total = route.length](std::size_t offset, httplib::DataSink& sink) {
            // The end is tested before anything is written, so a total of 0 gives an empty body
            // that still finishes properly.
            if (offset >= total) {
              sink.done();
              return true;
            }
            return !isStopping() && writePattern(sink, offset, static_cast<std::size_t>(total - offset));
          });
      return;
  }
}

void TestServer::State::answerResumable(const std::string& path, const Route& route, const httplib::Request& request,
                                        httplib::Response& response) {
  const auto [how, first] = [&] {
    std::lock_guard lock(mutex);
    // handle() has already counted this request. It is compared with the hit number stored by
    // serveResumable(), so earlier requests to the same path do not use up the first answer.
    return std::pair(resumables[path].how, hits[path] == resumables[path].firstHit);
  }();
  const std::uint64_t length = route.length;
  std::uint64_t from = 0;
  const auto asked = rangeStart(request.get_header_value("Range"));
  const std::string ifRange = request.get_header_value("If-Range");
  // An ETag that starts with "W/" is weak, and HTTP does not let a weak one vouch for a byte
  // range.
  const bool strongETag = !how.etag.empty() && !how.etag.starts_with("W/");
  // Without If-Range the client sets no condition. With it, the value has to equal the strong ETag
  // or the date; otherwise the whole body goes out with 200.
  const bool sameFile = !request.has_header("If-Range") || (strongETag && ifRange == how.etag) ||
                        (!how.lastModified.empty() && ifRange == how.lastModified);
  // With a length of 1000 and a start of 400, the header reads "bytes 400-999/1000" and the body
  // has 600 bytes. The limit to length keeps the subtraction length - from from wrapping. Inside
  // this lambda, first is an offset and hides the flag of the same name.
  const auto part = [&](std::uint64_t first) {
    from = std::min(length, first);
    response.status = 206;
    response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(length - 1) + "/" +
                                             std::to_string(length));
  };
  if (!how.etag.empty()) response.set_header("ETag", how.etag);
  if (!how.lastModified.empty()) response.set_header("Last-Modified", how.lastModified);
  if (!how.contentEncoding.empty()) response.set_header("Content-Encoding", how.contentEncoding);
  // Tested before the cases below, so a refusing route answers 416 to whatever Range header comes,
  // even one that rangeStart() cannot read.
  if (request.has_header("Range") && how.refusesRanges) {
    response.status = 416;
    response.set_header("Content-Range", "bytes */" + std::to_string(length));
    return;
  }
  // An offsetError moves the start of the part, and header and body move together: asked for 400
  // with an error of 10, both begin at 410. A negative error works too, because the unsigned sum
  // wraps round to the smaller number.
  if (asked && how.honoursRanges && sameFile)
    part(*asked + static_cast<std::uint64_t>(how.offsetError));
  else if (!request.has_header("Range") && how.unaskedPartFrom >= 0)
    part(static_cast<std::uint64_t>(how.unaskedPartFrom));
  else
    response.status = 200;
  // Later requests get 0, meaning no break, so a client that resumes can finish.
  const std::uint64_t breakAfter = first ? how.breakAfter : 0;
  response.set_content_provider(
      length - from, "application/octet-stream",
      [this, path, from, breakAfter, stall = how.stallAtBreak](std::size_t offset, std::size_t size,
                                                               httplib::DataSink& sink) {
        std::size_t piece = std::min(size, kChunk);
        // breakAfter counts bytes of this answer, not of the whole file. With 100000, the first
        // call sends 65536 bytes and the second is cut to 34464 and breaks. A body that ends
        // before that point is sent whole.
        const bool breaking = breakAfter > 0 && offset + piece >= breakAfter;
        if (breaking) piece = breakAfter - offset;
        // The offset is relative to this answer, so from is added to find the place in the
        // pattern; a part from 400 starts at index 20.
        if (isStopping() || !sink.write(patternBuffer().data() + (from + offset) % kPatternPeriod, piece)) return false;
        // Counted before a stall begins, so a test can read the total while the connection hangs.
        count(path, piece);
        if (!breaking) return true;
        if (stall) waitOrStop(std::nullopt);
        return false;
      });
}

TestServer::TestServer() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  // One request per connection: an idle keep-alive connection would hold
  // the server's stop for seconds.
  s.server.set_keep_alive_max_count(1);
  auto handler = [&s](const httplib::Request& request, httplib::Response& response) { s.handle(request, response); };
  // Catches GET requests for all paths, so unknown ones are recorded as well before they get their
  // 404.
  s.server.Get(".*", handler);
  // Binding happens before the thread starts, so a failure throws here with no thread to clean up,
  // and the port is known when the constructor returns.
  const int port = s.server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("TestServer: cannot bind a port on 127.0.0.1");
  s.port = static_cast<std::uint16_t>(port);
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // stop() only stops a server that runs: wait for it so that an early
  // destruction cannot leave the thread listening.
  while (!s.server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  // Stalled and delayed handlers must be woken before the join: the server's thread ends only
  // after its workers do.
  state_->stopped.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::uint16_t TestServer::port() const { return state_->port; }

std::string TestServer::hostPort() const { return "127.0.0.1:" + std::to_string(state_->port); }

std::string TestServer::url(const std::string& path) const { return "http://" + hostPort() + path; }

void TestServer::serve(const std::string& path, std::string body, int status) {
  // Replaces any earlier route for the path; hits and other records carry on.
  state_->set(path, {Kind::Body, status, std::move(body), 0});
}

void TestServer::serveUncompressed(const std::string& path, std::string body) {
  state_->set(path, {Kind::UncompressedBody, 200, std::move(body), 0});
}

void TestServer::setDelay(const std::string& path, std::chrono::milliseconds delay) {
  std::lock_guard lock(state_->mutex);
  state_->delays[path] = delay;
}

void TestServer::redirect(const std::string& path, std::string location, int status) {
  state_->set(path, {Kind::Redirect, status, std::move(location), 0});
}

void TestServer::dropAfter(const std::string& path, std::string prefix, std::uint64_t declaredLength) {
  state_->set(path, {Kind::Drop, 200, std::move(prefix), declaredLength});
}

void TestServer::stallAfter(const std::string& path, std::string prefix, std::uint64_t declaredLength) {
  state_->set(path, {Kind::Stall, 200, std::move(prefix), declaredLength});
}

void TestServer::serveEndless(const std::string& path) { state_->set(path, {Kind::Endless, 200, {}, 0}); }

void TestServer::serveGenerated(const std::string& path, std::uint64_t length, bool withLength) {
  state_->set(path, {withLength ? Kind::Generated : Kind::GeneratedChunked, 200, {}, length});
}

void TestServer::serveRaw(const std::string& path, std::string body) {
  state_->set(path, {Kind::Raw, 200, std::move(body), 0});
}

void TestServer::addHeader(const std::string& path, const std::string& name, const std::string& value) {
  std::lock_guard lock(state_->mutex);
  // Headers is a multimap, so a second value under the same name is sent beside the first.
  state_->extraHeaders[path].emplace(name, value);
}

void TestServer::serveTrickle(const std::string& path, std::uint64_t length, std::size_t piece,
                              std::chrono::milliseconds pause) {
  // piece and pause are set by name because text and length come before them in the Route.
  Route route{Kind::Trickle, 200, {}, length};
  route.piece = piece;
  route.pause = pause;
  state_->set(path, std::move(route));
}

void TestServer::serveResumable(const std::string& path, std::uint64_t length, Resumable how) {
  {
    std::lock_guard lock(state_->mutex);
    // After two requests to the path this stores 3, so the next request counts as the first
    // answer. The settings are stored before the route, so a request that finds the new route also
    // finds them. The lock has to end with this block, because set() takes it again.
    state_->resumables[path] = {std::move(how), state_->hits[path] + 1};
  }
  state_->set(path, {Kind::Resumable, 200, {}, length});
}

std::vector<std::string> TestServer::ranges(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  // Looks up with find(), since operator[] would add an entry and cannot be used on a const map. A
  // path never requested gives an empty list; a request without the header gives an empty string.
  auto found = state_->ranges.find(path);
  return found == state_->ranges.end() ? std::vector<std::string>{} : found->second;
}

std::vector<std::string> TestServer::ifRanges(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  auto found = state_->ifRanges.find(path);
  return found == state_->ifRanges.end() ? std::vector<std::string>{} : found->second;
}

std::uint64_t TestServer::bytesSent(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  auto found = state_->sent.find(path);
  return found == state_->sent.end() ? 0 : found->second;
}

// Offset 100 is 5 into the second period and gives '%', five places after the space.
char TestServer::patternByte(std::uint64_t offset) { return static_cast<char>(' ' + offset % kPatternPeriod); }

bool TestServer::holdsGeneratedBody(const std::filesystem::path& path, std::uint64_t size) {
  std::ifstream in(path, std::ios::binary);
  std::uint64_t offset = 0;
  for (char c; in.get(c); ++offset)
    if (offset >= size || c != patternByte(offset)) return false;
  return offset == size;
}

void TestServer::serveValidated(const std::string& path, std::string body, std::string etag, std::string lastModified) {
  Route route;
  route.kind = Kind::Validated;
  route.text = std::move(body);
  route.etag = std::move(etag);
  route.lastModified = std::move(lastModified);
  state_->set(path, std::move(route));
}

std::vector<std::string> TestServer::requestHeaders(const std::string& path, const std::string& name) const {
  std::lock_guard lock(state_->mutex);
  std::vector<std::string> out;
  if (auto found = state_->requestHeaders.find(path); found != state_->requestHeaders.end())
    for (const httplib::Headers& headers : found->second) {
      // A request without the header still adds an empty string, so the positions match the order
      // of the requests.
      const auto header = headers.find(name);
      out.push_back(header == headers.end() ? std::string() : header->second);
    }
  return out;
}

std::vector<int> TestServer::statuses(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->statuses.find(path);
  return found == state_->statuses.end() ? std::vector<int>{} : found->second;
}

int TestServer::hits(const std::string& path) const {
  std::lock_guard lock(state_->mutex);
  auto found = state_->hits.find(path);
  return found == state_->hits.end() ? 0 : found->second;
}

int TestServer::peakInFlight() const {
  std::lock_guard lock(state_->mutex);
  return state_->peak;
}

}  // namespace zelvarin::test
