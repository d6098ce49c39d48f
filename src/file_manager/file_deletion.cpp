// SPDX-License-Identifier: GPL-3.0-or-later
// Deleting a file from the file manager's list.

#include "file_manager/file_deletion.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "saved_files/saved_file.h"
#include "saved_files/saved_marks.h"

namespace zelvarin {

Deletion deleteListedFile(AppContext& app, MainView& view, const ListedFolder& listed, std::size_t row) {
  const std::string& name = listed.files().at(row);
  if (!app.prompter.ask(app.texts.translate("file_manager", "Cxu vi volas forvisxi dosieron ") + name))
    return Deletion::Declined;
  std::error_code ec;
  if (!std::filesystem::remove(listed.pathOf(row), ec) || ec) {
    app.prompter.message(app.texts.translate("file_manager", "ne povas forvisxi"));
    return Deletion::Failed;
  }
  view.freeSpaceChanged();
  // The entry's mark follows the download folder's copy, whichever folder
  // this file was in.
  markSaved(app.state, name, savedFileLength(name, app.state.downloadFolder, app.disk) != 0);
  return Deletion::Done;
}

int rowAfterDeletion(int deletedRow, std::size_t remaining) {
  if (remaining > 1) return deletedRow - 1;
  return remaining == 1 ? 0 : -1;
}

}  // namespace zelvarin
