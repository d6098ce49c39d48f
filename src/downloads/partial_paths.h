// SPDX-License-Identifier: GPL-3.0-or-later
// Where the partial file and the resume record of a download's target lie.
#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// A download is written to a partial file beside its target and renamed
// over the target only when it is whole, so a file under a save name is
// always a complete broadcast. Each target has one partial file, and one
// resume record beside it: the target's name + ".zelvarin-part" and
// + ".zelvarin-resume" (a long name shortened before its extension so that
// both fit), so the next run finds them again.
std::string partialPathFor(const std::string& target);
std::string resumeRecordPathFor(const std::string& target);

// The target's file name that a partial file's or a resume record's file
// name belongs to; empty for any other name.
std::string_view targetNameOf(std::string_view name);

}  // namespace zelvarin
