// SPDX-License-Identifier: GPL-3.0-or-later
// The entries a lister appends through its context: saved marks from the
// disk, and a full list that neither takes an entry nor asks the disk.

#include "listing/lister.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "fakes/fakes.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

constexpr StationIndex kAktiva = 10;  // names its files by entry: "aktiva-NAME.mp3"

// Real files, and a count of the look-ups.
class CountingDisk : public testing::FakeDisk {
 public:
  bool isFile(const std::string& path) override {
    ++lookUps;
    return FakeDisk::isFile(path);
  }
  int lookUps = 0;
};

TEST(ListerContextTest, MarksSavedEntriesAndAsksNothingOnceTheListIsFull) {
  testing::TempFolder folder;
  SharedState state;
  state.downloadFolder = folder.str();
  folder.file("aktiva-second.mp3");
  testing::FakePageSource pages;
  testing::FakePrompter prompter;
  CountingDisk disk;
  ListerContext ctx(state, pages, prompter, disk, kAktiva, {});

  const int slots = ctx.list().urlSlots();
  std::vector<std::string> expected;
  for (int i = 0; i < slots; ++i) {
    const std::string name = i == 1 ? "second" : "n" + std::to_string(i);
    ASSERT_TRUE(ctx.addEntry(name, "http://h/" + name + ".mp3"));
    expected.push_back(i == 1 ? name + "*" : name);
  }
  EXPECT_EQ(disk.lookUps, slots);

  folder.file("aktiva-late.mp3");
  EXPECT_FALSE(ctx.addEntry("late", "http://h/late.mp3"));
  EXPECT_FALSE(ctx.addDatedEntry("2013-03-01", "http://h/2013-03-01.mp3"));
  EXPECT_FALSE(ctx.addNamedEntry(testing::entryShown(kAktiva, "late"), "http://h/late.mp3"));
  EXPECT_EQ(disk.lookUps, slots);
  EXPECT_EQ(testing::shownTexts(state.station(kAktiva)), expected);
  EXPECT_EQ(state.station(kAktiva).count, slots);
  EXPECT_EQ(state.station(kAktiva).url(slots - 1), "http://h/" + expected.back() + ".mp3");
}

}  // namespace
}  // namespace zelvarin
