// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/feeds_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "feeds/feed_finding.h"
#include "feeds/feed_import.h"
#include "feeds/opml.h"
#include "settings/settings.h"
#include "text/own_text.h"
#include "text/web_address.h"
#include "ui/shown_texts.h"

namespace zelvarin {
namespace {

// Edits one feed per station in rows of widgets indexed by the station's slot. The rows on screen
// are the working copy: rows() turns them into StationFeed values or a Failure naming the first
// bad one, and import, export and accept start from that result. Checking and importing alter only
// what is shown. Settings are written by accept alone, which compares the rows with current_, the
// feeds read at construction, and reads the saved state back into written_. While a check waits
// for its fetch, checking_ holds off a second check and accept.
constexpr const char* kContext = "FeedsDialog";

QString own(const char* source) { return shown(kContext, source); }

// Station names are looked up under their own context, not the dialog's. The temporary std::string
// supplies the terminated text that c_str needs and lives until the call ends.
QString stationName(StationIndex k) { return shown(kStationTexts, std::string(stationInfo(k).name).c_str()); }

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The feeds read here fill the rows and later serve accept as the state to compare with, so
// current_ must keep its first value while the dialog is open.
FeedsDialog::FeedsDialog(AppContext& app, bool listedThisRun, QWidget* parent)
    : QDialog(parent), app_(app), listedThisRun_(listedThisRun), current_(app.settings.readFeeds()) {
  setObjectName(QStringLiteral("feedsDialog"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (const StationIndex k : allStations()) {
    const auto i = k.slot();
    // The slot indexes the widget arrays, while the station's own number sets the grid row and the
    // object names.
    const int row = static_cast<int>(k);
    names_[i] = new QLabel(this);
    names_[i]->setObjectName(QStringLiteral("feedName_%1").arg(row));
    addressFields_[i] = new QLineEdit(this);
    addressFields_[i]->setObjectName(QStringLiteral("feedAddress_%1").arg(row));
    addressFields_[i]->setMinimumWidth(360);
    names_[i]->setBuddy(addressFields_[i]);
    offBoxes_[i] = new QCheckBox(this);
    offBoxes_[i]->setObjectName(QStringLiteral("feedOff_%1").arg(row));
    checkButtons_[i] = new QPushButton(this);
    checkButtons_[i]->setObjectName(QStringLiteral("feedCheck_%1").arg(row));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an address
    // field could then start a check instead of pressing OK.
    checkButtons_[i]->setAutoDefault(false);
    connect(checkButtons_[i], &QPushButton::clicked, this, [this, k] { onCheckButtonClicked(k); });
    // Connected before showRow fills the row, so a station stored as off gets its address field
    // disabled from the start.
    connect(offBoxes_[i], &QCheckBox::toggled, addressFields_[i], &QWidget::setDisabled);
    grid->addWidget(names_[i], row, 0);
    grid->addWidget(addressFields_[i], row, 1);
    grid->addWidget(offBoxes_[i], row, 2);
    grid->addWidget(checkButtons_[i], row, 3);
    showRow(k, current_.of(k));
  }
  layout->addLayout(grid);

  auto* opml = new QHBoxLayout;
  importButton_ = new QPushButton(this);
  importButton_->setObjectName(QStringLiteral("importButton"));
  importButton_->setAutoDefault(false);
  exportButton_ = new QPushButton(this);
  exportButton_->setObjectName(QStringLiteral("exportButton"));
  exportButton_->setAutoDefault(false);
  connect(importButton_, &QPushButton::clicked, this, &FeedsDialog::onImportButtonClicked);
  connect(exportButton_, &QPushButton::clicked, this, &FeedsDialog::onExportButtonClicked);
  opml->addWidget(importButton_);
  opml->addWidget(exportButton_);
  opml->addStretch();
  layout->addLayout(opml);

  statusLabel_ = new QLabel(this);
  statusLabel_->setObjectName(QStringLiteral("feedsStatus"));
  statusLabel_->setWordWrap(true);
  // The status repeats titles, addresses and error texts that come from feeds and files, and none
  // of that may be rendered as markup.
  statusLabel_->setTextFormat(Qt::PlainText);
  statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  whenLabel_ = new QLabel(this);
  whenLabel_->setObjectName(QStringLiteral("feedsWhen"));
  whenLabel_->setWordWrap(true);
  layout->addWidget(statusLabel_);
  layout->addWidget(whenLabel_);

  auto* buttons = new QDialogButtonBox(this);
  okButton_ = buttons->addButton(QDialogButtonBox::Ok);
  okButton_->setObjectName(QStringLiteral("okButton"));
  cancelButton_ = buttons->addButton(QDialogButtonBox::Cancel);
  cancelButton_->setObjectName(QStringLiteral("cancelButton"));
  connect(buttons, &QDialogButtonBox::accepted, this, &FeedsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FeedsDialog::reject);
  layout->addWidget(buttons);
  retranslate();
}

void FeedsDialog::retranslate() {
  setWindowTitle(own(ownText("FeedsDialog", "Podkastaj fluoj")));
  for (const StationIndex k : allStations()) {
    const auto i = k.slot();
    names_[i]->setText(stationName(k));
    offBoxes_[i]->setText(own(ownText("FeedsDialog", "malsxaltita")));
    checkButtons_[i]->setText(own(ownText("FeedsDialog", "Kontrolu")));
    // The check buttons and off boxes look alike in each row, so the accessible names of a row's
    // controls carry the station's name for screen readers.
    addressFields_[i]->setAccessibleName(own(ownText("FeedsDialog", "Adreso de la fluo: %1")).arg(stationName(k)));
    offBoxes_[i]->setAccessibleName(own(ownText("FeedsDialog", "%1 malsxaltita")).arg(stationName(k)));
    checkButtons_[i]->setAccessibleName(own(ownText("FeedsDialog", "Kontrolu la adreson: %1")).arg(stationName(k)));
  }
  importButton_->setText(own(ownText("FeedsDialog", "Importu OPML(&I)...")));
  exportButton_->setText(own(ownText("FeedsDialog", "Eksportu OPML(&E)...")));
  okButton_->setText(own(ownText("FeedsDialog", "Bone")));
  cancelButton_->setText(own(ownText("FeedsDialog", "Nuligu")));
  statusLabel_->setAccessibleName(own(ownText("FeedsDialog", "Stato")));
  // The notice depends on whether a listing was already made in this run: if so, changes count
  // after the next start, otherwise from the next listing.
  whenLabel_->setText(listedThisRun_ ? own(ownText("FeedsDialog", "La sxangxoj validos post la venonta starto."))
                                     : own(ownText("FeedsDialog", "La sxangxoj validos ekde la venonta listigo.")));
}

// The counterpart of rows(): off is a ticked box with an empty field, the built-in feed an
// unticked box with an empty field, and a feed of its own an unticked box with its address.
void FeedsDialog::showRow(StationIndex k, const StationFeed& feed) {
  const auto i = k.slot();
  offBoxes_[i]->setChecked(feed.kind == StationFeed::Kind::Off);
  addressFields_[i]->setText(feed.kind == StationFeed::Kind::Feed ? fromStd(feed.address) : QString());
}

void FeedsDialog::tell(const QString& text) { statusLabel_->setText(text); }

// The order of the tests decides each row. A ticked box wins whatever the field holds, so a bad
// address there is no error; then a blank field means the built-in feed; the rest must be an http
// or https address. The first row that fails ends the walk and no partial result is returned.
Result<std::array<StationFeed, kStationCount>> FeedsDialog::rows() const {
  std::array<StationFeed, kStationCount> out{};
  for (const StationIndex k : allStations()) {
    const auto i = k.slot();
    const std::string typed = addressFields_[i]->text().trimmed().toStdString();
    if (offBoxes_[i]->isChecked()) {
      out[i] = {StationFeed::Kind::Off, {}};
    } else if (typed.empty()) {
      out[i] = {StationFeed::Kind::BuiltIn, {}};
    } else if (isHttpAddress(typed)) {
      out[i] = {StationFeed::Kind::Feed, *resolveHttpAddress({}, typed)};
    } else {
      return Failure{own(ownText("FeedsDialog", "Ne estas http- aux https-adreso: ")).toStdString() +
                     stationName(k).toStdString() + ": " + typed};
    }
  }
  return Result<std::array<StationFeed, kStationCount>>::success(out);
}

// Looks for a feed at the typed address and puts what it finds into the row. Nothing is saved by
// this; the result counts only once accept runs.
void FeedsDialog::onCheckButtonClicked(StationIndex k) {
  if (checking_) return;
  const auto i = k.slot();
  const std::string typed = addressFields_[i]->text().trimmed().toStdString();
  const auto address = isHttpAddress(typed) ? resolveHttpAddress({}, typed) : std::nullopt;
  if (!address) {
    tell(own(ownText("FeedsDialog", "Ne estas http- aux https-adreso: ")) + fromStd(typed));
    return;
  }
  // The fetch waits in a loop of its own, as a pass's pages do: the window
  // and this dialog go on taking events meanwhile, and the buttons that
  // would start another check or end the dialog wait for it.
  checking_ = true;
  for (QPushButton* button : checkButtons_) button->setEnabled(false);
  okButton_->setEnabled(false);
  tell(own(ownText("FeedsDialog", "Legas ")) + fromStd(*address) + QStringLiteral("..."));
  const auto found = findFeed(app_.pages, *address, static_cast<std::size_t>(stationInfo(k).urlSlots));
  // Reset before the result is looked at, so a failed search gives the buttons back just as a
  // successful one does.
  checking_ = false;
  for (QPushButton* button : checkButtons_) button->setEnabled(true);
  okButton_->setEnabled(true);
  if (!found) {
    tell(own(ownText("FeedsDialog", "Neniu fluo: ")) + fromStd(found.error()));
    return;
  }
  // Unticking the box enables the field again and makes rows() take the address into account. The
  // address found replaces the typed one, since the two may differ.
  offBoxes_[i]->setChecked(false);
  addressFields_[i]->setText(fromStd(found->address));
  QString text = fromStd(found->address) + QStringLiteral(": \"") + fromStd(found->title) + QStringLiteral("\", ") +
                 own(ownText("FeedsDialog", "sonaj eroj: %1")).arg(found->audioItems);
  // Further feeds are only named in the status; to use one, the listener has to enter its address.
  for (const FeedLink& other : found->otherFeeds)
    text += QLatin1Char('\n') + own(ownText("FeedsDialog", "ankaux: ")) + fromStd(other.address);
  tell(text);
}

void FeedsDialog::onImportButtonClicked() {
  QFileDialog chooser(this, own(ownText("FeedsDialog", "Importu OPML")));
  chooser.setObjectName(QStringLiteral("importFileDialog"));
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setFileMode(QFileDialog::ExistingFile);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  const QString path = chooser.selectedFiles().front();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    tell(own(ownText("FeedsDialog", "Ne povas legi ")) + path + QStringLiteral(": ") + file.errorString());
    return;
  }
  // Reading one byte past the limit bounds the memory used and still lets a file that is too long
  // be told from one that just fits.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxOpmlBytes) + 1);
  const auto feeds = readOpml(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!feeds) {
    tell(path + QStringLiteral(": ") + fromStd(feeds.error()));
    return;
  }
  // The plan is made against the rows as they stand, so edits not yet saved count as current. If a
  // row holds a bad address, rows() fails and the saved feeds are used instead.
  const auto now = rows();
  FeedSettings shownNow;
  if (now) shownNow.stations = *now;
  const ImportPlan plan = planImport(*feeds, now ? shownNow : current_, false);
  QStringList lines;
  for (const auto& set : plan.set) {
    // Showing the row as a feed also unticks its off box. The change stays on screen until accept
    // writes it.
    showRow(set.station, {StationFeed::Kind::Feed, set.address});
    lines << stationName(set.station) + QStringLiteral(": ") + fromStd(set.address);
  }
  // Stations the plan keeps are reported with their present address, and their rows are not
  // touched.
  for (const auto& kept : plan.kept)
    lines << own(ownText("FeedsDialog", "restas: ")) + stationName(kept.station) + QStringLiteral(": ") +
                 fromStd(kept.current);
  for (const OpmlFeed& other : plan.others)
    lines << own(ownText("FeedsDialog", "ne stacio: ")) + fromStd(other.text) + QStringLiteral(" (") +
                 fromStd(other.address) + QLatin1Char(')');
  tell(lines.join(QLatin1Char('\n')));
}

// Exports the rows as shown, saved or not. They are tested before the file dialog opens, so a bad
// address is reported without asking for a file name first.
void FeedsDialog::onExportButtonClicked() {
  const auto now = rows();
  if (!now) {
    tell(fromStd(now.error()));
    return;
  }
  QFileDialog chooser(this, own(ownText("FeedsDialog", "Eksportu OPML")));
  chooser.setObjectName(QStringLiteral("exportFileDialog"));
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  const QString path = chooser.selectedFiles().front();
  std::vector<OpmlFeed> feeds;
  // Only stations with an address of their own are written; built-in and switched-off ones are
  // left out. The name goes out untranslated, unlike on screen.
  for (const StationIndex k : allStations())
    if ((*now)[k.slot()].kind == StationFeed::Kind::Feed)
      feeds.push_back({std::string(stationInfo(k).name), (*now)[k.slot()].address});
  const std::string document = opmlDocument(feeds);
  // QSaveFile writes to a temporary file and puts it in place at commit, so a failed open, a short
  // write or a failed commit leaves an existing file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(document.data(), static_cast<qint64>(document.size())) != static_cast<qint64>(document.size()) ||
      !file.commit()) {
    tell(own(ownText("FeedsDialog", "Ne povas skribi ")) + path + QStringLiteral(": ") + file.errorString());
    return;
  }
  tell(own(ownText("FeedsDialog", "Skribita: ")) + path);
}

// Closes the dialog only when the rows are valid and any changes are saved; otherwise the reason
// is shown and the edits stay. The test of checking_ covers calls that do not come through the
// disabled OK button.
void FeedsDialog::accept() {
  if (checking_) return;
  const auto now = rows();
  if (!now) {
    tell(fromStd(now.error()));
    return;
  }
  // Only the rows that changed are written, so that every other line of
  // the file stays as the listener wrote it.
  std::vector<FeedChange> changes;
  for (const StationIndex k : allStations()) {
    const StationFeed& before = current_.of(k);
    const StationFeed& after = (*now)[k.slot()];
    // Either difference is enough: ticking off for a station that had its own address yields one
    // change, of kind Off with an empty address, and untouched stations add nothing.
    if (before.kind != after.kind || before.address != after.address) changes.push_back({k, after});
  }
  if (!changes.empty()) {
    const Result<> saved = app_.settings.writeFeeds(changes);
    if (!saved) {
      tell(fromStd(saved.error()));
      return;
    }
  }
  // Read back from the settings, not copied from the rows, and done even when nothing had to be
  // written, so written_ is set on each accepted close.
  written_ = app_.settings.readFeeds();
  QDialog::accept();
}

}  // namespace zelvarin
