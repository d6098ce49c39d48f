// Small text tools over the bytes of a page.

#include "app/text.h"

namespace zelvarin {

namespace {
// Changes A to Z and nothing else, whatever the locale, so the bytes of UTF-8 letters pass through
// and Ĉ does not equal ĉ in the comparisons built on this.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  // The size test comes first: with a suffix longer than the text the subtraction would wrap
  // around.
  return text.size() >= suffix.size() && equalsIgnoringCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

std::string trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Text that is empty or holds only spaces ends here; substr would throw for a start of npos.
  // Tabs and line breaks do not count as blanks.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::string_view leftChars(std::string_view text, std::size_t n) { return text.substr(0, n); }

std::string_view midChars(std::string_view text, std::size_t position, std::size_t n) {
  // Positions count from 1: midChars("abcdef", 3, 2) gives "cd". Position 0 must be refused, since
  // position - 1 would wrap.
  if (position == 0 || position > text.size()) return {};
  return text.substr(position - 1, n);
}

std::string_view rightChars(std::string_view text, std::size_t n) {
  return n >= text.size() ? text : text.substr(text.size() - n);
}

char lastChar(std::string_view text) { return text.empty() ? '\0' : text.back(); }

}  // namespace zelvarin
