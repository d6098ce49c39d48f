// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken.h"

#include <array>
#include <string_view>

namespace zelvarin::demo {

namespace {

// Turns a broadcast into an Esperanto sentence by cutting its day and year into decimal digits and
// wording each place. A zero digit becomes an empty string, which the joining step drops, so
// callers never test for missing places. Both tables are indexed without bounds checks, so numbers
// must not be negative and months must run from 1 to 12.
constexpr std::array<std::string_view, 10> kDigits{"", "unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "naŭ"};
constexpr std::array<std::string_view, 12> kMonths{"januaro",   "februaro", "marto",    "aprilo",
                                                   "majo",      "junio",    "julio",    "aŭgusto",
                                                   "septembro", "oktobro",  "novembro", "decembro"};

// A digit times a unit word: "dek", "dudek", "ducent", "mil", "du mil".
// Hundreds and tens join the digit to the word; thousands stand apart.
std::string scaled(int digit, std::string_view unit, bool apart) {
  if (digit == 0) return {};
  // A one is left unsaid before its unit: 10 is "dek" and 1000 is "mil".
  if (digit == 1) return std::string(unit);
  return std::string(kDigits[static_cast<std::size_t>(digit)]) + (apart ? " " : "") + std::string(unit);
}

void append(std::string& words, const std::string& part, std::string_view joint) {
  if (part.empty()) return;
  if (!words.empty()) words += joint;
  words += part;
}

}  // namespace

std::string cardinalWords(int number) {
  // Every place of zero would come out empty, so it needs its own word.
  if (number == 0) return "nul";
  std::string words;
  append(words, scaled(number / 1000 % 10, "mil", true), " ");
  append(words, scaled(number / 100 % 10, "cent", false), " ");
  append(words, scaled(number / 10 % 10, "dek", false), " ");
  append(words, std::string(kDigits[static_cast<std::size_t>(number % 10)]), " ");
  return words;
}

std::string ordinalWords(int number) {
  std::string words = scaled(number / 10 % 10, "dek", false);
  // The hyphen appears only between two non-empty parts: 25 gives "dudek-kvina", but 20 gives
  // "dudeka".
  append(words, std::string(kDigits[static_cast<std::size_t>(number % 10)]), "-");
  return words + "a";
}

std::string spokenSentence(const Broadcast& broadcast) {
  const CalendarDate& date = broadcast.date;
  return "Saluton, jen " + std::string(demoStations()[static_cast<std::size_t>(broadcast.station)].name) +
         ", la elsendo de la " + ordinalWords(date.day) + " de " +
         std::string(kMonths[static_cast<std::size_t>(date.month - 1)]) + " " + cardinalWords(date.year) + ".";
}

}  // namespace zelvarin::demo
