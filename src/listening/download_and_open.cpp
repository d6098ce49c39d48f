/*
 * Downloads one broadcast and puts it in place only once it has arrived and is large enough.
 * downloadAndOpen marks the list entry, lets transferTo fetch into a partial file, then checks the
 * size and renames that file to the target. A failure or cancel after the start runs through one
 * clean-up that puts the entry, the status text and the shared download state back. That state
 * goes from Preparing through Transferring to Idle.
 */
#include "listening/download_and_open.h"

#include <cstdint>
#include <filesystem>

#include "app/entry_marks.h"
#include "app/text.h"
#include "listening/broadcast_address.h"
#include "listening/open_on_desktop.h"
#include "listening/partial_files.h"

namespace zelvarin {

namespace {
constexpr int kIdleTimeoutSeconds = 600;
// Compared after rounding up: 50177 bytes count as 50 KB and pass, 50176 bytes are 49 KB and do
// not.
constexpr std::uintmax_t kMinimumKilobytes = 50;
constexpr std::string_view kTempFile = "temp.mp3";
constexpr std::string_view kWriting = " konservanta\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8E";

// A broadcast is longer than any error page: at least 50 KB, rounded up.
bool plausibleBroadcast(std::uintmax_t bytes) { return (bytes + 1023) / 1024 >= kMinimumKilobytes; }

// Made absolute first, since a bare "temp.mp3" has an empty parent path, which names no folder to
// ask for free space.
std::string folderOf(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : full).parent_path().string();
}

// Empty when the folder's volume has room for `length` bytes (or its room
// is unknown), else what is wrong.
std::string roomFor(Disk& disk, const std::string& folder, std::int64_t length) {
  const auto space = disk.space(folder);
  // A negative length means unknown and must be tested before the cast, which would make it
  // enormous.
  if (!space || length < 0 || space->bytesAvailable >= static_cast<std::uint64_t>(length)) return {};
  return "Ne suficxas loko en " + folder + ": la elsendo havas " + std::to_string(length) +
         " bajtojn, libera estas nur " + std::to_string(space->bytesAvailable) + ".";
}

TransferOutcome transferTo(AppContext& app, MainView& view, const std::string& url, const std::string& partial,
                           const std::string& folder) {
  if (!isDownloadAddress(url))
    return {TransferOutcome::Status::Failed, "Ne elsxutas \"" + url + "\": nur adresoj http kaj https elsxutigxas.", 0};
  TransferRequest request;
  request.url = url;
  request.path = partial;
  request.idleTimeoutSeconds = kIdleTimeoutSeconds;
  // Both callbacks hold references to the caller's objects, so the request must not outlive this
  // call.
  request.progress = [&view](std::int64_t received, std::int64_t total) { view.showProgress(received, total); };
  request.lengthCheck = [&app, &folder](std::int64_t length) { return roomFor(app.disk, folder, length); };
  return app.transfer.download(request);
}
}  // namespace

void setListEntry(SharedState& state, StationIndex k, int n, std::string text) {
  if (k < 0 || k >= kStationCount) return;
  state.station(k).setText(n, std::move(text));
}

DownloadResult downloadAndOpen(AppContext& app, MainView& view, const std::string& url, const std::string& targetPath,
                               StationIndex k, int n, AfterSaving after) {
  SharedState& state = app.state;
  // Returns before anything is touched, so a bad index changes neither state nor view and shows no
  // message.
  if (k < 0 || k >= kStationCount || n < 0 || n >= state.station(k).size()) return DownloadResult::Failed;

  state.downloadState = DownloadState::Preparing;
  view.setUrlText(url);
  // The text without its queued mark is kept for the whole call; later markings start from it, so
  // the downloading mark never ends up in the final text.
  const std::string entry(withoutMark(trimBlanks(state.station(k).text(n)), EntryMark::Queued));
  setListEntry(state, k, n, withMark(entry, EntryMark::Downloading));

  state.downloadState = DownloadState::Transferring;
  view.setStatusText("elsxutanta...");
  // A busy bar from the start: a server may take long to answer at all.
  view.showProgress(0, -1);
  const std::string partial = partialPathFor(targetPath);
  const TransferOutcome outcome = transferTo(app, view, url, partial, folderOf(targetPath));
  view.hideProgress();

  // Every way out leaves the entry unmarked, the label empty and no partial file.
  const auto giveUp = [&](const std::string& message, DownloadResult result) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    view.setBusyPointer(false);
    if (!message.empty()) app.prompter.message(message);
    view.setStatusText("");
    setListEntry(state, k, n, entry);
    state.downloadState = DownloadState::Idle;
    return result;
  };
  switch (outcome.status) {
    case TransferOutcome::Status::Done:
      break;
    case TransferOutcome::Status::Failed:
      return giveUp(outcome.error, DownloadResult::Failed);
    case TransferOutcome::Status::CannotOpenFile:
      // Shows no message; only the separate result tells the caller that the file could not be
      // opened.
      return giveUp({}, DownloadResult::NotWritten);
    case TransferOutcome::Status::Cancelled:
      return giveUp({}, DownloadResult::Cancelled);
  }

  view.setStatusText(std::string(kWriting));
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(partial, ec);
  view.setBusyPointer(false);
  view.setStatusText("");
  view.showFreeSpace();
  if (ec || !plausibleBroadcast(size)) return giveUp("eraro ", DownloadResult::Failed);
  // Partial and target share a folder, so this is a plain rename that replaces an existing target
  // in one step.
  std::filesystem::rename(partial, targetPath, ec);
  if (ec) return giveUp("Ne povas konservi " + targetPath + ": " + ec.message(), DownloadResult::Failed);

  // Only the bare name "temp.mp3" is left unmarked; a path with a folder before it is marked as
  // saved.
  setListEntry(state, k, n, targetPath == kTempFile ? entry : markedSaved(entry));
  state.downloadState = DownloadState::Idle;
  // Entry and state are settled before the file is opened, and what the opening does is not
  // reflected in the result.
  if (after == AfterSaving::Open) openSavedFile(app, view, targetPath);
  return DownloadResult::Saved;
}

}  // namespace zelvarin
