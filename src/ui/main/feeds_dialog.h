// SPDX-License-Identifier: GPL-3.0-or-later
// The feeds dialog: what each station reads, changed without a text editor.
#pragma once

#include <QDialog>

#include <array>

#include "app/app_context.h"
#include "app/station_feeds.h"
#include "settings/feed_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvarin {

// One row a station: its name, its feed's address (empty: its built-in
// pages) and an "off" box, with a button that checks the address as
// `zelvarin-cli feeds set` does; import and export of OPML. OK writes the
// rows that changed into section FEEDS (Settings::writeFeeds), Cancel
// writes nothing. `listedThisRun` says whether the changes can still take
// effect at this run's pass.
class FeedsDialog final : public QDialog {
  Q_OBJECT

 public:
  FeedsDialog(AppContext& app, bool listedThisRun, QWidget* parent);

  // The settings written by the last OK; their stations are what the next
  // pass reads.
  const FeedSettings& written() const { return written_; }

  void accept() override;

 private:
  void retranslate();
  void onCheckButtonClicked(StationIndex station);
  void onImportButtonClicked();
  void onExportButtonClicked();
  // What the rows say now, or the failure of the first row that is no
  // address.
  Result<std::array<StationFeed, kStationCount>> rows() const;
  void showRow(StationIndex station, const StationFeed& feed);
  void tell(const QString& text);

  AppContext& app_;
  bool listedThisRun_;
  bool checking_ = false;
  FeedSettings current_;
  FeedSettings written_;
  std::array<QLabel*, kStationCount> names_{};
  std::array<QLineEdit*, kStationCount> addressFields_{};
  std::array<QCheckBox*, kStationCount> offBoxes_{};
  std::array<QPushButton*, kStationCount> checkButtons_{};
  QPushButton* importButton_ = nullptr;
  QPushButton* exportButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* whenLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
};

}  // namespace zelvarin
