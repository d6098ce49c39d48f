#pragma once

#include <string>
#include <string_view>

namespace zelvarin {

// The marks a station list's entry can end in. An entry is its display text
// followed, in normal use, by at most one mark; S on a saved entry queues it
// again and leaves two ("...*#").
enum class EntryMark : char {
  None = '\0',
  Saved = '*',        // the broadcast's file is in the download folder
  Queued = '#',       // the user put it in the download queue
  Downloading = '@',  // its download is under way
};

// The mark the entry ends in (its last character), None when it ends in none.
EntryMark markOf(std::string_view entry);

// The mark as the entry shows it: "*", "#", "@", or "" for None.
std::string_view markText(EntryMark mark);

// `text` followed by `mark`.
std::string withMark(std::string_view text, EntryMark mark);

// The entry without its last character when that is `mark`.
std::string_view withoutMark(std::string_view entry, EntryMark mark);

// The entry without every mark it ends in: the display text alone.
std::string_view withoutMarks(std::string_view entry);

// The entry marked saved: whatever marks it ended in, exactly one "*".
std::string markedSaved(std::string_view entry);

// The entry with the "*" among the marks it ends in taken out, the other
// marks kept in their order; unchanged when it ends in no "*".
std::string unmarkedSaved(std::string_view entry);

}  // namespace zelvarin
