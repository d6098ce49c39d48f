// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zelvarin::test {

// A real HTTP/1.1 server on 127.0.0.1 (a free port), for tests that need
// the network. It runs in its own threads from construction until its
// destruction; routes may be set and changed while it runs. A path without
// a route answers 404 with an empty body. Paths are matched exactly; a
// route whose path holds a query ("/p?a=1&b=2", keys in order) answers only
// that query, a route without one any query. Each connection carries one
// request. Pages go out as text/html (gzip-compressed when the client
// asks); generated bodies as application/octet-stream, uncompressed. Destroy the clients first: a
// client that stays connected without reading holds the stop for seconds.
//
//   TestServer server;
//   server.serve("/index.html", "<a href=\"x.mp3\">");
//   hosts.set(HostKey::PolaSite, server.hostPort());
class TestServer {
 public:
  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  std::uint16_t port() const;
  // "127.0.0.1:port", the form a HOSTS override takes.
  std::string hostPort() const;
  // "http://127.0.0.1:port" + path.
  std::string url(const std::string& path) const;

  // A body with Content-Length, under any status (error pages included).
  void serve(const std::string& path, std::string body, int status = 200);
  // A 200 with Content-Length that is never compressed: every client gets
  // the same bytes, whatever encodings it accepts.
  void serveUncompressed(const std::string& path, std::string body);
  // Waits this long before answering `path` (its route may be set before or
  // after). The wait ends early when the server stops.
  void setDelay(const std::string& path, std::chrono::milliseconds delay);
  // Answers with `status` and Location: `location` (a path or a full URL).
  void redirect(const std::string& path, std::string location, int status = 302);
  // Announces `declaredLength` bytes, sends `prefix` and closes the
  // connection.
  void dropAfter(const std::string& path, std::string prefix, std::uint64_t declaredLength);
  // Announces `declaredLength` bytes, sends `prefix` and then nothing more
  // until the server stops: a stalled transfer.
  void stallAfter(const std::string& path, std::string prefix, std::uint64_t declaredLength);
  // A chunked body of patternByte()s that never ends (while the client
  // reads and the server runs).
  void serveEndless(const std::string& path);
  // `length` bytes of patternByte()s, generated as they are sent; with
  // Content-Length, or chunked when `withLength` is false.
  void serveGenerated(const std::string& path, std::uint64_t length, bool withLength);

  // `body` as it stands after the headers, with no length and no framing of
  // the library's own; the connection closes after it. With
  // addHeader(path, "Transfer-Encoding", "chunked") it is a chunked body
  // framed by hand, however wrongly.
  void serveRaw(const std::string& path, std::string body);
  // Sends this header as well in every answer for `path`.
  void addHeader(const std::string& path, const std::string& name, const std::string& value);

  // `length` bytes of patternByte()s with Content-Length, `piece` bytes at a
  // time with `pause` before each: a slow but steady transfer.
  void serveTrickle(const std::string& path, std::uint64_t length, std::size_t piece, std::chrono::milliseconds pause);

  // How a resumable file answers. Its first answer (the first request after
  // serveResumable) may break off after
  // `breakAfter` body bytes (0: it does not): closing the connection, or
  // stalling until the server stops.
  struct Resumable {
    // Sent as ETag unless empty. An If-Range that names neither it (when
    // strong: a weak one never matches) nor `lastModified` gets the whole file.
    std::string etag = "\"v1\"";
    std::string lastModified = {};  // sent as Last-Modified unless empty
    bool honoursRanges = true;      // false: a 200 with the whole file whatever was asked
    std::int64_t offsetError = 0;   // a 206 that starts this many bytes after the asked offset
    bool refusesRanges = false;     // a 416 to every request with a Range
    // A 206 when no range was asked, of the part from this byte to the end
    // (-1: a 200 as usual).
    std::int64_t unaskedPartFrom = -1;
    std::uint64_t breakAfter = 0;
    bool stallAtBreak = false;
    std::string contentEncoding;  // sent as Content-Encoding when set (the bytes stay as they are)
  };
  // `length` bytes of patternByte()s with Content-Length and an ETag,
  // answering "Range: bytes=N-" with a 206 of the rest.
  void serveResumable(const std::string& path, std::uint64_t length, Resumable how);
  // The Range header of each request for `path`, in order ("" for none).
  std::vector<std::string> ranges(const std::string& path) const;
  // The If-Range header of each request for `path`, in order ("" for none).
  std::vector<std::string> ifRanges(const std::string& path) const;
  // Body bytes sent for `path` so far, over every answer.
  std::uint64_t bytesSent(const std::string& path) const;

  // The byte at `offset` of every generated body.
  static char patternByte(std::uint64_t offset);
  // True when the file holds exactly a generated body of `size` bytes.
  static bool holdsGeneratedBody(const std::filesystem::path& path, std::uint64_t size);

  // A feed that answers a conditional request: 304 with no body when the
  // request's If-None-Match is `etag`, or (without If-None-Match) its
  // If-Modified-Since is `lastModified` exactly; else a 200 of `body`
  // carrying both (each unless empty).
  void serveValidated(const std::string& path, std::string body, std::string etag, std::string lastModified);
  // The header `name` of each request for `path`, in order ("" for none).
  std::vector<std::string> requestHeaders(const std::string& path, const std::string& name) const;
  // The status of each answer for `path`, in order.
  std::vector<int> statuses(const std::string& path) const;

  // Requests received for `path` so far.
  int hits(const std::string& path) const;
  // The most requests that were being answered at one time (a delay counts
  // as answering).
  int peakInFlight() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace zelvarin::test
