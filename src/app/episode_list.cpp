// SPDX-License-Identifier: GPL-3.0-or-later
// One station's list of entries and their URL slots, kept in pairs.

#include "app/episode_list.h"

#include <utility>

namespace zelvarin {

// Holds entries beside a fixed number of URL slots. addEpisode fills the slot at count and records
// its number in the entry, which ties the two together. The listener, if set, is called after a
// change to the entries, so it finds the new state.
EpisodeList::EpisodeList(int urlSlots) : urls_(static_cast<std::size_t>(urlSlots > 0 ? urlSlots : 0)) {}

void EpisodeList::replace(int n, Entry entry) {
  if (n < 0 || n >= size()) return;
  // The URL slots are untouched, so the new entry must bring the right urlSlot itself.
  entries_[static_cast<std::size_t>(n)] = std::move(entry);
  notify(Change::Changed, n);
}

const std::string& EpisodeList::url(int i) const {
  // Static, so that the reference returned for a bad index stays valid.
  static const std::string none;
  if (i < 0 || i >= urlSlots()) return none;
  return urls_[static_cast<std::size_t>(i)];
}

bool EpisodeList::setUrl(int i, std::string url) {
  if (i < 0 || i >= urlSlots()) return false;
  urls_[static_cast<std::size_t>(i)] = std::move(url);
  return true;
}

bool EpisodeList::addEpisode(Entry entry, std::string url) {
  if (isFull()) return false;
  urls_[static_cast<std::size_t>(count)] = std::move(url);
  entry.urlSlot = count;
  entries_.push_back(std::move(entry));
  ++count;
  notify(Change::Appended, size() - 1);
  return true;
}

bool EpisodeList::hasUrl(const std::string& url) const {
  for (int i = 0; i < count && i < urlSlots(); ++i)
    if (urls_[static_cast<std::size_t>(i)] == url) return true;
  return false;
}

void EpisodeList::clear() {
  entries_.clear();
  // Only the texts go; the number of slots stays.
  for (auto& u : urls_) u.clear();
  count = 0;
  notify(Change::Cleared, -1);
}

void EpisodeList::notify(Change change, int index) const {
  if (listener_) listener_(change, index);
}

}  // namespace zelvarin
