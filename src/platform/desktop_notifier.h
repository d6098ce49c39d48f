// SPDX-License-Identifier: GPL-3.0-or-later
// A word to the desktop: one notification through the session bus.
#pragma once

#include <string>
#include <vector>

namespace zelvarin {

// "ZelVarin: N broadcasts saved" (one: "broadcast"), with one line for each
// of `saved` in the body, through org.freedesktop.Notifications on the
// session bus. Where there is no session bus, or no notification service on
// it, nothing is told: false then, and nothing else happens.
bool notifySaved(const std::vector<std::string>& saved);

// The summary and the body notifySaved sends: the body as plain text with
// "&", "<" and ">" written as entities, since a service may read it as
// markup.
std::string savedSummary(std::size_t count);
std::string savedBody(const std::vector<std::string>& saved);

}  // namespace zelvarin
