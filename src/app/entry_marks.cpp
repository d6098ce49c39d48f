// The marks at the end of a station list's entry: reading and setting them.

#include "app/entry_marks.h"

#include <algorithm>

namespace zelvarin {

namespace {
// Keeps an entry's state as symbols at the end of its own string. Each EntryMark other than None
// has its symbol as its value, so casts convert between the two. Marks are read from the back
// until another character stops them, so display text must not itself end in a symbol.
bool isMark(char c) {
  return c == static_cast<char>(EntryMark::Saved) || c == static_cast<char>(EntryMark::Queued) ||
         c == static_cast<char>(EntryMark::Downloading);
}
}  // namespace

EntryMark markOf(std::string_view entry) {
  if (entry.empty() || !isMark(entry.back())) return EntryMark::None;
  return static_cast<EntryMark>(entry.back());
}

std::string_view markText(EntryMark mark) {
  switch (mark) {
    case EntryMark::Saved:
      return "*";
    case EntryMark::Queued:
      return "#";
    case EntryMark::Downloading:
      return "@";
    case EntryMark::None:
      break;
  }
  return {};
}

std::string withMark(std::string_view text, EntryMark mark) {
  std::string out(text);
  out += markText(mark);
  return out;
}

std::string_view withoutMark(std::string_view entry, EntryMark mark) {
  // Takes off one mark at most: "news##" without Queued is "news#". None is excluded because an
  // unmarked entry would match it and lose a character of text.
  if (mark != EntryMark::None && markOf(entry) == mark) entry.remove_suffix(1);
  return entry;
}

std::string_view withoutMarks(std::string_view entry) {
  while (markOf(entry) != EntryMark::None) entry.remove_suffix(1);
  return entry;
}

std::string markedSaved(std::string_view entry) { return withMark(withoutMarks(entry), EntryMark::Saved); }

std::string unmarkedSaved(std::string_view entry) {
  const std::string_view text = withoutMarks(entry);
  // Only the tail is searched, so a "*" within the text stays: "a*b*#" becomes "a*b#".
  std::string marks(entry.substr(text.size()));
  marks.erase(std::remove(marks.begin(), marks.end(), static_cast<char>(EntryMark::Saved)), marks.end());
  return std::string(text) + marks;
}

}  // namespace zelvarin
