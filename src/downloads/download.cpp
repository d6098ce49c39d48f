// SPDX-License-Identifier: GPL-3.0-or-later
// One download of a station list's entry: its steps and its one end.

#include "downloads/download.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/save_names.h"
#include "downloads/broadcast_address.h"
#include "downloads/had_entry.h"
#include "downloads/open_on_desktop.h"
#include "downloads/partial_paths.h"
#include "downloads/resumable_transfer.h"
#include "saved_files/saved_file.h"
#include "text/own_text.h"

namespace zelvarin {

namespace {
constexpr std::uintmax_t kMinimumKilobytes = 50;
// " konservanta．．．" ("saving", three full-width full stops), painted in the
// status line the moment the transfer ends.
constexpr const char* kWriting = ownText("downloads", " konservanta\xEF\xBC\x8E\xEF\xBC\x8E\xEF\xBC\x8E");

// A broadcast is longer than any error page: at least 50 KB, rounded up.
bool plausibleBroadcast(std::uintmax_t bytes) { return (bytes + 1023) / 1024 >= kMinimumKilobytes; }

std::string folderOf(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : full).parent_path().string();
}

// A whole body holds as many bytes as the server announced.
Result<> wholeFile(const Texts& texts, const PartialFile& partial, std::int64_t size, const std::string& url) {
  const std::int64_t total = partial.announcedTotal();
  if (total < 0 || size == total) return Result<>::success();
  return Result<>::failure(texts.translate("downloads", "La elsendo havas ") + std::to_string(size) +
                           texts.translate("downloads", " bajtojn anstataux la anoncitaj ") + std::to_string(total) +
                           ": " + url);
}

std::string systemReason(int error) { return std::system_category().message(error); }

// A folder at a name the download keeps a file of its own at.
std::string folderInTheWay(const Texts& texts, const std::string& path) {
  return texts.translate("downloads", "Ne povas skribi ") + path + ": " + systemReason(EISDIR);
}
}  // namespace

Download Download::toSaveName(const SharedState& state, StationIndex k, int n) {
  return Download(k, n, entryAddress(state, k, n), saveNameFor(state, k, n), true);
}

Download Download::toTempFile(const SharedState& state, StationIndex k, int n) {
  return Download(k, n, entryAddress(state, k, n), std::string(kTempFileName), false);
}

Download::Download(StationIndex k, int n, std::string url, std::string target, bool marksSaved)
    : k_(k),
      n_(n),
      url_(std::move(url)),
      target_(std::move(target)),
      folder_(folderOf(target_)),
      marksSaved_(marksSaved) {}

DownloadResult Download::run(AppContext& app, MainView& view) {
  SharedState& state = app.state;
  state.downloadState = DownloadState::Preparing;
  view.setUrlText(url_);
  EpisodeList& list = state.station(k_);
  entry_ = list.entry(n_);
  entry_.trimBlanks();
  entry_.unqueue();
  Entry downloading = entry_;
  downloading.marks.push_back(Mark::Downloading);
  list.replace(n_, std::move(downloading));

  state.downloadState = DownloadState::Transferring;
  view.setStatusText(app.texts.translate("downloads", "elsxutanta..."));
  // A busy bar from the start: a server may take long to answer at all.
  view.showProgress(0, -1);
  const Ending transferred = transfer(app, view);
  view.hideProgress();
  const bool wrote = transferred && *transferred == DownloadResult::Saved && !foundSaved_;
  return end(app, view, wrote ? keepWholeFile(app.texts, view) : transferred);
}

