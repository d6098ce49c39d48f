#include "ui/main/main_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>

#include "app/paths.h"

namespace zelvarin {

MainWindow::MainWindow(AppContext& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("zelvarine"));
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  const char* captions[3] = {"ne elsxutas(&0)", "temp.mp3(&1)", "(propra nomo).MP3 (&2)"};
  for (int i = 0; i < 3; ++i) {
    optionM_[i] = new QRadioButton(QString::fromUtf8(captions[i]), central);
    optionM_[i]->setObjectName(QStringLiteral("OptionM_%1").arg(i));
    row->addWidget(optionM_[i]);
  }
  labelSV_ = new QLabel(central);
  labelSV_->setObjectName(QStringLiteral("LabelSV"));
  row->addWidget(labelSV_);
  setCentralWidget(central);
  refreshFreeSpace();
}

void MainWindow::selectOption(int mode) {
  if (mode >= 0 && mode < 3) optionM_[mode]->setChecked(true);
}

void MainWindow::setUrlText(const std::string&) {}
void MainWindow::setStatusText(const std::string&) {}
void MainWindow::showProgress(std::int64_t, std::int64_t) {}
void MainWindow::hideProgress() {}
void MainWindow::setBusyPointer(bool) {}

void MainWindow::refreshFreeSpace() {
  const auto mb = freeMegabytes(app_.state.downloadFolder, app_.disk);
  const QString sep = QLocale::system().groupSeparator();
  labelSV_->setText(QString::fromStdString(freeSpaceLabel(app_.state.downloadFolder, mb, sep.toStdString())));
}

void MainWindow::beep() { QApplication::beep(); }
bool MainWindow::listButtonEnabled() const { return false; }
void MainWindow::setListButtonEnabled(bool) {}
void MainWindow::hideListButton() {}
void MainWindow::enableUrlBox() {}
void MainWindow::enableStation(StationIndex) {}
void MainWindow::showMarkButton() {}
void MainWindow::disableListMenu() {}
void MainWindow::selectEntry(StationIndex, int) {}

}  // namespace zelvarin
