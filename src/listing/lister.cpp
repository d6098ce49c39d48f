// What one station's lister works with during a listing pass.

#include "listing/lister.h"

#include "app/dates.h"
#include "app/save_names.h"
#include "app/saved_file.h"
#include "app/services.h"

namespace zelvarin {
namespace {

// The page source's clocks stand while a message of the pass is open.
class ClocksStopped {
 public:
  explicit ClocksStopped(PageSource& pages) : pages_(pages) { pages_.stopClocks(); }
  ~ClocksStopped() { pages_.restartClocks(); }
  ClocksStopped(const ClocksStopped&) = delete;
  ClocksStopped& operator=(const ClocksStopped&) = delete;

 private:
  PageSource& pages_;
};

}  // namespace

std::string ListerContext::page(std::size_t i) {
  if (i >= pageUrls_.size()) return {};
  FetchResult result = pages_.fetch(pageUrls_[i]);
  if (result.ok) return std::move(result.body);
  if (result.cancelled) {
    cancelled_ = true;
    return {};
  }
  const ClocksStopped whileShown(pages_);
  prompter_.message(result.error);
  return {};
}

std::string ListerContext::savedMark(std::string_view namePart) {
  const std::string& prefix = state_.stationPrefix.at(static_cast<std::size_t>(station_));
  return zelvarin::savedMark(savePath(state_.downloadFolder, prefix, namePart), state_.downloadFolder, disk_);
}

std::string ListerContext::dateWithDay(std::string_view text) const {
  return zelvarin::dateWithDay(text, state_.dayAbbrev);
}

}  // namespace zelvarin