Download::Ending Download::transfer(AppContext& app, MainView& view) {
  const Texts& texts = app.texts;
  if (!isDownloadAddress(url_))
    return Ending::failure(texts.translate("downloads", "Ne elsxutas \"") + url_ +
                           texts.translate("downloads", "\": nur adresoj http kaj https elsxutigxas."));
  PartialFile::Opening opened = PartialFile::open(target_, url_);
  switch (opened.how) {
    case PartialFile::Opened::Held:
      partial_ = std::move(opened.file);
      break;
    case PartialFile::Opened::Busy:
      return Ending::success(DownloadResult::HeldElsewhere);
    case PartialFile::Opened::Folder:
      return Ending::failure(folderInTheWay(texts, partialPathFor(target_)));
    case PartialFile::Opened::CannotOpen:
      writeError_ = systemReason(opened.error);
      return Ending::success(DownloadResult::NotWritten);
  }
  // Another download (a second zelvarin-cli sync) may have saved the file
  // since this one was chosen; holding the lock, no other can now.
  std::error_code ec;
  if (keepsSavedFile_ && std::filesystem::exists(target_, ec)) {
    partial_->remove();
    foundSaved_ = true;
    return Ending::success(DownloadResult::Saved);
  }
  // The download goes on without a record: told, as it cannot resume.
  if (partial_->recordIsFolder()) app.prompter.message(folderInTheWay(texts, resumeRecordPathFor(target_)));
  TransferRequest request;
  request.url = url_;
  request.progress = [this, &view](std::int64_t received, std::int64_t total) {
    progress_ = {received, total};
    view.showProgress(received, total);
  };
  const TransferOutcome outcome = transferInto(app, *partial_, folder_, std::move(request));
  switch (outcome.status) {
    case TransferOutcome::Status::Done:
      break;
    case TransferOutcome::Status::Failed:
      return Ending::failure(outcome.error);
    case TransferOutcome::Status::Cancelled:
      return Ending::success(DownloadResult::Cancelled);
  }
  return Ending::success(DownloadResult::Saved);
}

Download::Ending Download::keepWholeFile(const Texts& texts, MainView& view) {
  view.setStatusText(texts.translate("downloads", kWriting));
  view.setBusyPointer(false);
  view.setStatusText("");
  view.freeSpaceChanged();
  // The file on disk is what counts, not what was handed to it.
  const std::int64_t size = partial_->sizeOnDisk();
  if (size < 0) {
    // Its folder was removed or renamed meanwhile: that, not the size, is
    // what went wrong.
    const std::string reason = systemReason(errno);
    partial_->remove();
    return Ending::failure(texts.translate("downloads", "Ne povas konservi ") + target_ + ": " + reason);
  }
  if (!plausibleBroadcast(static_cast<std::uintmax_t>(size))) {
    partial_->remove();
    return Ending::failure(texts.translate("downloads", "eraro "));
  }
  if (const Result<> whole = wholeFile(texts, *partial_, size, url_); !whole) {
    partial_->remove();
    return Ending::failure(whole.error());
  }
  if (const Result<> moved = partial_->moveTo(target_); !moved)
    return Ending::failure(texts.translate("downloads", "Ne povas konservi ") + target_ + ": " + moved.error());
  return Ending::success(DownloadResult::Saved);
}

DownloadResult Download::end(AppContext& app, MainView& view, const Ending& ending) {
  SharedState& state = app.state;
  const DownloadResult result = ending ? *ending : DownloadResult::Failed;
  if (result != DownloadResult::Saved) {
    view.setBusyPointer(false);
    if (!ending) app.prompter.message(ending.error());
    view.setStatusText("");
  } else if (marksSaved_) {
    // The file manager may have made another folder the download folder
    // meanwhile: the entry is saved when that folder holds its file.
    const std::string fileName = std::filesystem::path(target_).filename().string();
    if (isSavedFile(fileName, state.downloadFolder, app.disk))
      entry_.markSaved();
    else
      entry_.unmarkSaved();
  }
  // Saved under its own name or to the temporary file to be heard: had
  // either way, so that no sync fetches it again.
  if (result == DownloadResult::Saved) recordHadEntry(app, k_, entry_);
  // Whatever S, Space or "marku  # " did to it meanwhile, the entry ends as
  // the download leaves it.
  state.station(k_).replace(n_, entry_);
  state.downloadState = DownloadState::Idle;
  return result;
}

DownloadResult downloadAndOpen(AppContext& app, MainView& view, Download download) {
  const DownloadResult result = download.run(app, view);
  if (result == DownloadResult::Saved) openSavedFile(app, view, download.target());
  return result;
}

}  // namespace zelvarin
