#include "ui/desktop_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace zelvarin {

void DesktopOpener::openUrl(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void DesktopOpener::openFile(const std::string& path) {
  // A file name is bytes on disk: decode it the way the file system does.
  QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path))));
}

}  // namespace zelvarin
