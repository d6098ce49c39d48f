#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace zelvarin {

class Disk;
class PageSource;
class Prompter;

// What a station lister works with: its pages, the shared state, the saved
// marks. A fetch failure is shown to the user here and reads as "". A fetch
// that was cancelled (the program is ending) reads as "" without a word.
class ListerContext {
 public:
  ListerContext(SharedState& state, PageSource& pages, Prompter& prompter, Disk& disk)
      : state_(state), pages_(pages), prompter_(prompter), disk_(disk) {}

  std::string fetchPage(const std::string& url);
  // True once a fetch came back cancelled.
  bool cancelled() const { return cancelled_; }

  SharedState& state() { return state_; }
  const Hosts& hosts() const { return state_.hosts; }
  EpisodeList& list(StationIndex k) { return state_.station(k); }

  // The saved mark ("*" or "") of a name part on station k: whether the
  // file the station saves that name part under is in the download folder.
  std::string savedMarkOn(StationIndex k, std::string_view namePart);

  std::string dateWithDay(std::string_view text) const;

 private:
  SharedState& state_;
  PageSource& pages_;
  Prompter& prompter_;
  Disk& disk_;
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
