// SPDX-License-Identifier: GPL-3.0-or-later
// A station list's entry: its marks, and how it is shown.

#include "app/entry.h"

#include <algorithm>

#include "text/text.h"

namespace zelvarin {

namespace {
// A symbol for each mark, in the order of Mark.
constexpr std::string_view kSymbols = "*#@";

char symbolOf(Mark mark) { return kSymbols[static_cast<std::size_t>(mark)]; }

bool isMarkSymbol(char c) { return kSymbols.find(c) != std::string_view::npos; }
}  // namespace

std::optional<Mark> Entry::lastMark() const {
  if (marks.empty()) return std::nullopt;
  return marks.back();
}

void Entry::unqueue() {
  if (endsIn(Mark::Queued)) marks.pop_back();
}

void Entry::unmarkSaved() { marks.erase(std::remove(marks.begin(), marks.end(), Mark::Saved), marks.end()); }

void Entry::trimBlanks() {
  if (marks.empty()) {
    text = zelvarin::trimBlanks(text);
    return;
  }
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
}

std::string shownText(const Entry& entry) {
  std::string out = entry.text;
  for (const Mark mark : entry.marks) out += symbolOf(mark);
  return out;
}

std::string entryTextOf(std::string_view pageText) {
  std::string out(pageText);
  for (auto c = out.rbegin(); c != out.rend() && isMarkSymbol(*c); ++c) *c = '_';
  return out;
}

}  // namespace zelvarin
