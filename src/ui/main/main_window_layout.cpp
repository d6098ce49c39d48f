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
#include <QVBoxLayout>

#include "ui/main/elided_label.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"
#include "ui/main/twips.h"

namespace zelvarin {

namespace {

QString fromView(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

QPushButton* makeButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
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

bool usesWindowFont(StationIndex k) { return k >= 10; }
bool listUsesArial(StationIndex k) { return k == 6 || k == 12; }

constexpr std::array<const char*, 3> kOptionCaptions{"ne elsxutas(&0)", "temp.mp3(&1)", "(propra nomo).MP3 (&2)"};

constexpr std::array<const char*, kStationCount> kFocusCaptions{
    "Cxina Radio Inernacia(&C)", "Pola Radio(&P)",        "Radio 3ZZZ(&Z)",    "Radio Boa Nova(&B)",
    "Radio Vatikana(&V)",        "Radio Havano Kubo(&K)", "Esp. Retradio(&R)", "RadioVerda(&D)",
    "Varsovia Vento(&T)",        "Radio Esperanto(&E)",   "Panama Radio(&M)",  "Vocxoj el Japanio(&J)",
    "Radio Cxerizo(&O)"};

}  // namespace

QWidget* MainWindow::buildCommandStrip() {
  auto* strip = new QWidget(this);
  auto* row = new QHBoxLayout(strip);
  row->setContentsMargins(px(480), 0, px(120), 0);
  row->setSpacing(px(225));

  // "marku  # " takes the place of "Listu (&L)" once a listing has finished.
  commandL_ = makeButton(QStringLiteral("Listu (&L)"), QStringLiteral("CommandL"), strip);
  commandDL_ = makeButton(QStringLiteral("marku  # "), QStringLiteral("CommandDL_0"), strip);
  commandDL_->hide();
  row->addWidget(commandL_, 0, Qt::AlignTop);
  row->addWidget(commandDL_, 0, Qt::AlignTop);

  frame1_ = new QGroupBox(QStringLiteral("Elsxuti kaj konservi MP3 "), strip);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* options = new QHBoxLayout(frame1_);
  options->setContentsMargins(px(120), px(30), px(120), px(30));
  for (int i = 0; i < 3; ++i) {
    optionM_[static_cast<std::size_t>(i)] =
        new QRadioButton(QString::fromUtf8(kOptionCaptions[static_cast<std::size_t>(i)]), frame1_);
    QRadioButton* option = optionM_[static_cast<std::size_t>(i)];
    option->setObjectName(indexed("OptionM", i));
    option->setFocusPolicy(Qt::ClickFocus);
    option->installEventFilter(this);
    options->addWidget(option);
    connect(option, &QRadioButton::toggled, this, [this, i](bool checked) { OptionM_Toggled(i, checked); });
  }
  optionM_[2]->setFont(fontOf("Arial", 8.25));
  optionM_[1]->setChecked(true);
  row->addWidget(frame1_);

  labelSV_ = new ElidedLabel(strip);
  labelSV_->setObjectName(QStringLiteral("LabelSV"));
  row->addWidget(labelSV_, 1);

  command1_ = makeButton(QStringLiteral("Fermu(&X)"), QStringLiteral("Command1"), strip);
  row->addWidget(command1_, 0, Qt::AlignTop);

  connect(commandL_, &QPushButton::clicked, this, &MainWindow::CommandL_Click);
  connect(commandDL_, &QPushButton::clicked, this, &MainWindow::CommandDL_Click);
  connect(command1_, &QPushButton::clicked, this, &MainWindow::owarisb);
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

    QPushButton* button =
        makeButton(fromView(stationTable()[static_cast<std::size_t>(k)].caption), indexed("Commandc", k), rowWidget);
    if (!usesWindowFont(k)) button->setFont(buttonFont);
    commandc_[static_cast<std::size_t>(k)] = button;
    connect(button, &QPushButton::clicked, this, [this, k] { CommandC_Click(k); });
    // The button is as wide as its list, but for a list wider than its button.
    auto* buttonLine = new QHBoxLayout;
    buttonLine->addWidget(button, widths.button);
    buttonLine->addStretch(widths.list - widths.button);
    grid->addLayout(buttonLine, 0, column);

    auto* list = new StationList(app_.state.station(k), rowWidget);
    list->setObjectName(indexed("list1", k));
    list->setStationName(fromView(stationInfo(k).name));
    list->setFont(listUsesArial(k) ? fontOf("Arial", 9) : fontOf("Courier", 9.75));
    list->setMinimumHeight(px(2880) / 2);
    list->setEnabled(false);
    list1_[static_cast<std::size_t>(k)] = list;
    connect(list, &StationList::focused, this, [this, k] { List1_GotFocus(k); });
    connect(list, &StationList::doubleClicked, this, [this, k] { List1_DblClick(k); });
    connect(list, &StationList::keyDown, this,
            [this, k](int keyCode, bool shift) { List1_KeyDown(k, keyCode, shift); });
    grid->addWidget(list, 1, column);
  }
  return rowWidget;
}

QWidget* MainWindow::buildUrlLine() {
  auto* line = new QWidget(this);
  auto* row = new QHBoxLayout(line);
  row->setContentsMargins(px(240), 0, px(120), px(60));
  row->setSpacing(px(150));

  labelU_ = new QLabel(QStringLiteral("URL"), line);
  labelU_->setObjectName(QStringLiteral("LabelU"));
  labelU_->setFont(fontOf("Courier", 9.75));
  row->addWidget(labelU_);

  text1_ = new QLineEdit(line);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setFont(fontOf("Century", 9));
  text1_->setAccessibleName(QStringLiteral("URL"));
  labelU_->setBuddy(text1_);
  row->addWidget(text1_, 8535);
  connect(text1_, &QLineEdit::returnPressed, this, &MainWindow::Text1_Enter);

  labelJokyo_ = new QLabel(line);
  labelJokyo_->setObjectName(QStringLiteral("LabelJokyo"));
  labelJokyo_->setFont(fontOf("Courier", 9.75));
  row->addWidget(labelJokyo_, 3135);

  progress_ = new QProgressBar(line);
  progress_->setObjectName(QStringLiteral("ProgressJokyo"));
  progress_->setMaximumWidth(px(1500));
  progress_->hide();
  row->addWidget(progress_, 1000);
  return line;
}

namespace {

// An indexed menu item array: item i is named name_i, captioned caption(i)
// and runs click(i).
template <std::size_t N, typename Caption, typename Click>
void addItems(QMenu* menu, const char* name, std::array<QAction*, N>& items, Caption caption, Click click) {
  for (int i = 0; i < static_cast<int>(N); ++i) {
    QAction* item = menu->addAction(caption(i));
    item->setObjectName(indexed(name, i));
    QObject::connect(item, &QAction::triggered, menu, [click, i] { click(i); });
    items[static_cast<std::size_t>(i)] = item;
  }
}

}  // namespace

void MainWindow::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* realAudio = bar->addMenu(QStringLiteral("RealAuxdio(&R)"));
  realAudio->setObjectName(QStringLiteral("saisinMB"));
  addItems(
      realAudio, "saishin", saishin_, [](int i) { return fromView(realAudioCaption(i)); },
      [this](int i) { saishin_Click(i); });

