// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <string>
#include <vector>

#include "app/services.h"

namespace zelvarin {

// The file manager's drive list: a drop-down of the mounted volumes, each known by
// its root. `changed` follows every change of the chosen volume, by the
// user or by the program.
class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);

  void setVolumes(const std::vector<Volume>& volumes);
  // Chooses the volume with this root, adding it when the list lacks it.
  void chooseVolume(const std::string& root);
  // The chosen volume's root; empty when none is chosen.
  std::string root() const;

 signals:
  void changed();
  void enterPressed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zelvarin
