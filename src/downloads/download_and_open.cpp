#include "downloads/download_and_open.h"

#include <cstdint>
#include <filesystem>

#include "app/entry_marks.h"
#include "app/text.h"
#include "downloads/broadcast_address.h"
#include "downloads/open_on_desktop.h"
#include "downloads/partial_file.h"
#include "downloads/resumable_transfer.h"

namespace zelvarin {

namespace {
constexpr std::uintmax_t kMinimumKilobytes = 50;
// " konservanta．．．" ("saving", three full-width full stops), painted in the
// status line the moment the transfer ends.
constexpr std::string_view kWriting = " konservanta\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8E";

// A broadcast is longer than any error page: at least 50 KB, rounded up.
bool plausibleBroadcast(std::uintmax_t bytes) { return (bytes + 1023) / 1024 >= kMinimumKilobytes; }

std::string folderOf(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : full).parent_path().string();
}

// A whole body holds as many bytes as the server announced.
std::string wholeFileProblem(const PartialFile& partial, std::int64_t size, const std::string& url) {
  const std::int64_t total = partial.announcedTotal();
  if (total < 0 || size == total) return {};
  return "La elsendo havas " + std::to_string(size) + " bajtojn anstataux la anoncitaj " + std::to_string(total) +
         ": " + url;
}

std::string busy(const std::string& target) { return "La elsendo jam elsxutigxas: " + target; }
}  // namespace

void setListEntry(SharedState& state, StationIndex k, int n, std::string text) {
  if (k < 0 || k >= kStationCount) return;
  state.station(k).setText(n, std::move(text));
}

DownloadResult downloadAndOpen(AppContext& app, MainView& view, const std::string& url, const std::string& targetPath,
                               StationIndex k, int n, AfterSaving after) {
  SharedState& state = app.state;
  if (k < 0 || k >= kStationCount || n < 0 || n >= state.station(k).size()) return DownloadResult::Failed;

  state.downloadState = DownloadState::Preparing;
  view.setUrlText(url);
  const std::string entry(withoutMark(trimBlanks(state.station(k).text(n)), EntryMark::Queued));
  setListEntry(state, k, n, withMark(entry, EntryMark::Downloading));

  state.downloadState = DownloadState::Transferring;
  view.setStatusText("elsxutanta...");
  // A busy bar from the start: a server may take long to answer at all.
  view.showProgress(0, -1);

  // Every way out leaves the entry unmarked and the label empty; the
  // partial file is kept only when a later try can resume it.
  const auto giveUp = [&](const std::string& message, DownloadResult result) {
    view.setBusyPointer(false);
    if (!message.empty()) app.prompter.message(message);
    view.setStatusText("");
    setListEntry(state, k, n, entry);
    state.downloadState = DownloadState::Idle;
    return result;
  };
  if (!isDownloadAddress(url)) {
    view.hideProgress();
    return giveUp("Ne elsxutas \"" + url + "\": nur adresoj http kaj https elsxutigxas.", DownloadResult::Failed);
  }
  PartialFile::Opened how = PartialFile::Opened::Held;
  const std::unique_ptr<PartialFile> partial = PartialFile::open(targetPath, url, how);
  if (!partial) {
    view.hideProgress();
    if (how == PartialFile::Opened::Busy) return giveUp(busy(targetPath), DownloadResult::Failed);
    return giveUp({}, DownloadResult::NotWritten);
  }
  const TransferOutcome outcome = transferInto(app, view, url, *partial, folderOf(targetPath), kDownloadIdleSeconds);
  view.hideProgress();
  switch (outcome.status) {
    case TransferOutcome::Status::Done:
      break;
    case TransferOutcome::Status::Failed:
      return giveUp(outcome.error, DownloadResult::Failed);
    case TransferOutcome::Status::Cancelled:
      return giveUp({}, DownloadResult::Cancelled);
  }

  view.setStatusText(std::string(kWriting));
  view.setBusyPointer(false);
  view.setStatusText("");
  view.showFreeSpace();
  // The file on disk is what counts, not what was handed to it.
  const std::int64_t size = partial->sizeOnDisk();
  if (size < 0 || !plausibleBroadcast(static_cast<std::uintmax_t>(size))) {
    partial->remove();
    return giveUp("eraro ", DownloadResult::Failed);
  }
  if (std::string problem = wholeFileProblem(*partial, size, url); !problem.empty()) {
    partial->remove();
    return giveUp(problem, DownloadResult::Failed);
  }
  if (const Result moved = partial->moveTo(targetPath); !moved)
    return giveUp("Ne povas konservi " + targetPath + ": " + moved.error(), DownloadResult::Failed);

  setListEntry(state, k, n, targetPath == kTempFileName ? entry : markedSaved(entry));
  state.downloadState = DownloadState::Idle;
  if (after == AfterSaving::Open) openSavedFile(app, view, targetPath);
  return DownloadResult::Saved;
}

}  // namespace zelvarin
