// SPDX-License-Identifier: GPL-3.0-or-later
// mp3_list FOLDER [-n]: prints the MP3 files of FOLDER one a line, newest
// first (by name with -n), as the file manager's list shows them. The
// benchmark runs it beside `ls -t *.mp3`, each as a whole process.

#include <cstdio>
#include <string>
#include <string_view>

#include "file_manager/listed_folder.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string_view(argv[2]) != "-n")) {
    std::fprintf(stderr, "usage: mp3_list FOLDER [-n]\n");
    return 2;
  }
  zelvarin::ListedFolder listed;
  listed.setFolder(argv[1]);
  (void)listed.readFiles(argc == 3 ? zelvarin::Mp3Order::ByName : zelvarin::Mp3Order::Newest);
  for (const std::string& name : listed.files()) {
    std::fwrite(name.data(), 1, name.size(), stdout);
    std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
