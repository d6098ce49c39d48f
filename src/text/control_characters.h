// SPDX-License-Identifier: GPL-3.0-or-later
// The characters that can hide or disguise the text around them when it is
// shown: one rule for the terminal, JSON, save names and the window.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelvarin {

// C0 (U+0000 to U+001F), DEL and C1 (U+0080 to U+009F): a terminal acts on
// them as commands.
constexpr bool isControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The bidirectional embeddings, overrides and isolates (U+202A to U+202E,
// U+2066 to U+2069): they reorder what follows them, so that
// "bidi\u202Egpj.exe" shows as "bidiexe.jpg".
constexpr bool isBidiControl(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// Either: the terminal shows each as a blank, --json escapes it, and a save
// name holds "_" in its place. The window draws the bidirectional ones as
// "_" (it shows the others as they are).
constexpr bool isControlOrBidi(char32_t c) { return isControlCharacter(c) || isBidiControl(c); }

// The UTF-8 sequence at `at` of `utf8` when it is a control or
// bidirectional character: its code point and its length in bytes. A length
// of 0 when it is another character or no valid sequence.
struct ControlAt {
  char32_t code = 0;
  std::size_t length = 0;
};
ControlAt controlOrBidiAt(std::string_view utf8, std::size_t at);

}  // namespace zelvarin
