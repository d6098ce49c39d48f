#include "app/paths.h"

#include <cmath>

#include "app/entry_marks.h"
#include "app/services.h"

namespace zelvarin {

std::string withBackslash(std::string_view folder) {
  std::string out(folder);
  if (out.empty() || out.back() != kSeparator) out += kSeparator;
  return out;
}

int fileFound(std::string_view path, std::string_view downloadFolder, Disk& disk) {
  if (path.find('.') == std::string_view::npos) return 0;
  std::string full = !path.empty() && path.front() == kSeparator ? std::string(path)
                                                                 : withBackslash(downloadFolder) + std::string(path);
  return disk.isFile(full) ? static_cast<int>(full.size()) : 0;
}

std::string savedMark(std::string_view path, std::string_view downloadFolder, Disk& disk) {
  return std::string(markText(fileFound(path, downloadFolder, disk) != 0 ? EntryMark::Saved : EntryMark::None));
}

namespace {
// Division rounded to the nearest whole number, a half to the even one.
std::uint64_t divideRoundingHalfEven(std::uint64_t value, std::uint64_t divisor) {
  const std::uint64_t quotient = value / divisor;
  const std::uint64_t rest = value % divisor;
  const std::uint64_t twice = rest * 2;
  if (twice > divisor || (twice == divisor && quotient % 2 == 1)) return quotient + 1;
  return quotient;
}

// Free kiloclusters (rounded) times the cluster size: the free space in
// KiB, as the megabyte figures are made from it. It stays far below 2^64
// for any real volume: even 2^64 bytes free gives 2^54 at most.
std::uint64_t freeKilobytes(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  return divideRoundingHalfEven(bytesAvailable / blockSize, 1024) * blockSize;
}
}  // namespace

std::int64_t megabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  if (blockSize == 0) return 0;
  return static_cast<std::int64_t>(divideRoundingHalfEven(freeKilobytes(bytesAvailable, blockSize), 1024));
}

double exactMegabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize) {
  if (blockSize == 0) return 0;
  return static_cast<double>(freeKilobytes(bytesAvailable, blockSize)) / 1024.0;
}

std::int64_t freeMegabytes(std::string_view downloadFolder, Disk& disk) {
  const auto space = disk.space(std::string(downloadFolder));
  return space ? megabytesFrom(space->bytesAvailable, space->blockSize) : 0;
}

std::string groupDigits(std::int64_t value, std::string_view groupSeparator) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += groupSeparator;
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string freeSpaceLabel(std::string_view downloadFolder, std::int64_t megabytes, std::string_view groupSeparator) {
  std::int64_t shown = megabytes;
  std::string_view unit = "MB";
  if (megabytes > 100000) {
    shown = static_cast<std::int64_t>(divideRoundingHalfEven(static_cast<std::uint64_t>(megabytes), 1024));
    unit = "GB";
  }
  std::string out(downloadFolder);
  out += "  (Free=";
  out += groupDigits(shown, groupSeparator);
  out += unit;
  out += ')';
  return out;
}

namespace {
// Length of the valid UTF-8 sequence that starts at `text[at]`, 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a cut sequence).
std::size_t validUtf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}
}  // namespace

std::string safeFileName(std::string_view name, std::size_t maxBytes) {
  std::string out;
  out.reserve(name.size());
  std::size_t kept = 0;  // bytes of whole characters that fit in maxBytes
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t length = validUtf8Length(name, at);
    const auto c = static_cast<unsigned char>(name[at]);
    if (length == 0 || c == kSeparator || c < 0x20 || c == 0x7F || c == '\\')
      out += '_';  // a byte that is no character, or one no file name may hold
    else if (c == '.' && !out.empty() && out.back() == '.')
      out += '_';  // never two dots in a row, so never ".."
    else
      out.append(name.substr(at, length));
    at += length == 0 ? 1 : length;
    if (out.size() <= maxBytes) kept = out.size();
  }
  out.resize(kept);
  if (out == ".") out = "_";
  return out;
}

std::string saveFileName(std::string_view prefix, std::string_view namePart) {
  constexpr std::string_view extension = ".mp3";
  constexpr std::size_t maxName = 255;
  const std::size_t room = maxName > prefix.size() + extension.size() ? maxName - prefix.size() - extension.size() : 0;
  std::string out(prefix);
  std::string name = safeFileName(namePart, room);
  // The joins must not make "..": a name part starting with "." after a
  // prefix ending in one, or ending in "." before the extension.
  if (!out.empty() && out.back() == '.' && !name.empty() && name.front() == '.') name.front() = '_';
  if (!name.empty() && name.back() == '.') name.back() = '_';
  out += name;
  out += extension;
  return out;
}

std::string savePath(std::string_view downloadFolder, std::string_view prefix, std::string_view namePart) {
  return withBackslash(downloadFolder) + saveFileName(prefix, namePart);
}

}  // namespace zelvarin
