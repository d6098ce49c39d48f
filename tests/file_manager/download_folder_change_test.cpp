// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_manager/download_folder_change.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_app.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

using testing::FakeApp;
using testing::FakeMainView;
using testing::TempFolder;

// Runs changeDownloadFolder against a fake app with real temporary folders, and checks what is
// left in the state, the stored setting, the view and the prompter. ChangeWorld sets up the same
// start for each run; the tests then vary free space, the answer to the question, the folder name
// and whether settings can be written.
constexpr std::uint64_t MiB = 1024 * 1024;

// The download folder Old holds the Polish broadcast, New holds nothing.
struct ChangeWorld : FakeApp {
  ChangeWorld() {
    // The file's name carries the date of the entry shown below, whose trailing * must vanish once
    // a folder without this file is in use.
    root.write("Old/pola-2008-02-26.mp3", "x");
    root.write("New/notes.txt", "x");
    state.downloadFolder = at("Old");
    testing::addShown(state, 1, "2008-02-26(Ma)*", "http://h/1.mp3");
    // The temporary root lies inside "/", so both volumes contain it. The free space message must
    // name the deeper one.
    disk.volumeList = {{"/", "/"}, {root.str(), "test"}};
  }
  std::string at(const std::string& relative) const { return root.str() + "/" + relative; }
  // The fallback "(none)" shows that nothing was stored under the key.
  std::string hozon() const { return settings.readSetting("hozon", "(none)"); }
  TempFolder root;
  FakeMainView view;
};

struct RefusalCase {
  const char* name;
  // No value means the space could not be found out, which is refused and reported as 0MB.
  std::optional<VolumeSpace> space;
  std::string listed;   // relative to the root
  std::string message;  // the volume's root stands before a "Free space" message
};

class RefusedChangeTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedChangeTest, ChangesNothing) {
  const auto& c = GetParam();
  ChangeWorld w;
  w.disk.freeSpace = c.space;
  changeDownloadFolder(w.app, w.view, w.at(c.listed), ",");
  // rfind with position 0 tests for a prefix. Only the free space messages begin with the volume's
  // path, which is known only at run time.
  const std::string volume = c.message.rfind("Free space ", 0) == 0 ? w.root.str() : "";
  EXPECT_EQ(w.prompter.messages, std::vector<std::string>{volume + c.message});
  // A refusal comes before the question, so the user is never asked about a change that cannot
  // happen.
  EXPECT_TRUE(w.prompter.questions.empty());
  EXPECT_EQ(w.state.downloadFolder, w.at("Old"));
  EXPECT_EQ(w.hozon(), "(none)");
  EXPECT_EQ(w.view.freeSpaceShown, 0);
  EXPECT_EQ(testing::shownEntry(w.state, 1, 0), "2008-02-26(Ma)*");
}

// 199 × 1024 × 512 bytes is exactly 99.5 MiB. The last two cases have exactly 100 MiB, which is
// enough, so their refusal can only come from the name. The setting goes into an ini file, where a
// line break in the folder would start a second line reading mp3=0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedChangeTest,
    ::testing::Values(RefusalCase{"under100MB", VolumeSpace{96 * MiB, 4096}, "New",
                                  "Free space 96MB.\r\n ne povas sxansxi "},
                      // 99.5 MB is shown rounded but still refused: the check keeps the fraction.
                      RefusalCase{"fractionBelow100MB", VolumeSpace{199 * 1024 * 512, 512}, "New",
                                  "Free space 100MB.\r\n ne povas sxansxi "},
                      RefusalCase{"spaceUnknown", std::nullopt, "New", "Free space 0MB.\r\n ne povas sxansxi "},
                      RefusalCase{"sameFolder", VolumeSpace{100 * MiB, 4096}, "Old", "sama dosierujo "},
                      RefusalCase{"lineBreakInTheName", VolumeSpace{100 * MiB, 4096}, "New\nmp3=0",
                                  "ne povas sxangxi: la nomo de la dosierujo enhavas linisalton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChangeDownloadFolder, AsksAndOnYesStoresTheFolderAndRefreshesTheMarks) {
  // Each answer gets a fresh world; "no" must leave everything as it was.
  for (const bool yes : {false, true}) {
    ChangeWorld w;
    w.disk.freeSpace = VolumeSpace{100 * MiB, 4096};
    w.prompter.answer = yes;
    changeDownloadFolder(w.app, w.view, w.at("New"), ",");
    EXPECT_EQ(w.prompter.questions,
              std::vector<std::string>{"Cxu vi volas sxangxi dosierujon al " + w.at("New") + " ?"});
    EXPECT_TRUE(w.prompter.messages.empty());
    EXPECT_EQ(w.state.downloadFolder, w.at(yes ? "New" : "Old"));
    EXPECT_EQ(w.hozon(), yes ? w.at("New") : "(none)");
    EXPECT_EQ(testing::shownEntry(w.state, 1, 0), yes ? "2008-02-26(Ma)" : "2008-02-26(Ma)*");
    EXPECT_EQ(w.view.freeSpaceShown, yes ? 1 : 0);
  }
}

// The folder is used for this run; that it is not kept for the next one is
// told, not passed over.
TEST(ChangeDownloadFolder, AFolderThatCannotBeStoredIsToldAndUsed) {
  ChangeWorld w;
  w.disk.freeSpace = VolumeSpace{100 * MiB, 4096};
  // Makes storing the setting fail while the rest of the change can still go through.
  w.store.failWrites = true;
  w.prompter.answer = true;
  changeDownloadFolder(w.app, w.view, w.at("New"), ",");
  EXPECT_EQ(w.prompter.messages, std::vector<std::string>{"Ne povas skribi zelvarin.ini: Read-only file system"});
  EXPECT_EQ(w.state.downloadFolder, w.at("New"));
  EXPECT_EQ(testing::shownEntry(w.state, 1, 0), "2008-02-26(Ma)");
}

TEST(ChangeDownloadFolder, ComparesTheFolderExactly) {
  // Letter case and a trailing separator make another folder here.
  for (const std::string& listed : {std::string("old"), std::string("Old/")}) {
    ChangeWorld w;
    // Creates "old" beside "Old" where the file system tells them apart.
    w.root.write("old/x.txt", "x");
    w.prompter.answer = false;
    changeDownloadFolder(w.app, w.view, w.at(listed), ",");
    // A question instead of the "sama dosierujo" message shows that the name was taken for a
    // different folder.
    EXPECT_EQ(w.prompter.questions.size(), 1u) << listed;
    EXPECT_TRUE(w.prompter.messages.empty()) << listed;
  }
}

}  // namespace
}  // namespace zelvarin
