// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

#include "app/services.h"

namespace zelvarin {

// Modal message boxes: OK only, or Yes/No.
class MessagePrompter final : public Prompter {
 public:
  void setParent(QWidget* parent) { parent_ = parent; }
  void message(const std::string& text) override;
  bool ask(const std::string& text) override;

 private:
  QWidget* owner() const;

  QPointer<QWidget> parent_;
};

}  // namespace zelvarin
