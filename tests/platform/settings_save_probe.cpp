// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one text through the settings file store and prints how it went:
// the settings store's tests run it as another user.

#include <iostream>

#include <QString>

#include "platform/file_settings_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: settings_save_probe FILE TEXT\n";
    return 2;
  }
  zelvarin::FileSettingsStore store(QString::fromLocal8Bit(argv[1]));
  const zelvarin::Result<> saved = store.save(argv[2]);
  std::cout << (saved ? std::string("saved") : saved.error()) << "\n";
  return 0;
}
