#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace zelvarin {

class Disk;
class PageSource;
class Prompter;

// What one station's lister works with: its own list, the pages it declared,
// the hosts, the saved marks of its own save names. A fetch failure is shown
// to the user here and reads as "". A fetch that was cancelled (the program
// is ending) reads as "" without a word.
class ListerContext {
 public:
  ListerContext(SharedState& state, PageSource& pages, Prompter& prompter, Disk& disk, StationIndex station,
                std::vector<std::string> pageUrls)
      : state_(state),
        pages_(pages),
        prompter_(prompter),
        disk_(disk),
        station_(station),
        pageUrls_(std::move(pageUrls)) {}

  // The i-th of the pages the lister declared; "" for an index beyond them.
  std::string page(std::size_t i);
  std::size_t pageCount() const { return pageUrls_.size(); }
  // True once a fetch came back cancelled.
  bool cancelled() const { return cancelled_; }

  const Hosts& hosts() const { return state_.hosts; }
  EpisodeList& list() { return state_.station(station_); }

  // The saved mark ("*" or "") of a name part: whether the file the station
  // saves that name part under is in the download folder.
  std::string savedMark(std::string_view namePart);

  std::string dateWithDay(std::string_view text) const;

 private:
  SharedState& state_;
  PageSource& pages_;
  Prompter& prompter_;
  Disk& disk_;
  StationIndex station_;
  std::vector<std::string> pageUrls_;
  bool cancelled_ = false;
};

// A station's lister: the pages it reads, in the order it reads them, so
// that a listing pass can ask for all of them at once; and the lister itself.
struct Lister {
  StationIndex station = 0;
  std::vector<std::string> (*pages)(const Hosts&) = nullptr;
  void (*run)(ListerContext&) = nullptr;  // null: not built, lists nothing
};

}  // namespace zelvarin
