// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "app/app_context.h"
#include "app/main_view.h"
#include "file_manager/listed_folder.h"

namespace zelvarin {

enum class Deletion {
  Declined,  // the user answered No
  Failed,    // the file could not be removed; the user has been told
  Done,
};

// "Forvisxu(&D)" on the file in `row` of the listed folder: asks, removes
// the file, shows the free space anew and brings the saved mark of its
// broadcast in line with the download folder. The caller rebuilds the list.
Deletion deleteListedFile(AppContext& app, MainView& view, const ListedFolder& listed, std::size_t row);

// The row to select once the file in `deletedRow` is gone and the list
// rebuilt with `remaining` files: with two or more left the row above it
// (none, -1, after the first row), with one left that one, else none.
int rowAfterDeletion(int deletedRow, std::size_t remaining);

}  // namespace zelvarin
