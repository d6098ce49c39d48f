// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window: its controls, their captions, fonts and start
// states, the two rows of station columns, the menus and the tab order.

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/main/elided_label.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"
#include "ui/main/twips.h"

namespace zelvarin {

namespace {

// Builds object names such as stationList_3.
QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

// Captions are given by retranslate (main_window_texts.cpp).
QPushButton* makeButton(const QString& name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(name);
  // Enter on a focused button presses it, as Space does.
  button->setAutoDefault(true);
  return button;
}

// Widths in twips of each station's button and list; the lists of a row sit
// side by side and share the row's width in these proportions.
struct ColumnWidths {
  int button;
  int list;
};

// Indexed by station number: 0 to 6 form the upper row, 7 to 12 the lower. The numbers act as
// stretch factors, so only their ratio within a row counts: the upper lists add up to 14145, and
// station 0 with 2295 gets about 16 percent of the width.
constexpr std::array<ColumnWidths, kStationCount> kColumns{{
    {2295, 2295},
    {2175, 2175},
    {1695, 1695},
    {1695, 1695},
    {2175, 2175},
    {1695, 1815},
    {2295, 2295},
    {1695, 1695},
    {1815, 1815},
    {2175, 2175},
    {1815, 1815},
    {3255, 3255},
    {3015, 3015},
}};

// Stations 10 to 12 keep the font inherited from the window, Arial 9.75; the other buttons get
// Arial 9.
bool usesWindowFont(StationIndex k) { return k >= 10; }
bool listUsesArial(StationIndex k) { return k == 6 || k == 12; }

}  // namespace

QWidget* MainWindow::buildCommandStrip() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(px(480), 0, px(120), 0);
  row->setSpacing(px(225));

  // "marku  # " takes the place of "Listu (&L)" once a listing has finished.
  listButton_ = makeButton(QStringLiteral("listButton"), strip);
  markButton_ = makeButton(QStringLiteral("markButton"), strip);
  markButton_->hide();
  row->addWidget(listButton_, 0, Qt::AlignTop);
  row->addWidget(markButton_, 0, Qt::AlignTop);

  downloadModeBox_ = new QGroupBox(strip);
  downloadModeBox_->setObjectName(QStringLiteral("downloadModeBox"));
  auto* options = new QHBoxLayout(downloadModeBox_);
  options->setContentsMargins(px(120), px(30), px(120), px(30));
  for (int i = 0; i < 3; ++i) {
    modeOptions_[static_cast<std::size_t>(i)] = new QRadioButton(downloadModeBox_);
    QRadioButton* option = modeOptions_[static_cast<std::size_t>(i)];
    option->setObjectName(indexed("modeOption", i));
    option->setFocusPolicy(Qt::ClickFocus);
    option->installEventFilter(this);
    options->addWidget(option);
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) { onModeOptionToggled(i, checked); });
  }
  modeOptions_[2]->setFont(fontOf("Arial", 8.25));
  modeOptions_[1]->setChecked(true);
  row->addWidget(downloadModeBox_);

  downloadFolderLabel_ = new ElidedLabel(strip);
  downloadFolderLabel_->setObjectName(QStringLiteral("downloadFolderLabel"));
  row->addWidget(downloadFolderLabel_, 1);

  closeButton_ = makeButton(QStringLiteral("closeButton"), strip);
  row->addWidget(closeButton_, 0, Qt::AlignTop);

  connect(listButton_, &QPushButton::clicked, this, &MainWindow::onListButtonClicked);
  connect(markButton_, &QPushButton::clicked, this, &MainWindow::onMarkButtonClicked);
  connect(closeButton_, &QPushButton::clicked, this, &MainWindow::closeProgram);
  return strip;
}

QWidget* MainWindow::buildStationRow(StationIndex first, StationIndex last) {
  // A grid, so that the buttons of a row line up whatever their fonts, and
  // the lists below them too.
  auto* rowWidget = new QWidget(this);
  auto* grid = new QGridLayout(rowWidget);
  grid->setContentsMargins(px(120), 0, px(300), 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  grid->setRowStretch(1, 1);
  const QFont buttonFont = fontOf("Arial", 9);
  for (StationIndex k = first; k <= last; ++k) {
    const int column = k - first;
    const ColumnWidths widths = kColumns[static_cast<std::size_t>(k)];
    grid->setColumnStretch(column, widths.list);

    QPushButton* button = makeButton(indexed("stationButton", k), rowWidget);
    if (!usesWindowFont(k)) button->setFont(buttonFont);
    stationButtons_[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { onStationButtonClicked(k); });
    // The button is as wide as its list, but for a list wider than its button.
    auto* buttonLine = new QHBoxLayout;
    buttonLine->addWidget(button, widths.button);
    buttonLine->addStretch(widths.list - widths.button);
    grid->addLayout(buttonLine, 0, column);

    auto* list = new StationList(app_.state.station(k), rowWidget);
    list->setObjectName(indexed("stationList", k));
    list->setFont(listUsesArial(k) ? fontOf("Arial", 9) : fontOf("Courier", 9.75));
    list->setMinimumHeight(px(2880) / 2);
    list->setEnabled(false);
    stationLists_[static_cast<std::size_t>(k)] = list;
    connect(list, &StationList::focused, this, [this, k] { onStationListFocused(k); });
    connect(list, &StationList::doubleClicked, this, [this, k] { onStationListDoubleClicked(k); });
    connect(list, &StationList::keyPressed, this,
            [this, k](int keyCode, bool shift) { onStationListKeyPressed(k, keyCode, shift); });
    grid->addWidget(list, 1, column);
  }
  return rowWidget;
}

QWidget* MainWindow::buildUrlLine() {
  auto* line = new QWidget(this);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(px(240), 0, px(120), px(60));
  row->setSpacing(px(150));

  urlLabel_ = new QLabel(line);
  urlLabel_->setObjectName(QStringLiteral("urlLabel"));
  urlLabel_->setFont(fontOf("Courier", 9.75));
  row->addWidget(urlLabel_);

  urlLine_ = new QLineEdit(line);
  urlLine_->setObjectName(QStringLiteral("urlLine"));
  urlLine_->setFont(fontOf("Century", 9));
  urlLabel_->setBuddy(urlLine_);
  row->addWidget(urlLine_, 8535);
  connect(urlLine_, &QLineEdit::returnPressed, this, &MainWindow::onUrlLineEntered);

  statusLabel_ = new QLabel(line);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));
  statusLabel_->setFont(fontOf("Courier", 9.75));
  row->addWidget(statusLabel_, 3135);

  progressBar_ = new QProgressBar(line);
  progressBar_->setObjectName(QStringLiteral("progressBar"));
  progressBar_->setMaximumWidth(px(1500));
  progressBar_->hide();
  row->addWidget(progressBar_, 1000);
  return line;
}

