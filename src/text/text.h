// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// Small text tools over the bytes of a page: every search the program makes
// is over ASCII, one byte one character.

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix);
// ASCII letters in lower case, every other byte as it stands.
std::string lowerAscii(std::string_view text);

// Leading and trailing blanks (spaces) removed, as the program trims entries.
std::string trimBlanks(std::string_view text);

// The first n characters; the whole text when it is shorter.
std::string_view leftChars(std::string_view text, std::size_t n);
// `n` characters of `text` from `position`, counting from 1, fewer where the
// text ends sooner (empty when it starts after the end, or at position 0).
std::string_view midChars(std::string_view text, std::size_t position, std::size_t n);
// The last n characters; the whole text when it is shorter.
std::string_view rightChars(std::string_view text, std::size_t n);

// An ASCII digit, 0 to 9.
constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The last character, or 0 for the empty text.
char lastChar(std::string_view text);

// Length of the valid UTF-8 sequence that starts at `text[at]`, 0 when the
// byte there starts none (a stray continuation byte, an overlong form, a
// surrogate, a code point past U+10FFFF or a cut sequence).
std::size_t validUtf8Length(std::string_view text, std::size_t at);

}  // namespace zelvarin
