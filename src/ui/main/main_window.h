#pragma once

#include <QMainWindow>

#include "app/app_context.h"
#include "app/main_view.h"

class QRadioButton;
class QLabel;

namespace zelvarin {

// The main window "zelvarine".
class MainWindow : public QMainWindow, public MainView {
  Q_OBJECT
 public:
  explicit MainWindow(AppContext& app, QWidget* parent = nullptr);

  // Checks OptionM(mode) without storing anything (start-up step 4).
  void selectOption(int mode);

  // MainView
  void setUrlText(const std::string& text) override;
  void setStatusText(const std::string& text) override;
  void showProgress(std::int64_t received, std::int64_t total) override;
  void hideProgress() override;
  void setBusyPointer(bool busy) override;
  void refreshFreeSpace() override;
  void beep() override;
  bool listButtonEnabled() const override;
  void setListButtonEnabled(bool enabled) override;
  void hideListButton() override;
  void enableUrlBox() override;
  void enableStation(StationIndex k) override;
  void showMarkButton() override;
  void disableListMenu() override;
  void selectEntry(StationIndex k, int n) override;

 private:
  AppContext& app_;
  QRadioButton* optionM_[3] = {};
  QLabel* labelSV_ = nullptr;
};

}  // namespace zelvarin