namespace {

// An indexed menu item array: item i is named name_i and runs click(i).
template <std::size_t N, typename Click>
void addItems(QMenu* menu, const char* name, std::array<QAction*, N>& items, Click click) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(indexed(name, i));
    QObject::connect(item, &QAction::triggered, menu, [click, i] { click(i); });
    items[static_cast<std::size_t>(i)] = item;
  }
}

}  // namespace

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();

  realAudioMenu_ = bar->addMenu(QString());
  realAudioMenu_->setObjectName(QStringLiteral("realAudioMenu"));
  addItems(realAudioMenu_, "realAudioItem", realAudioItems_, [this](int i) { onRealAudioItemTriggered(i); });

  focusMenu_ = bar->addMenu(QString());
  focusMenu_->setObjectName(QStringLiteral("focusMenu"));
  addItems(focusMenu_, "focusItem", focusItems_, [this](int k) { onFocusItemTriggered(StationIndex::of(k)); });
  // The station items open as their lists do, but for the first one.
  for (StationIndex k = 1; k < kStationCount; ++k) focusItems_[static_cast<std::size_t>(k)]->setEnabled(false);
  focusListButtonItem_ = focusMenu_->addAction(QString());
  focusListButtonItem_->setObjectName(QStringLiteral("focusListButtonItem"));
  connect(focusListButtonItem_, &QAction::triggered, this, &MainWindow::onFocusListButtonItemTriggered);

  webMenu_ = bar->addMenu(QString());
  webMenu_->setObjectName(QStringLiteral("webMenu"));
  addItems(webMenu_, "webPageItem", webPageItems_, [this](int i) { onWebPageItemTriggered(i); });

  // A top-level item of its own: it acts when chosen, it opens no menu.
  fileManagerItem_ = bar->addAction(QString());
  fileManagerItem_->setObjectName(QStringLiteral("fileManagerItem"));
  connect(fileManagerItem_, &QAction::triggered, this, &MainWindow::onFileManagerItemTriggered);

  // The program's settings, in the menu bar's corner beside the four menus.
  // Its button takes no focus, so that the tab order stays as it is.
  settingsButton_ = new QToolButton(bar);
  settingsButton_->setObjectName(QStringLiteral("settingsButton"));
  settingsButton_->setAutoRaise(true);
  settingsButton_->setFocusPolicy(Qt::NoFocus);
  settingsButton_->setPopupMode(QToolButton::InstantPopup);
  settingsButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* settingsMenu = new QMenu(settingsButton_);
  settingsMenu->setObjectName(QStringLiteral("settingsMenu"));
  settingsButton_->setMenu(settingsMenu);
  realLettersItem_ = settingsMenu->addAction(QString());
  realLettersItem_->setObjectName(QStringLiteral("realLettersItem"));
  realLettersItem_->setCheckable(true);
  connect(realLettersItem_, &QAction::triggered, this, &MainWindow::onRealLettersItemTriggered);
  feedsItem_ = settingsMenu->addAction(QString());
  feedsItem_->setObjectName(QStringLiteral("feedsItem"));
  connect(feedsItem_, &QAction::triggered, this, &MainWindow::onFeedsItemTriggered);
  bar->setCornerWidget(settingsButton_, Qt::TopRightCorner);
}

// Needs every control in place, so it runs after the strip, both rows and the URL line are built.
// The sequence differs from the screen layout: the lists and buttons alternate in blocks.
void MainWindow::buildTabOrder() {
  // All three options are listed, though just the checked one is a tab stop, so whichever is
  // chosen is reached right after the list button.
  std::vector<QWidget*> order{listButton_, modeOptions_[1], modeOptions_[2], modeOptions_[0]};
  // Both helpers include their upper bound: lists(0, 5) adds six lists.
  const auto lists = [&](StationIndex from, StationIndex to) {
    for (StationIndex k = from; k <= to; ++k) order.push_back(stationLists_[static_cast<std::size_t>(k)]);
  };
  const auto buttons = [&](StationIndex from, StationIndex to) {
    for (StationIndex k = from; k <= to; ++k) order.push_back(stationButtons_[static_cast<std::size_t>(k)]);
  };
  lists(0, 5);
  buttons(0, 9);
  lists(6, 10);
  buttons(10, 10);
  order.push_back(urlLine_);
  buttons(11, 12);
  lists(11, 12);
  // Hidden or disabled controls keep their place in the chain; Tab passes over them until they are
  // shown or enabled.
  order.push_back(markButton_);
  order.push_back(closeButton_);
  // setTabOrder places its second widget right after its first, so the pairs must go front to
  // back: for A, B, C first A-B, then B-C.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace zelvarin
