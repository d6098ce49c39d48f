// SPDX-License-Identifier: GPL-3.0-or-later
// One station's list: its entries and the fixed-size list of URL slots
// beside them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/entry.h"

namespace zelvarin {

// Entries are only appended and changed in place, and each keeps the URL
// slot it was appended with, so an entry and its address stay paired for the
// whole run.
class EpisodeList {
 public:
  enum class Change { Appended, Changed, Cleared };
  // (what happened, index of the entry concerned; -1 for Cleared)
  using Listener = std::function<void(Change, int)>;

  explicit EpisodeList(int urlSlots = 0);

  int urlSlots() const { return static_cast<int>(urls_.size()); }

  // Entries, as the station's list in the window shows them.
  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  const Entry& entry(int n) const { return entries_.at(static_cast<std::size_t>(n)); }
  const std::vector<Entry>& entries() const { return entries_; }
  // Entry n becomes `entry` (its marks or its trimmed text changed); nothing
  // for n outside the list.
  void replace(int n, Entry entry);

  // URL slots, as episodeUrls of the station. An index outside the slots
  // reads as empty and is not written.
  const std::string& url(int i) const;
  bool setUrl(int i, std::string url);
  // The address of entry n: its URL slot's.
  const std::string& urlOf(int n) const { return url(entry(n).urlSlot); }

  // The lister's own count of stored URLs (episodeCount).
  int count = 0;

  // The common lister step: store the URL at `count`, append the entry with
  // that URL slot and count it. A full URL list adds nothing and returns
  // false, so that list and URLs stay paired.
  bool addEpisode(Entry entry, std::string url);
  // True when addEpisode would add nothing.
  bool isFull() const { return count < 0 || count >= urlSlots(); }

  // True when `url` equals one of the URLs 0 .. count-1.
  bool hasUrl(const std::string& url) const;

  // Empties entries, URLs and count (a lister that starts its list again).
  void clear();

  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void notify(Change change, int index) const;

  std::vector<Entry> entries_;
  std::vector<std::string> urls_;
  Listener listener_;
};

}  // namespace zelvarin
