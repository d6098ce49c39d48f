// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window as a screen reader is shown it: every node of its accessibility
// tree, read through Qt's interfaces as the desktop's bridge reads them.

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <vector>

namespace zelvarin::testing {

struct AccessibleNode {
  QAccessible::Role role;
  QString name;
  QAccessible::State state;
  // The nearest widget at or above the node: an item's own list.
  QObject* owner;
};

inline void collectAccessible(QAccessibleInterface* node, QObject* owner, std::vector<AccessibleNode>& out) {
  if (!node || !node->isValid()) return;
  if (node->object()) owner = node->object();
  out.push_back({node->role(), node->text(QAccessible::Name), node->state(), owner});
  for (int i = 0; i < node->childCount(); ++i) collectAccessible(node->child(i), owner, out);
}

inline std::vector<AccessibleNode> accessibleTree(QWidget& window) {
  std::vector<AccessibleNode> out;
  collectAccessible(QAccessible::queryAccessibleInterface(&window), &window, out);
  return out;
}

// The nodes that say they have the keyboard focus.
inline std::vector<AccessibleNode> focusedNodes(QWidget& window) {
  std::vector<AccessibleNode> out;
  for (const AccessibleNode& node : accessibleTree(window))
    if (node.state.focused) out.push_back(node);
  return out;
}

// Who says they have the focus, in tree order: a control by its name, a list
// item as "item" and its text; " (elsewhere)" marks a claim from outside
// the control that really has the focus.
inline QString focusClaims(QWidget& window) {
  QStringList out;
  for (const AccessibleNode& node : focusedNodes(window))
    out << (node.role == QAccessible::ListItem ? "item " : "") + node.name +
               (node.owner == QApplication::focusWidget() ? "" : " (elsewhere)");
  return out.join("; ");
}

// The names of the window's lists, combo boxes and text fields, in tree
// order; a nameless one shows as "".
inline QStringList fieldNames(QWidget& window) {
  QStringList out;
  for (const AccessibleNode& node : accessibleTree(window))
    if (node.role == QAccessible::List || node.role == QAccessible::ComboBox || node.role == QAccessible::EditableText)
      out << node.name;
  return out;
}

}  // namespace zelvarin::testing
