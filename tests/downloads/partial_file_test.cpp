// SPDX-License-Identifier: GPL-3.0-or-later
#include "downloads/partial_file.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "downloads/download_fixture.h"
#include "downloads/partial_paths.h"
#include "downloads/resumable_transfer.h"
#include "downloads/resume_record.h"
#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {

// Printed by GoogleTest when a resume point differs.
void PrintTo(const ResumeRecord& r, std::ostream* out) {
  *out << "{" << r.url << ", \"" << r.validator << "\", total " << r.total << ", length " << r.length << "}";
}

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;
constexpr std::int64_t kKept = kMiB + kMiB / 2;
constexpr std::int64_t kTotal = 3 * kMiB;
const std::string kA = "http://radio.test/a.mp3";
const std::string kB = "http://radio.test/b.mp3";

// The byte at `offset` of version `version` of the broadcast: two versions
// differ at every offset, so bytes of the one left in the other show.
char byteOf(int version, std::int64_t offset) { return static_cast<char>('a' + (offset * 7 + version) % 23); }

std::string bytesOf(int version, std::int64_t from, std::int64_t length) {
  std::string out(static_cast<std::size_t>(length), '\0');
  for (std::int64_t i = 0; i < length; ++i) out[static_cast<std::size_t>(i)] = byteOf(version, from + i);
  return out;
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool sameRecord(const ResumeRecord& a, const ResumeRecord& b) {
  return a.url == b.url && a.validator == b.validator && a.total == b.total && a.length == b.length;
}

// A target whose partial file holds 1.5 MiB of version 1, kept by a broken
// download of address A whose server gave the validator "v1" and announced
// `announced` bytes.
class KeptPartial {
 public:
  explicit KeptPartial(std::int64_t announced) {
    auto file = open(kA);
    EXPECT_TRUE(file->begin({0, announced, "v1"}));
    EXPECT_TRUE(file->write(bytesOf(1, 0, kKept).data(), static_cast<std::size_t>(kKept)));
    EXPECT_TRUE(file->keepIfResumable());
  }

  std::unique_ptr<PartialFile> open(const std::string& url) const {
    auto opened = PartialFile::open(target, url);
    auto file = std::move(opened.file);
    EXPECT_EQ(opened.how, PartialFile::Opened::Held);
    return file;
  }

  testing::TempFolder folder;
  const std::string target = (folder.path() / "esp-a.mp3").string();
  const std::filesystem::path partial = partialPathFor(target);
  const std::filesystem::path record = resumeRecordPathFor(target);
};

// A later try, without a network: what it does to the kept partial file,
// where the try after it may continue, and the bytes the file then holds.
struct Retry {
  const char* name;
  std::int64_t announced;  // by the first, broken download; -1: none
  void (*step)(KeptPartial&);
  std::string askedFor;    // the address the next try asks to continue
  ResumeRecord from;       // what it is given
  std::int64_t v1Bytes;    // the file then starts with this many bytes of version 1
  std::int64_t v2Bytes;    // followed by this many of version 2 (-1: the files are gone)
  bool recordKept = true;  // a record lies beside the file
};

void nothing(KeptPartial&) {}

// A try that starts the file over with version 2 and breaks after `bytes`.
template <std::int64_t bytes>
void freshStartBreakingAfter(KeptPartial& kept) {
  auto file = kept.open(kA);
  ASSERT_TRUE(file->begin({0, kTotal, "v2"}));
  ASSERT_TRUE(file->write(bytesOf(2, 0, bytes).data(), static_cast<std::size_t>(bytes)));
  file->keepIfResumable();
}

const Retry kRetries[] = {
    {"SameAddressContinues", kTotal, nothing, kA, {kA, "v1", kTotal, kKept}, kKept, 0},
    {"RecordOfAnotherAddressIsNotUsed", kTotal, nothing, kB, {kB, "", -1, 0}, kKept, 0},
    {"FileShorterThanItsRecordContinuesAtItsEnd",
     kTotal,
     [](KeptPartial& kept) { std::filesystem::resize_file(kept.partial, 1'200'000); },
     kA,
     {kA, "v1", kTotal, 1'200'000},
     1'200'000,
     0},
    {"TotalNeverAnnouncedStaysUnknown", -1, nothing, kA, {kA, "v1", -1, kKept}, kKept, 0},
    // A 503 or a dead server: the try ends before any body.
    {"TryWithoutABodyKeepsThePartial",
     kTotal,
     [](KeptPartial& kept) { EXPECT_TRUE(kept.open(kA)->keepIfResumable()); },
     kA,
     {kA, "v1", kTotal, kKept},
     kKept,
     0},
    // At least 1 MiB, counted in bytes of 1024 * 1024.
    {"BreakShortOfOneMiBKeepsNothing", kTotal, freshStartBreakingAfter<1'040'000>, kA, {kA, "", -1, 0}, 0, -1, false},
    {"BreakAtExactlyOneMiBKeepsThePartial",
     kTotal,
     freshStartBreakingAfter<kMiB>,
     kA,
     {kA, "v2", kTotal, kMiB},
     0,
     kMiB},
    // The new file is shorter than the old: nothing of the old lies past it.
    {"FreshStartOverALongerPartialLeavesNoStaleBytes",
     kTotal,
     [](KeptPartial& kept) {
       auto file = kept.open(kA);
       ASSERT_TRUE(file->begin({0, kTotal, "v2"}));
       ASSERT_TRUE(file->write(bytesOf(2, 0, 100'000).data(), 100'000));
       EXPECT_EQ(file->sizeOnDisk(), 100'000);
     },
     kA,
     {kA, "", -1, 0},
     0,
     100'000,
     false},
};

class PartialFileRetryTest : public ::testing::TestWithParam<Retry> {};

TEST_P(PartialFileRetryTest, ContinuesOnlyTheBytesItHolds) {
  const Retry& c = GetParam();
  KeptPartial kept(c.announced);
  c.step(kept);

  EXPECT_EQ(std::filesystem::exists(kept.record), c.recordKept);
  if (c.v2Bytes < 0) {
    EXPECT_FALSE(std::filesystem::exists(kept.partial));
  } else {
    const std::string held = contents(kept.partial);
    EXPECT_EQ(static_cast<std::int64_t>(held.size()), c.v1Bytes + c.v2Bytes);
    EXPECT_TRUE(held == bytesOf(1, 0, c.v1Bytes) + bytesOf(2, c.v1Bytes, c.v2Bytes)) << "the bytes are mixed";
  }
  const ResumeRecord from = kept.open(c.askedFor)->resumePointFor(c.askedFor);
  EXPECT_PRED2(sameRecord, from, c.from);
}

INSTANTIATE_TEST_SUITE_P(Retries, PartialFileRetryTest, ::testing::ValuesIn(kRetries), testing::NamedCase());

// A crash may cut the record anywhere while it is rewritten: no cut of it
// reads as a record, so the next try starts over instead of trusting half
// of one.
TEST(PartialFileRecord, EveryCutOfAWrittenRecordIsIgnored) {
  KeptPartial kept(kTotal);
  const std::string whole = contents(kept.record);
  ASSERT_TRUE(parseResumeRecord(whole));
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const std::string prefix = whole.substr(0, cut);
    EXPECT_FALSE(parseResumeRecord(prefix)) << "cut after " << cut << " bytes: " << prefix;
    std::ofstream(kept.record, std::ios::binary | std::ios::trunc) << prefix;
    EXPECT_EQ(kept.open(kA)->resumePointFor(kA).length, 0) << "cut after " << cut << " bytes";
  }
}

// A record counts only bytes made durable before it was written, so that
// a crash never leaves a record promising bytes the disk lost: whenever it
// can be seen, and when each sync starts, it counts no more than the syncs
// before had made durable.
TEST(PartialFileCheckpoints, EveryRecordFollowsTheSyncOfTheBytesItCounts) {
  constexpr std::int64_t kBody = 10 * kMiB;  // two checkpoints, then the one of the break
  constexpr std::int64_t kPiece = 256 * 1024;
  testing::TempFolder folder;
  const std::string target = (folder.path() / "esp-a.mp3").string();
  const auto recorded = [&] {
    const auto record = parseResumeRecord(contents(resumeRecordPathFor(target)));
    return record ? record->length : 0;
  };
  std::int64_t synced = 0;
  int syncs = 0;
  PartialFileSteps steps;
  steps.syncData = [&](int fd) {
    EXPECT_LE(recorded(), synced) << "recorded before its bytes were synced";
    struct stat info {};
    EXPECT_EQ(::fstat(fd, &info), 0);
    const int result = ::fdatasync(fd);
    synced = info.st_size;
    ++syncs;
    return result;
  };
  auto opened = PartialFile::open(target, kA, steps);
  const auto file = std::move(opened.file);
  ASSERT_EQ(opened.how, PartialFile::Opened::Held);
  ASSERT_TRUE(file->begin({0, kBody, "v1"}));
  for (std::int64_t at = 0; at < kBody; at += kPiece) {
    ASSERT_TRUE(file->write(bytesOf(1, at, kPiece).data(), static_cast<std::size_t>(kPiece)));
    EXPECT_LE(recorded(), synced) << "after " << at + kPiece << " bytes";
  }
  EXPECT_TRUE(file->keepIfResumable());
  EXPECT_EQ(recorded(), kBody);
  EXPECT_EQ(synced, kBody);
  EXPECT_EQ(syncs, 3);
}

// A download that found no record makes none until its first checkpoint:
// a record of bytes not yet on disk, or of none, would be read by the next
// try.
TEST(PartialFileCheckpoints, NoRecordIsMadeBeforeTheFirstCheckpoint) {
  constexpr std::int64_t kPiece = 256 * 1024;
  testing::TempFolder folder;
  const std::string target = (folder.path() / "esp-a.mp3").string();
  const std::filesystem::path record = resumeRecordPathFor(target);
  int syncs = 0;
  PartialFileSteps steps;
  steps.syncData = [&](int fd) {
    EXPECT_FALSE(std::filesystem::exists(record)) << "a record before the first sync";
    ++syncs;
    return ::fdatasync(fd);
  };
  auto opened = PartialFile::open(target, kA, steps);
  const auto file = std::move(opened.file);
  ASSERT_EQ(opened.how, PartialFile::Opened::Held);
  EXPECT_FALSE(std::filesystem::exists(record)) << "a record made at the opening";
  ASSERT_TRUE(file->begin({0, 8 * kMiB, "v1"}));
  EXPECT_FALSE(std::filesystem::exists(record)) << "a record made when the body began";
  std::int64_t at = 0;
  for (; syncs == 0 && at < 8 * kMiB; at += kPiece) {
    EXPECT_FALSE(std::filesystem::exists(record)) << "a record after " << at << " bytes";
    ASSERT_TRUE(file->write(bytesOf(1, at, kPiece).data(), static_cast<std::size_t>(kPiece)));
  }
  EXPECT_EQ(at, PartialFile::kCheckpointBytes);
  const auto written = parseResumeRecord(contents(record));
  ASSERT_TRUE(written) << "no record after the first checkpoint";
  EXPECT_EQ(written->length, at);
}

// A download killed short of 1 MiB leaves its partial file and no record:
// the next try starts over.
TEST(PartialFileCheckpoints, ADownloadKilledShortOfOneMiBLeavesNoRecord) {
  testing::TempFolder folder;
  const std::string target = (folder.path() / "esp-a.mp3").string();
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipe[0]);
    auto opened = PartialFile::open(target, kA);
    const auto file = std::move(opened.file);
    const std::string body = bytesOf(1, 0, kMiB - 1);
    const bool written = file && file->begin({0, kTotal, "v1"}) && file->write(body.data(), body.size());
    if (!written || ::write(pipe[1], "w", 1) != 1) ::_exit(1);
    while (true) ::pause();
  }
  ::close(pipe[1]);
  pollfd ready{pipe[0], POLLIN, 0};
  // A hang, not a speed, is what the bound catches.
  const bool reported = ::poll(&ready, 1, 60'000) == 1;
  char told = 0;
  const bool wrote = reported && ::read(pipe[0], &told, 1) == 1 && told == 'w';
  ::close(pipe[0]);
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(wrote) << "the child did not write its bytes";
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  EXPECT_EQ(std::filesystem::file_size(partialPathFor(target)), static_cast<std::uintmax_t>(kMiB - 1));
  EXPECT_FALSE(std::filesystem::exists(resumeRecordPathFor(target))) << "a record of a download never checkpointed";
}

// Another download ends between this one's open and its lock, renaming the
// file it held over its target: this one lets that file go, holds a fresh
// one at the partial file's name, and the body lands there, not in the
// broadcast just saved.
TEST(PartialFileOpening, AFileRenamedAwayBeforeItIsLockedIsLetGo) {
  testing::DownloadFixture f;
  const std::string target = f.inFolder("esp-a.mp3");
  const std::string saved = "the whole broadcast another download just saved";
  f.folder.write("esp-a.mp3.zelvarin-part", saved);
  bool renamed = false;
  PartialFileSteps steps;
  steps.betweenOpenAndLock = [&] {
    if (!std::exchange(renamed, true)) std::filesystem::rename(partialPathFor(target), target);
  };
  auto opened = PartialFile::open(target, kA, steps);
  const auto file = std::move(opened.file);
  ASSERT_EQ(opened.how, PartialFile::Opened::Held);
  ASSERT_TRUE(renamed);
  const std::string body = bytesOf(2, 0, 60'000);
  f.fakeTransfer.serve(kA, body);
  TransferRequest request;
  request.url = kA;

  const TransferOutcome outcome = transferInto(f.app, *file, f.folder.str(), std::move(request));

  EXPECT_EQ(outcome.status, TransferOutcome::Status::Done) << outcome.error;
  EXPECT_EQ(file->sizeOnDisk(), 60'000);
  EXPECT_TRUE(contents(partialPathFor(target)) == body);
  EXPECT_EQ(contents(target), saved);
}

}  // namespace
}  // namespace zelvarin
