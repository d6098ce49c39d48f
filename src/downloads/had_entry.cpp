// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/had_entry.h"

#include "app/had_items.h"

namespace zelvarin {

void recordHadEntry(AppContext& app, StationIndex k, const Entry& entry) {
  // An entry without a feed item has no id to record.
  if (!app.had || !entry.feed) return;
  // A failure here is only told; the download still ends Saved.
  if (const Result<> recorded = app.had->recordHad(k, {entry.feed->id}); !recorded)
    app.prompter.message(recorded.error());
}

}  // namespace zelvarin
