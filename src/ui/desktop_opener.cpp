#include "ui/desktop_opener.h"

#include <QFile>
#include <QProcess>

namespace zelvarin {

void DesktopOpener::open(const QString& argument) const {
  // The opener would read a leading "-" as an option of its own.
  if (argument.isEmpty() || argument.startsWith(QLatin1Char('-'))) return;
  QProcess::startDetached(program_, {argument});
}

void DesktopOpener::openUrl(const std::string& address) { open(QString::fromStdString(address)); }

void DesktopOpener::openFile(const std::string& path) {
  // A file name is bytes on disk: decode it the way the file system does.
  open(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace zelvarin
