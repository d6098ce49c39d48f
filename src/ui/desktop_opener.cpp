#include "ui/desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelvarin {

void DesktopOpener::openUrl(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void DesktopOpener::openFile(const std::string& path) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace zelvarin
