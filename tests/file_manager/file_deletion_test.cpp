// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_manager/file_deletion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fakes/fake_app.h"
#include "file_manager/modified_files.h"
#include "support/entries.h"

namespace zelvarin {
namespace {

namespace fs = std::filesystem;
using testing::FakeApp;
using testing::FakeMainView;
using testing::TempFolder;

// Radio is the download folder; Copy holds a second copy of one broadcast.
struct DeletionWorld : FakeApp {
  // Sets up both sides a deletion touches: real files on disk and two entries of station 1 in the
  // state.
  DeletionWorld() {
    for (const char* f : {"Radio/pola-2008-02-25.mp3", "Radio/pola-2008-02-26.mp3", "Copy/pola-2008-02-26.mp3"})
      EXPECT_TRUE(testing::writeModified(root, f, "2013-03-01 10:00:00"));
    // Decides whether a deletion may change the entries: only the copy in Radio counts for the
    // mark, as the next two tests show.
    state.downloadFolder = at("Radio");
    // The trailing * is the mark the tests watch; deleting the file of 2008-02-26 from Radio turns
    // "2008-02-26(Ma)*" into "2008-02-26(Ma)".
    for (const char* t : {"2008-02-25(Lu)*", "2008-02-26(Ma)*"}) testing::addShown(state, 1, t, "http://h/x.mp3");
  }
  std::string at(const std::string& relative) const { return root.str() + "/" + relative; }
  // Names are read once, sorted by name, so in Radio index 0 is the file of 02-25 and index 1 that
  // of 02-26, while in Copy index 0 is the file of 02-26.
  ListedFolder listing(const std::string& relative) {
    ListedFolder listed;
    listed.setFolder(at(relative));
    (void)listed.readFiles(Mp3Order::ByName);
    return listed;
  }
  TempFolder root;
  FakeMainView view;
};

TEST(DeleteListedFile, RemovesTheFileAndThenItsMark) {
  DeletionWorld w;
  const ListedFolder listed = w.listing("Radio");
  // Stops the test before the deletion if index 1 is not the file the later checks expect.
  ASSERT_EQ(listed.files().at(1), "pola-2008-02-26.mp3");
  EXPECT_EQ(deleteListedFile(w.app, w.view, listed, 1), Deletion::Done);
  EXPECT_EQ(w.prompter.questions, std::vector<std::string>{"Cxu vi volas forvisxi dosieron pola-2008-02-26.mp3"});
  EXPECT_FALSE(fs::exists(w.at("Radio/pola-2008-02-26.mp3")));
  // The file of the same name in Copy stays, so the removal goes by the listing's folder and not
  // by the name alone.
  EXPECT_TRUE(fs::exists(w.at("Copy/pola-2008-02-26.mp3")));
  EXPECT_EQ(testing::shownTexts(w.state.station(1)), (std::vector<std::string>{"2008-02-25(Lu)*", "2008-02-26(Ma)"}));
  EXPECT_EQ(w.view.freeSpaceShown, 1);
  EXPECT_TRUE(w.prompter.messages.empty());
}

TEST(DeleteListedFile, CopyOutsideTheDownloadFolderKeepsTheMark) {
  DeletionWorld w;
  const ListedFolder listed = w.listing("Copy");
  EXPECT_EQ(deleteListedFile(w.app, w.view, listed, 0), Deletion::Done);
  EXPECT_FALSE(fs::exists(w.at("Copy/pola-2008-02-26.mp3")));
  // Station 1, second entry: the name matches its date, yet the mark stays because Copy is not the
  // download folder.
  EXPECT_EQ(testing::shownEntry(w.state, 1, 1), "2008-02-26(Ma)*");
}

TEST(DeleteListedFile, NoOrAFailedRemovalChangesNothingElse) {
  // A fresh world for each answer. With no, nothing is tried and no message appears; with yes, the
  // removal fails on the missing file and gives one message. Both must leave marks and free space
  // as they were.
  for (const bool yes : {false, true}) {
    DeletionWorld w;
    const ListedFolder listed = w.listing("Radio");
    fs::remove(w.at("Radio/pola-2008-02-25.mp3"));  // gone before the removal
    w.prompter.answer = yes;
    EXPECT_EQ(deleteListedFile(w.app, w.view, listed, 0), yes ? Deletion::Failed : Deletion::Declined);
    EXPECT_EQ(w.prompter.messages, yes ? std::vector<std::string>{"ne povas forvisxi"} : std::vector<std::string>{});
    EXPECT_EQ(testing::shownTexts(w.state.station(1)),
              (std::vector<std::string>{"2008-02-25(Lu)*", "2008-02-26(Ma)*"}));
    EXPECT_EQ(w.view.freeSpaceShown, 0);
  }
}

TEST(RowAfterDeletion, SelectsTheRowAboveWhileTwoOrMoreAreLeft) {
  struct Case {
    int deleted;
    std::size_t remaining;
    int selected;
  };
  // Rows count from 0 and -1 selects none. With two left, row 2 gives 1 and row 0 gives -1, as
  // nothing is above it; with one left the result is 0 whichever row went.
  for (const Case c : {Case{1, 2, 0}, Case{2, 2, 1}, Case{0, 2, -1}, Case{0, 1, 0}, Case{1, 1, 0}, Case{0, 0, -1}})
    EXPECT_EQ(rowAfterDeletion(c.deleted, c.remaining), c.selected) << c.deleted << " of " << c.remaining;
}

}  // namespace
}  // namespace zelvarin
