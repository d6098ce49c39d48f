// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/entry.h"
#include "app/services.h"
#include "app/shared_state.h"

namespace zelvarin {

class Disk;
class PageSource;
class Prompter;

// What one station's lister works with: its own list, the pages it declared,
// the hosts. It appends the entries the lister finds, each with its saved
// mark and its save name part. A fetch failure is shown to the user here and
// reads as "". A fetch that was cancelled (the program is ending) reads as ""
// without a word.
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
  // The same page with where it came from; nothing after a failure, which
  // is told, or a cancel, or for an index beyond them.
  std::optional<Page> fetched(std::size_t i);
  // The address the lister declared as its i-th page.
  const std::string& pageUrl(std::size_t i) const { return pageUrls_.at(i); }
  std::size_t pageCount() const { return pageUrls_.size(); }
  // True once a fetch came back cancelled.
  bool cancelled() const { return cancelled_; }

  // Tells the user what failed, as a failed fetch is told.
  void tell(const std::string& text);
  // True once a failure was told.
  bool toldFailure() const { return toldFailure_; }
  // Notes that the station's feed answered from a new address for good; the
  // pass tells it (ListerEvents::feedMoved).
  void feedMoved(std::string address) { movedTo_ = std::move(address); }
  const std::string& movedTo() const { return movedTo_; }

  const Hosts& hosts() const { return state_.hosts; }
  StationIndex station() const { return station_; }
  const DayAbbreviations& dayAbbreviations() const { return state_.dayAbbrev; }
  EpisodeList& list() { return state_.station(station_); }

  // Appends an entry for `name`, a date or a name read from the page, with
  // its address in the next URL slot: saved when the station's file for that
  // name is in the download folder, its save name part by the station's
  // naming rule. Page text becomes an entry's text through entryTextOf, here
  // and in the two look-ups below. False when the URL slots are full.
  bool addEntry(std::string_view name, std::string url);
  // The same for a date shown with its day ("2013-03-01(Ve)", "error" when
  // it is no date); the date as read names the saved file.
  bool addDatedEntry(std::string_view date, std::string url);
  // An entry whose text and save name part the lister made itself (a
  // feed's, which tells repeats apart), saved when its file is in the
  // download folder.
  bool addNamedEntry(Entry entry, std::string url);

  // True when the first ten characters of an entry as the list shows it are
  // `date` (the duplicate test of the listers whose entries start with their
  // date; a shorter entry shows its saved mark among them).
  bool hasEntryDated(std::string_view date) const;
  // The first of the counted entries whose text is `name` (in a pass an
  // entry carries no mark but its saved one); -1 when none.
  int entryNamed(std::string_view name) const;

  // The counted entries' texts, each with the first index that shows it: for
  // a lister that looks many names up in a list that no longer changes.
  using EntryIndex = std::unordered_map<std::string, int>;
  EntryIndex entryIndex() const;
  // entryNamed through such an index.
  static int entryNamed(const EntryIndex& index, std::string_view name);

 private:
  bool append(std::string text, std::string url, std::string_view savedName);
  // Whether the station's file for that name part is in the download folder.
  bool isSavedAs(std::string_view namePart, std::string_view extension = ".mp3") const;

  SharedState& state_;
  PageSource& pages_;
  Prompter& prompter_;
  Disk& disk_;
  StationIndex station_;
  std::vector<std::string> pageUrls_;
  bool cancelled_ = false;
  bool toldFailure_ = false;
  std::string movedTo_;
};

// A station's lister: the pages it reads, in the order it reads them, so
// that a listing pass can ask for all of them at once; and the lister itself.
struct Lister {
  StationIndex station{};
  std::function<std::vector<std::string>(const Hosts&)> pages;
  void (*run)(ListerContext&) = nullptr;  // null: not built, or turned off: lists nothing
};

}  // namespace zelvarin