  QMenu* focus = bar->addMenu(QStringLiteral("Fokuso(&F)"));
  focus->setObjectName(QStringLiteral("fokusoMB"));
  addItems(
      focus, "stacioMB", stacioMB_,
      [](int k) { return QString::fromUtf8(kFocusCaptions[static_cast<std::size_t>(k)]); },
      [this](int k) { stacioMB_Click(k); });
  // The station items open as their lists do, but for the first one.
  for (StationIndex k = 1; k < kStationCount; ++k) stacioMB_[static_cast<std::size_t>(k)]->setEnabled(false);
  hizukeMP_ = focus->addAction(QStringLiteral("Listu(&L)"));
  hizukeMP_->setObjectName(QStringLiteral("hizukeMP"));
  connect(hizukeMP_, &QAction::triggered, this, &MainWindow::hizukeMP_Click);

  QMenu* web = bar->addMenu(QStringLiteral("TTT(&T)"));
  web->setObjectName(QStringLiteral("BMh"));
  addItems(
      web, "hp", hp_, [](int i) { return fromView(webPageCaption(i)); }, [this](int i) { hp_Click(i); });

  // A top-level item of its own: it acts when chosen, it opens no menu.
  mp3MB_ = bar->addAction(QStringLiteral("MP3(&M)"));
  mp3MB_->setObjectName(QStringLiteral("mp3MB"));
  connect(mp3MB_, &QAction::triggered, this, &MainWindow::MP3MB_Click);
}

void MainWindow::buildTabOrder() {
  std::vector<QWidget*> order{commandL_, optionM_[1], optionM_[2], optionM_[0]};
  const auto lists = [&](StationIndex from, StationIndex to) {
    for (StationIndex k = from; k <= to; ++k) order.push_back(list1_[static_cast<std::size_t>(k)]);
  };
  const auto buttons = [&](StationIndex from, StationIndex to) {
    for (StationIndex k = from; k <= to; ++k) order.push_back(commandc_[static_cast<std::size_t>(k)]);
  };
  lists(0, 5);
  buttons(0, 9);
  lists(6, 10);
  buttons(10, 10);
  order.push_back(text1_);
  buttons(11, 12);
  lists(11, 12);
  order.push_back(commandDL_);
  order.push_back(command1_);
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace zelvarin
