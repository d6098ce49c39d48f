#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace zelvarin {

// One station's list: the entry texts the window shows (marks included) and
// the fixed-size URL list beside them. Entry n pairs with URL n for the whole
// run: entries are only appended and changed in place.
class EpisodeList {
 public:
  enum class Change { Appended, TextChanged, Cleared };
  // (what happened, index of the entry concerned; -1 for Cleared)
  using Listener = std::function<void(Change, int)>;

  explicit EpisodeList(int urlSlots = 0);

  int urlSlots() const { return static_cast<int>(urls_.size()); }

  // Entries, as the station's list in the window holds them.
  int size() const { return static_cast<int>(texts_.size()); }
  bool empty() const { return texts_.empty(); }
  const std::string& text(int n) const { return texts_.at(static_cast<std::size_t>(n)); }
  void appendEntry(std::string text);
  void setText(int n, std::string text);
  const std::vector<std::string>& texts() const { return texts_; }

  // URL slots, as episodeUrls of the station. An index outside the slots
  // reads as empty and is not written.
  const std::string& url(int i) const;
  bool setUrl(int i, std::string url);

  // The lister's own count of stored URLs (episodeCount).
  int count = 0;

  // The common lister step: store the URL at `count`, append the entry and
  // count it. A full URL list adds nothing and returns false, so that list
  // and URLs stay paired.
  bool addEpisode(std::string text, std::string url);

  // True when `url` equals one of the URLs 0 .. count-1.
  bool hasUrl(const std::string& url) const;

  // Empties entries, URLs and count (a lister that starts its list again).
  void clear();

  void setListener(Listener listener) { listener_ = std::move(listener); }

 private:
  void notify(Change change, int index) const;

  std::vector<std::string> texts_;
  std::vector<std::string> urls_;
  Listener listener_;
};

}  // namespace zelvarin
