// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "catalog.h"

namespace zelvarin::demo {

// Whole numbers 0 to 9999 in Esperanto words: 2013 is "du mil dek tri".
std::string cardinalWords(int number);
// The day of a month as Esperanto says it: 25 is "dudek-kvina".
std::string ordinalWords(int number);

// What a broadcast's audio says: its station and its date, for example
// "Saluton, jen Radio Verda, la elsendo de la dudek-kvina de februaro du mil
// dek tri."
std::string spokenSentence(const Broadcast& broadcast);

}  // namespace zelvarin::demo
