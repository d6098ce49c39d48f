#pragma once

// A window as a screen reader is shown it: every node of its accessibility
// tree, read through Qt's interfaces as the desktop's bridge reads them.

#include <QAccessible>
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
