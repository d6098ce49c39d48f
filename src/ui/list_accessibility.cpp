// SPDX-License-Identifier: GPL-3.0-or-later
// What the list views tell screen readers.

#include "ui/list_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QListView>
#include <QPointer>

namespace zelvarin {

namespace {

// A view without a model counts as empty. Rows are counted under the view's root index, the same
// parent index() uses.
int rowCountOf(const QListView& view) { return view.model() ? view.model()->rowCount(view.rootIndex()) : 0; }

// One row of a list. The list keeps one per row for the list's lifetime, so
// a screen reader sees the same item for the same row.
class ListItemAccessible : public QAccessibleInterface {
 public:
  ListItemAccessible(QListView* view, int row) : view_(view), row_(row) {}

  // Tested afresh at each call, because the item can outlive its row or its view. If a list
  // shrinks from 5 rows to 3, items 3 and 4 become invalid, and they are valid again when the rows
  // return.
  bool isValid() const override { return view_ && row_ < rowCountOf(*view_); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }

  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const QModelIndex at = index();
    switch (t) {
      case QAccessible::Name: {
        // An item's own accessible text wins; without one the displayed text is read out.
        const QString spoken = at.data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? at.data(Qt::DisplayRole).toString() : spoken;
      }
      case QAccessible::Description:
        return at.data(Qt::AccessibleDescriptionRole).toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // visualRect is in viewport coordinates, while screen readers expect screen coordinates, so
    // the corner is mapped and the size kept.
    const QRect area = view_->visualRect(index());
    return QRect(view_->viewport()->mapToGlobal(area.topLeft()), area.size());
  }

  QAccessible::Role role() const override { return QAccessible::ListItem; }

  const QListView* view() const { return view_.data(); }
  int row() const { return row_; }

  QAccessible::State state() const override {
    QAccessible::State st;
    if (!isValid()) {
      st.invalid = true;
      return st;
    }
    const QModelIndex at = index();
    const Qt::ItemFlags flags = at.flags();
    // A row scrolled out of the viewport still exists; it is reported as off screen, not as
    // invalid.
    if (!view_->viewport()->rect().intersects(view_->visualRect(at))) st.invisible = st.offscreen = true;
    if (!view_->isEnabled() || !(flags & Qt::ItemIsEnabled)) st.disabled = true;
    if (flags & Qt::ItemIsSelectable) {
      st.selectable = st.focusable = true;
      st.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
      st.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    if (QItemSelectionModel* selection = view_->selectionModel()) {
      st.selected = selection->isSelected(at);
      // The one difference from Qt's own items: the current item has the
      // focus only while its list has it.
      st.focused = view_->hasFocus() && selection->currentIndex() == at;
    }
    return st;
  }

 private:
  // Dereferences the view and its model unchecked, so callers test isValid() first.
  QModelIndex index() const { return view_->model()->index(row_, view_->modelColumn(), view_->rootIndex()); }

  QPointer<QListView> view_;
  const int row_;
};

class ListAccessible : public QAccessibleWidget {
 public:
  explicit ListAccessible(QListView* view) : QAccessibleWidget(view, QAccessible::List) {}
  // Registered interfaces are owned by QAccessible's cache, so they are released through their ids
  // and not with delete.
  ~ListAccessible() override {
    for (const QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return rowCountOf(*view()); }

  QAccessibleInterface* child(int row) const override {
    if (row < 0 || row >= childCount()) return nullptr;
    // An id may no longer lead to an interface. In that case a new item is made below and its id
    // replaces the old one under the same row.
    if (const auto known = items_.constFind(row); known != items_.cend())
      if (QAccessibleInterface* item = QAccessible::accessibleInterface(*known)) return item;
    auto* item = new ListItemAccessible(view(), row);
    items_.insert(row, QAccessible::registerAccessibleInterface(item));
    return item;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    // The cast gives null for a null pointer or another kind of interface. The view is compared as
    // well, so row 2 of another list is not taken for row 2 of this one.
    const auto* item = dynamic_cast<const ListItemAccessible*>(child);
    return item && item->view() == view() && item->isValid() ? item->row() : -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // The point arrives in screen coordinates and indexAt wants viewport ones, the reverse of the
    // mapping in the item's rect(). Empty space below the last row gives an invalid index and so
    // no child.
    const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return at.isValid() ? child(at.row()) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = view()->currentIndex();
    // Follows the same rule as the item's focused state: without the focus on the list, no row has
    // it.
    return view()->hasFocus() && current.isValid() ? child(current.row()) : nullptr;
  }

 private:
  QListView* view() const { return static_cast<QListView*>(widget()); }

  // Row to the id of its item, made when first asked for.
  mutable QHash<int, QAccessible::Id> items_;
};

// The class name is ignored and the object's type decides, so classes derived from QListView are
// covered too. Null leaves other objects to the other factories.
QAccessibleInterface* listFactory(const QString&, QObject* object) {
  auto* view = qobject_cast<QListView*>(object);
  return view ? new ListAccessible(view) : nullptr;
}

}  // namespace

void installListAccessibility() { QAccessible::installFactory(listFactory); }

}  // namespace zelvarin
