// SPDX-License-Identifier: GPL-3.0-or-later
// Kept feed answers: their file's text and the folder that holds them.

#include "feeds/feed_cache.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>

#include "feeds/kept_files.h"

namespace zelvarin {
namespace {

constexpr std::string_view kFirstLine = "zelvarin-feed 1\n";
// Writer and reader pair these names with their `values` by index, so the order must agree in all
// three places; changing it makes files already kept unreadable.
constexpr std::array<std::string_view, 4> kFieldNames = {"address", "final", "etag", "last-modified"};

// FNV-1a, 64 bits: a file name for any address, with no byte of it in the name.
std::string hashName(std::string_view address) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : address) {
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and the
    // same address would get another file name.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Filled from the last digit back, the lowest four bits first; small hashes keep their leading
  // zeros, so the name always has 16 digits.
  for (int i = 15; i >= 0; --i, hash >>= 4) out[static_cast<std::size_t>(i)] = kHex[hash & 0xF];
  return out + ".feed";
}

}  // namespace

std::string keptAnswerText(const KeptAnswer& answer) {
  const std::array<const std::string*, 4> values = {&answer.address, &answer.finalAddress, &answer.etag,
                                                    &answer.lastModified};
  std::string out(kFirstLine);
  // The reader ends a field at the first newline, so a value must not bring a raw one. The body
  // comes last and is copied as it is.
  for (std::size_t i = 0; i < kFieldNames.size(); ++i)
    out += std::string(kFieldNames[i]) + '\t' + escapedField(*values[i]) + '\n';
  return out + '\n' + answer.body;
}

std::optional<KeptAnswer> readKeptAnswer(std::string_view text) {
  if (!text.starts_with(kFirstLine)) return std::nullopt;
  text.remove_prefix(kFirstLine.size());
  KeptAnswer answer;
  const std::array<std::string*, 4> values = {&answer.address, &answer.finalAddress, &answer.etag,
                                              &answer.lastModified};
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    // The name is compared first, so the substr after it starts within the line. A line with the
    // name alone yields an empty piece, not a tab, and is refused.
    if (!line.starts_with(kFieldNames[i]) || line.substr(kFieldNames[i].size(), 1) != "\t") return std::nullopt;
    std::optional<std::string> value = unescapedField(line.substr(kFieldNames[i].size() + 1));
    if (!value) return std::nullopt;
    *values[i] = std::move(*value);
  }
  // The empty line is required even when the body after it is empty.
  if (!text.starts_with('\n') || answer.address.empty()) return std::nullopt;
  answer.body = std::string(text.substr(1));
  return answer;
}

FeedCache::FeedCache(std::string folder, const FeedSettings& feeds, OwnFileSteps steps)
    : folder_(std::move(folder)), feeds_(feeds), steps_(std::move(steps)) {}

bool FeedCache::keeps(std::string_view address) const {
  for (const StationFeed& feed : feeds_.stations)
    if (feed.kind == StationFeed::Kind::Feed && feed.address == address) return true;
  return false;
}

std::string FeedCache::pathFor(std::string_view address) const { return folder_ + "/" + hashName(address); }

std::optional<KeptAnswer> FeedCache::find(const std::string& address) const {
  const std::string path = pathFor(address);
  const int fd = openOwnFileIfThere(path, steps_);
  if (fd < 0) return std::nullopt;
  const Result<std::string> text = readWholeFile(fd, path);
  ::close(fd);
  std::optional<KeptAnswer> answer = text ? readKeptAnswer(*text) : std::nullopt;
  // Two addresses can hash to the same name, so the address stored in the file decides whose
  // answer it is.
  if (answer && answer->address == address) return answer;
  ::unlink(path.c_str());
  return std::nullopt;
}

void FeedCache::keep(const KeptAnswer& answer) const {
  const std::string path = pathFor(answer.address);
  // Without a validator the next request could not ask whether the feed has changed, so the body
  // would be of no use.
  if (answer.etag.empty() && answer.lastModified.empty()) {
    ::unlink(path.c_str());
    return;
  }
  std::error_code ec;
  // With ec given, a folder that cannot be created throws nothing here.
  std::filesystem::create_directories(folder_, ec);
  replaceFileWith(path, keptAnswerText(answer), steps_);
}

}  // namespace zelvarin
