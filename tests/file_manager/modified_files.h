// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "fakes/fakes.h"

namespace zelvarin::testing {

// The moment "yyyy-mm-dd hh:mm:ss" in local time.
inline std::time_t localMoment(const std::string& text) {
  std::tm t{};
  t.tm_isdst = -1;
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec) != 6)
    return -1;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return std::mktime(&t);
}

// Writes `name` under `folder`, last modified at `when` ("yyyy-mm-dd
// hh:mm:ss", local time); true when both worked.
inline bool writeModified(const TempFolder& folder, const std::string& name, const std::string& when) {
  const std::filesystem::path p = folder.write(name, "mp3");
  const timespec modified{localMoment(when), 0};
  const timespec times[2] = {modified, modified};
  return modified.tv_sec != -1 && utimensat(AT_FDCWD, p.c_str(), times, 0) == 0;
}

}  // namespace zelvarin::testing
