// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer into a partial file, resumed where it can be, within its limits.

#include "downloads/resumable_transfer.h"

namespace zelvarin {

namespace {
// A failure when the folder's volume lacks room for `length` bytes; its
// room unknown counts as enough.
Result<> roomFor(const Texts& texts, Disk& disk, const std::string& folder, std::int64_t length) {
  const auto space = disk.space(folder);
  // A negative length has to be tested before the cast: as an unsigned number, -1 would be larger
  // than any volume, and every body of unannounced length would be refused.
  if (!space || length < 0 || space->bytesAvailable >= static_cast<std::uint64_t>(length)) return Result<>::success();
  return Result<>::failure(texts.translate("downloads", "Ne suficxas loko en ") + folder +
                           texts.translate("downloads", ": la elsendo havas ") + std::to_string(length) +
                           texts.translate("downloads", " bajtojn, libera estas nur ") +
                           std::to_string(space->bytesAvailable) + ".");
}

// "2 GiB", "16 MiB", or the bytes.
std::string sizeText(const Texts& texts, std::int64_t bytes) {
  constexpr std::int64_t kMiB = 1024 * 1024;
  // Only exact multiples get a unit, the larger one tried first: 2147483648 gives "2 GiB", while
  // 1572864 (one and a half MiB) is told in bytes.
  if (bytes % (1024 * kMiB) == 0) return std::to_string(bytes / (1024 * kMiB)) + " GiB";
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + texts.translate("downloads", " bajtoj");
}

// The partial file behind the checks every body passes; remembers whether
// it refused one, since a refused download is never kept.
class CheckedSink final : public DownloadSink {
 public:
  CheckedSink(const Texts& texts, PartialFile& file, Disk& disk, const std::string& folder, const std::string& url,
              std::int64_t largest)
      : texts_(texts), file_(file), disk_(disk), folder_(folder), url_(url), largest_(largest) {}

  Result<> begin(const BodyStart& start) override {
    // An unannounced total is negative and passes here, so for such a body only write() enforces
    // the limit.
    if (start.total > largest_) return refuse(tooLarge());
    // A body of 100 MiB resumed at 60 MiB asks for room for 40 MiB.
    if (Result<> room = roomFor(texts_, disk_, folder_, start.total < 0 ? -1 : start.total - start.offset); !room)
      return refuse(std::move(room));
    return refuse(file_.begin(start));
  }

  Result<> write(const char* data, std::size_t size) override {
    // Tested before the bytes reach the file, so no block takes it past the limit; a body of
    // exactly largest_ bytes still passes.
    if (file_.size() + static_cast<std::int64_t>(size) > largest_) return refuse(tooLarge());
    return refuse(file_.write(data, size));
  }

  bool refused() const { return refused_; }

 private:
  Result<> tooLarge() const {
    return Result<>::failure(texts_.translate("downloads", "Ne elsxutas ") + url_ +
                             texts_.translate("downloads", ": la elsendo estas pli granda ol ") +
                             sizeText(texts_, largest_) + ".");
  }

  // Every result passes through here unchanged. A failure of the partial file itself, such as a
  // failed write, therefore counts as a refusal too, and once set the flag stays set.
  Result<> refuse(Result<> result) {
    if (!result) refused_ = true;
    return result;
  }

  // All held by reference: url_ is the url of transferInto's own request, which must stay
  // unchanged while the sink is in use.
  const Texts& texts_;
  PartialFile& file_;
  Disk& disk_;
  const std::string& folder_;
  const std::string& url_;
  const std::int64_t largest_;
  bool refused_ = false;
};
}  // namespace

TransferOutcome transferInto(AppContext& app, PartialFile& partial, const std::string& folder, TransferRequest request,
                             std::int64_t largest) {
  CheckedSink sink(app.texts, partial, app.disk, folder, request.url, largest);
  const ResumeRecord from = partial.resumePointFor(request.url);
  request.sink = &sink;
  request.resumeFrom = from.length;
  request.validator = from.validator;
  request.resumeTotal = from.total;
  TransferOutcome outcome = app.transfer.download(request);
  if (outcome.status != TransferOutcome::Status::Done) {
    // Tells a failure inside the sink from a broken or cancelled transfer; only the latter may
    // leave bytes to resume.
    if (sink.refused())
      partial.remove();
    else
      partial.keepIfResumable();
  }
  return outcome;
}

}  // namespace zelvarin
