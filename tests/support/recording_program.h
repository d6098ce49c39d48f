// SPDX-License-Identifier: GPL-3.0-or-later
// A program that stands in for the desktop's opener and records how it was
// started: one line per start, the argument count, then each argument in
// brackets.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zelvarin::testing {

class RecordingProgram {
 public:
  RecordingProgram() {
    QFile script(path());
    script.open(QIODevice::WriteOnly);
    script.write(
        "#!/bin/sh\n"
        "line=\"$#\"\n"
        "for a in \"$@\"; do line=\"$line [$a]\"; done\n"
        "printf '%s\\n' \"$line\" >> \"$(dirname \"$0\")/calls\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString path() const { return folder_.filePath(QStringLiteral("opener")); }
  QString folder() const { return folder_.path(); }
  // Every start so far, in order.
  QString calls() const {
    QFile file(folder_.filePath(QStringLiteral("calls")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace zelvarin::testing
