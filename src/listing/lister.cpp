// SPDX-License-Identifier: GPL-3.0-or-later
// What one station's lister works with during a listing pass.

#include "listing/lister.h"

#include <algorithm>

#include "app/save_names.h"
#include "app/services.h"
#include "saved_files/saved_file.h"
#include "text/dates.h"
#include "text/text.h"

namespace zelvarin {
namespace {

// The page source's clocks stand while a message of the pass is open.
class ClocksStopped {
 public:
  // The guard spans one scope: the destructor restarts the clocks however the scope is left, an
  // exception from the message included.
  explicit ClocksStopped(PageSource& pages) : pages_(pages) { pages_.stopClocks(); }
  ~ClocksStopped() { pages_.restartClocks(); }
  // A copy would restart the clocks a second time, perhaps while the message is still open.
  ClocksStopped(const ClocksStopped&) = delete;
  ClocksStopped& operator=(const ClocksStopped&) = delete;

 private:
  PageSource& pages_;
};

}  // namespace

std::string ListerContext::page(std::size_t i) {
  std::optional<Page> result = fetched(i);
  return result ? std::move(result->body) : std::string();
}

// An index past the end returns nothing and sets neither flag; a cancel sets only cancelled_, and
// another failure goes through tell, which sets toldFailure_.
std::optional<Page> ListerContext::fetched(std::size_t i) {
  if (i >= pageUrls_.size()) return std::nullopt;
  Result<Page> result = pages_.fetch(pageUrls_[i]);
  if (result) return std::move(result).value();
  if (pages_.cancelled())
    cancelled_ = true;
  else
    tell(result.error());
  return std::nullopt;
}

void ListerContext::tell(const std::string& text) {
  toldFailure_ = true;
  const ClocksStopped whileShown(pages_);
  prompter_.message(text);
}

bool ListerContext::addEntry(std::string_view name, std::string url) {
  const std::string text = entryTextOf(name);
  // The text is copied into the first argument, not moved: the third is a view of the same string,
  // and append reads it after taking the first.
  return append(text, std::move(url), text);
}

bool ListerContext::addDatedEntry(std::string_view date, std::string url) {
  return append(entryTextOf(zelvarin::dateWithDay(date, state_.dayAbbrev)), std::move(url), date);
}

bool ListerContext::addNamedEntry(Entry entry, std::string url) {
  if (list().isFull()) return false;  // as in append: the disk is not asked
  // Marks the lister brought along are dropped, so only the disk decides whether the entry starts
  // as saved.
  entry.marks.clear();
  if (isSavedAs(entry.namePart, entry.extension)) entry.marks.push_back(Mark::Saved);
  return list().addEpisode(std::move(entry), std::move(url));
}

bool ListerContext::append(std::string text, std::string url, std::string_view savedName) {
  // A full URL list takes nothing, so the disk is not asked about an entry
  // that could never be listed.
  if (list().isFull()) return false;
  Entry entry;
  entry.text = std::move(text);
  if (isSavedAs(savedName)) entry.marks.push_back(Mark::Saved);
  entry.namePart = namePartFor(station_, entry);
  return list().addEpisode(std::move(entry), std::move(url));
}

bool ListerContext::isSavedAs(std::string_view namePart, std::string_view extension) const {
  const std::string& prefix = state_.stationPrefix.at(static_cast<std::size_t>(station_));
  // A station without a naming rule never counts as saved, and the && spares the disk the
  // question.
  return stationInfo(station_).naming != NamingRule::None &&
         isSavedFile(savePath(state_.downloadFolder, prefix, namePart, extension), state_.downloadFolder, disk_);
}

bool ListerContext::hasEntryDated(std::string_view date) const {
  const std::string text = entryTextOf(date);
  const auto& entries = state_.station(station_).entries();
  // An entry shown as "2013-03-01(Ve)" is cut to "2013-03-01" and so matches that date.
  return std::any_of(entries.begin(), entries.end(),
                     [&text](const Entry& entry) { return leftChars(shownText(entry), 10) == text; });
}

int ListerContext::entryNamed(std::string_view name) const {
  const std::string text = entryTextOf(name);
  const EpisodeList& list = state_.station(station_);
  // Both bounds are needed: count limits the search to the counted entries, size keeps the index
  // inside the list should count be larger.
  for (int i = 0; i < list.count && i < list.size(); ++i)
    if (list.entry(i).text == text) return i;
  return -1;
}

ListerContext::EntryIndex ListerContext::entryIndex() const {
  EntryIndex index;
  const EpisodeList& list = state_.station(station_);
  // emplace leaves a key that is already there alone: texts A, B, A give A the index 0, the same
  // answer as entryNamed's forward search.
  for (int i = 0; i < list.count && i < list.size(); ++i) index.emplace(list.entry(i).text, i);
  return index;
}

int ListerContext::entryNamed(const EntryIndex& index, std::string_view name) {
  const auto found = index.find(entryTextOf(name));
  return found == index.end() ? -1 : found->second;
}

}  // namespace zelvarin
