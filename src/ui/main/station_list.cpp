// SPDX-License-Identifier: GPL-3.0-or-later
// A station's date list in the main window.

#include "ui/main/station_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "text/control_characters.h"
#include "ui/main/key_codes.h"

namespace zelvarin {

namespace {

// To a screen reader the station list is the plain frame around its edit
// line and its list. The list has the focus and says so; the frame, which
// only hands the focus on, does not claim it too.
class StationListAccessible : public QAccessibleWidget {
 public:
  explicit StationListAccessible(QWidget* frame) : QAccessibleWidget(frame) {}

  QAccessible::State state() const override {
    QAccessible::State st = QAccessibleWidget::state();
    st.focused = false;
    return st;
  }

  QAccessibleInterface* focusChild() const override {
    QWidget* list = widget()->focusProxy();
    return list && list->hasFocus() ? QAccessible::queryAccessibleInterface(list) : nullptr;
  }
};

// An entry as the list shows it: its text followed by its marks' symbols.
QString shown(const Entry& entry) { return QString::fromStdString(shownText(entry)); }

// An entry as the list draws it: each bidirectional control as "_", so that
// no entry shows as another ("bidi\u202Egpj.exe" as "bidiexe.jpg"). Only the
// drawing: the entry's text, and every rule that compares it, stay as they
// are.
QString drawn(QString text) {
  for (QChar& c : text)
    if (isBidiControl(c.unicode())) c = QLatin1Char('_');
  return text;
}

// A feed entry's tool tip: its item's title and its date as the feed
// writes it, one a line; none for an entry without either.
QString toolTipOf(const Entry& entry) {
  if (!entry.feed) return {};
  QStringList lines;
  for (const std::string* text : {&entry.feed->title, &entry.feed->published})
    if (!text->empty()) lines << drawn(QString::fromStdString(*text));
  return lines.join(QLatin1Char('\n'));
}

QListWidgetItem* itemOf(const Entry& entry) {
  auto* item = new QListWidgetItem(shown(entry));
  item->setToolTip(toolTipOf(entry));
  return item;
}

class EntryDrawing : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale& locale) const override {
    return drawn(QStyledItemDelegate::displayText(value, locale));
  }
};

QAccessibleInterface* stationListFactory(const QString&, QObject* object) {
  auto* frame = qobject_cast<StationList*>(object);
  return frame ? new StationListAccessible(frame) : nullptr;
}

}  // namespace

StationList::StationList(EpisodeList& entries, QWidget* parent) : QWidget(parent), entries_(entries) {
  QAccessible::installFactory(stationListFactory);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  edit_ = new QLineEdit(this);
  edit_->setReadOnly(true);
  edit_->setFocusPolicy(Qt::NoFocus);
  column->addWidget(edit_);

  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setUniformItemSizes(true);
  // Entries of one station differ mostly at their ends ("radio-esperanto-201",
  // "2025-02-24 (2)"): a narrow list cuts them in the middle.
  list_->setTextElideMode(Qt::ElideMiddle);
  list_->setItemDelegate(new EntryDrawing(list_));
  list_->installEventFilter(this);
  column->addWidget(list_, 1);

  setFocusProxy(list_);
  setFocusPolicy(list_->focusPolicy());

  // The list gives itself a current row, unselected, when it takes the
  // focus; the edit line follows the selection, not that row.
  connect(list_, &QListWidget::itemSelectionChanged, this, &StationList::showSelected);
  connect(list_, &QListWidget::itemDoubleClicked, this, &StationList::doubleClicked);

  reload();
  entries_.setListener([this](EpisodeList::Change change, int n) { entriesChanged(change, n); });
}

StationList::~StationList() { entries_.setListener({}); }

void StationList::setStationName(const QString& name) {
  edit_->setAccessibleName(name);
  list_->setAccessibleName(name);
}

int StationList::count() const { return list_->count(); }

QString StationList::itemText(int n) const {
  const QListWidgetItem* item = list_->item(n);
  return item ? item->text() : QString();
}

int StationList::currentIndex() const { return list_->currentRow(); }

void StationList::setCurrentIndex(int n) { list_->setCurrentRow(n); }

QString StationList::currentText() const { return edit_->text(); }

int StationList::selectedIndex() const {
  const QListWidgetItem* item = list_->currentItem();
  return item && item->isSelected() ? list_->row(item) : -1;
}

bool StationList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_) {
    if (event->type() == QEvent::FocusIn) emit focused();
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      emit keyPressed(keyCodeOf(*key), shiftAlone(*key));
    }
  }
  return QWidget::eventFilter(watched, event);
}

void StationList::entriesChanged(EpisodeList::Change change, int n) {
  switch (change) {
    case EpisodeList::Change::Appended:
      if (n == list_->count()) {
        list_->addItem(itemOf(entries_.entry(n)));
        return;
      }
      break;
    case EpisodeList::Change::Changed:
      if (QListWidgetItem* item = list_->item(n)) {
        item->setText(shown(entries_.entry(n)));
        item->setToolTip(toolTipOf(entries_.entry(n)));
        if (n == selectedIndex()) showSelected();
        return;
      }
      break;
    case EpisodeList::Change::Cleared:
      break;
  }
  // Anything the widget cannot follow step by step is shown afresh.
  reload();
}

void StationList::reload() {
  list_->clear();
  for (const Entry& entry : entries_.entries()) list_->addItem(itemOf(entry));
  showSelected();
}

void StationList::showSelected() { edit_->setText(drawn(itemText(selectedIndex()))); }

}  // namespace zelvarin
