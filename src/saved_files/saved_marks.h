// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zelvarin {

class Disk;
struct SharedState;

// The stations whose marks follow their files (marksFollowFiles) keep their
// saved marks in line with the saved files; the entries of the others keep the
// marks their lister or a download gave them.

// Sets (`add`) or takes off the saved mark of the entry that belongs to a
// saved file name, bare or with its folder: in the station whose prefix
// starts the name, the first entry whose own save name is that name. An
// entry already saved keeps its marks as they are; one that was not gets
// "saved" after its other marks, so a queued entry stays queued. Taking it
// off takes every "saved" off and keeps the others. An entry being
// downloaded is left to its download. The caller says whether the file is in
// the download folder.
void markSaved(SharedState& state, std::string_view fileName, bool add);

// Re-checks every entry of those stations against the download folder:
// saved exactly when the entry's own save file is there.
void refreshSavedMarks(SharedState& state, Disk& disk);

}  // namespace zelvarin
