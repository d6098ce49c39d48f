// SPDX-License-Identifier: GPL-3.0-or-later
#include "feeds/feed_entries.h"

#include <initializer_list>
#include <set>

#include "app/entry.h"
#include "app/save_names.h"
#include "text/safe_file_name.h"
#include "text/text.h"
#include "text/web_address.h"

namespace zelvarin {
namespace {

// The value of one hex digit, or -1 for any other character, which the caller takes as "no escape
// here".
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent escapes decoded, save those of bytes no shown name holds ("/"
// and "\", which would read as folders, and control characters); the
// escapes of a name whose decoded bytes are no UTF-8 text, or hold a C1
// control character, are decoded only where they give printable ASCII.
std::string decodedName(std::string_view text) {
  // With `beyondAscii` false, escapes from 0x7F up stay as written.
  const auto decode = [text](bool beyondAscii) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // An escape needs two characters after its "%", so a "%4" at the end is copied as it stands.
      // `low` is looked at only when `high` is a digit, and a negative `low` rules out `byte`.
      const int high = text[i] == '%' && i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
      const int low = high >= 0 ? hexValue(text[i + 2]) : -1;
      const int byte = high * 16 + low;
      // "%41" gives 4 * 16 + 1 = 65, an "A". "%2F" gives 47, the slash, and stays: only its "%" is
      // copied here, and the next two passes copy the digits.
      if (low >= 0 && byte >= 0x20 && byte != 0x7F && byte != '/' && byte != '\\' && (beyondAscii || byte < 0x7F)) {
        out += static_cast<char>(byte);
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  };
  // Decoded in full first, because only the joined bytes show whether they are UTF-8. "caf%C3%A9"
  // passes; "caf%E9%20x" does not, and the second decoding gives "caf%E9 x".
  std::string out = decode(true);
  for (std::size_t at = 0; at < out.size();) {
    // The C1 controls, U+0080 to U+009F, are the byte 0xC2 followed by 0x80 to 0x9F. A length of 0
    // has to leave the loop, as `at` would no longer move.
    const std::size_t length = validUtf8Length(out, at);
    const bool c1 =
        length == 2 && static_cast<unsigned char>(out[at]) == 0xC2 && static_cast<unsigned char>(out[at + 1]) <= 0x9F;
    if (length == 0 || c1) return decode(false);
    at += length;
  }
  return out;
}

// Only the last dot counts, so "a.b.mp3" gives "a.b". A name whose only dot comes first, such as
// ".mp3", is kept whole rather than left empty.
std::string_view withoutExtension(std::string_view fileName) {
  const auto dot = fileName.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

// The last segment of the address's path that is not empty; its host when
// there is none.
std::string_view lastSegment(std::string_view address) {
  // Relies on the address holding "://". The query and fragment are cut before slashes are looked
  // for, as they may hold some: "/a/b/?x=c/d" becomes "/a/b/", then "/a/b", and gives "b".
  std::string_view rest = address.substr(address.find("://") + 3);
  rest = rest.substr(0, rest.find_first_of("?#"));
  const auto slash = rest.find('/');
  const std::string_view host = rest.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  const std::string_view segment = path.substr(path.rfind('/') + 1);
  return segment.empty() ? host : segment;
}

// The text and name part an item has before any repeat is told apart.
FeedEntry plainEntry(const FeedItem& item, const FeedNaming& naming) {
  FeedEntry entry;
  entry.url = item.enclosure;
  entry.extension = savedExtensionOf(item.enclosure, item.type);
  const std::string fileName = shownFileName(item.enclosure);
  // The name part stays empty, which `feedEntries` takes to mean that there is no save name to
  // keep apart.
  if (naming.rule == NamingRule::None) {
    entry.text = entryTextOf(fileName);
    return entry;
  }
  // A date station's item without a date falls through to the naming by file name below.
  if (naming.rule == NamingRule::Date && item.date) {
    entry.namePart = formatDate(*item.date);
    // The day goes into the text alone; the name part keeps the bare date.
    entry.text = naming.withDay && naming.days ? dateWithDay(entry.namePart, *naming.days) : entry.namePart;
    return entry;
  }
  std::string name = trimBlanks(withoutExtension(fileName));
  entry.text = entryTextOf(name.empty() ? fileName : name);
  entry.namePart = entry.text;
  return entry;
}

// The extension an address's file name ends in, lower case; "" for none.
std::string pathExtension(std::string_view address) {
  const std::string_view name = addressFileName(address);
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : lowerAscii(name.substr(dot));
}

}  // namespace

std::string_view savedExtensionOf(std::string_view address, std::string_view type) {
  struct Kind {
    std::string_view extension;
    std::initializer_list<std::string_view> paths, types;
  };
  static const Kind kinds[] = {
      {".mp3", {".mp3"}, {"audio/mpeg", "audio/mp3", "audio/mpeg3", "audio/x-mp3", "audio/x-mpeg"}},
      {".opus", {".opus"}, {"audio/opus", "audio/ogg; codecs=opus", "audio/ogg;codecs=opus"}},
      {".ogg", {".ogg", ".oga"}, {"audio/ogg", "audio/vorbis", "audio/x-vorbis+ogg", "application/ogg"}},
      {".m4a",
       {".m4a", ".m4b", ".mp4", ".aac"},
       {"audio/mp4", "audio/x-m4a", "audio/m4a", "audio/aac", "audio/aacp", "audio/x-aac"}},
  };
  const std::string path = pathExtension(address);
  // The path outweighs the type: a path ending in ".oga" gives ".ogg" even when the feed writes
  // "audio/mpeg".
  for (const Kind& kind : kinds)
    for (const std::string_view known : kind.paths)
      if (path == known) return kind.extension;
  // The type is compared whole, parameters included, which is how "audio/ogg; codecs=opus" gives
  // ".opus" and plain "audio/ogg" gives ".ogg".
  const std::string written = lowerAscii(trimBlanks(type));
  for (const Kind& kind : kinds)
    for (const std::string_view known : kind.types)
      if (written == known) return kind.extension;
  return ".mp3";
}

std::string shownFileName(std::string_view address) {
  const std::string_view raw = lastSegment(address);
  std::string shown = trimBlanks(decodedName(raw));
  // A segment that decodes to blanks alone, such as "%20", is shown as written, so that the list
  // has something to show.
  return shown.empty() ? std::string(raw) : shown;
}

std::vector<FeedEntry> feedEntries(const std::vector<FeedItem>& items, const FeedNaming& naming) {
  // Room for the name part in a save name, less what " (511)" takes.
  constexpr std::size_t kMaxFileName = 255, kRepeatSuffix = 8;

  std::vector<FeedEntry> out;
  // Kept apart because two different texts can still come to one file name once `safeFileName` has
  // worked on them.
  std::set<std::string> texts, files;
  for (const FeedItem& item : items) {
    FeedEntry entry = plainEntry(item, naming);
    const std::size_t used = naming.prefix.size() + entry.extension.size() + kRepeatSuffix;
    // Both are unsigned, so a long prefix would wrap round without the test. A prefix of 10 bytes
    // with ".mp3" uses 10 + 4 + 8 = 22 and leaves 233.
    const std::size_t room = kMaxFileName > used ? kMaxFileName - used : 0;
    // Fitted to the room before any suffix is added, so the number that tells repeats apart is not
    // cut off.
    const std::string base = entry.namePart.empty() ? std::string() : safeFileName(entry.namePart, room);
    // Text and file name share one number, and either being taken moves both on. After "news.mp3",
    // a "news.ogg" becomes "news (2)" although its file name is free. Items named "news (2)",
    // "news" and "news" end as "news (2)", "news" and "news (3)".
    for (int n = 1;; ++n) {
      const std::string suffix = n == 1 ? std::string() : " (" + std::to_string(n) + ")";
      std::string text = entry.text + suffix;
      std::string namePart = base.empty() ? std::string() : base + suffix;
      const std::string file =
          namePart.empty() ? std::string() : saveFileName(naming.prefix, namePart, entry.extension);
      if (texts.count(text) || (!file.empty() && files.count(file))) continue;
      texts.insert(text);
      if (!file.empty()) files.insert(file);
      entry.text = std::move(text);
      entry.namePart = std::move(namePart);
      break;
    }
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace zelvarin
