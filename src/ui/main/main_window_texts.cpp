// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own texts, in the letters the listener chose, and the
// choice itself.

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/version.h"
#include "settings/settings.h"
#include "settings/startup.h"
#include "text/own_text.h"
#include "ui/main/main_window.h"
#include "ui/main/station_list.h"
#include "ui/shown_texts.h"

namespace zelvarin {

namespace {

// Puts the main window's captions in place by looking up each source text, written in the
// x-system, through Qt's translations. retranslate() does it all in one pass and starts from the
// source texts, not from what the widgets show, so it can run any number of times. It runs when Qt
// reports a language change, and directly when the listener switches the letters. That switch
// changes the translator first, then the shared state and the captions, and the settings last.
constexpr const char* kContext = "MainWindow";

// Matched by position: caption i goes to modeOptions_[i].
constexpr std::array<const char*, 3> kOptionCaptions{ownText("MainWindow", "ne elsxutas(&0)"),
                                                     ownText("MainWindow", "temp.mp3(&1)"),
                                                     ownText("MainWindow", "(propra nomo).MP3 (&2)")};

// Entry k goes to focusItems_[k], so the order must be that of the menu's items. Too few captions
// would still compile and leave null pointers at the end. The letters after "&" all differ, also
// from the "&L" of focusListButtonItem_.
constexpr std::array<const char*, kStationCount> kFocusCaptions{ownText("MainWindow", "Cxina Radio Inernacia(&C)"),
                                                                ownText("MainWindow", "Pola Radio(&P)"),
                                                                ownText("MainWindow", "Radio 3ZZZ(&Z)"),
                                                                ownText("MainWindow", "Radio Boa Nova(&B)"),
                                                                ownText("MainWindow", "Radio Vatikana(&V)"),
                                                                ownText("MainWindow", "Radio Havano Kubo(&K)"),
                                                                ownText("MainWindow", "Esp. Retradio(&R)"),
                                                                ownText("MainWindow", "RadioVerda(&D)"),
                                                                ownText("MainWindow", "Varsovia Vento(&T)"),
                                                                ownText("MainWindow", "Radio Esperanto(&E)"),
                                                                ownText("MainWindow", "Panama Radio(&M)"),
                                                                ownText("MainWindow", "Vocxoj el Japanio(&J)"),
                                                                ownText("MainWindow", "Radio Cxerizo(&O)")};

QString own(const char* source) { return shown(kContext, source); }

// A string_view need not end in a null character, which shown() relies on; the std::string copy
// adds it and lives until the call returns.
QString fromView(const char* context, std::string_view source) { return shown(context, std::string(source).c_str()); }

}  // namespace

// Uses the widgets and menu items unchecked, so all of them must exist before the first call.
void MainWindow::retranslate() {
  setWindowTitle(own(ownText("MainWindow", "ZelVARIN (Ver. %1)  ")).arg(QLatin1String(kVersion)));
  listButton_->setText(own(ownText("MainWindow", "Listu (&L)")));
  markButton_->setText(own(ownText("MainWindow", "marku  # ")));
  downloadModeBox_->setTitle(own(ownText("MainWindow", "Elsxuti kaj konservi MP3 ")));
  for (std::size_t i = 0; i < kOptionCaptions.size(); ++i) modeOptions_[i]->setText(own(kOptionCaptions[i]));
  closeButton_->setText(own(ownText("MainWindow", "Fermu(&X)")));
  for (StationIndex k = 0; k < kStationCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    stationButtons_[i]->setText(fromView(kStationTexts, stationInfo(k).caption));
    stationLists_[i]->setStationName(fromView(kStationTexts, stationInfo(k).name));
  }
  urlLabel_->setText(own(ownText("MainWindow", "URL")));
  // Read back from the label, so it must follow the line that sets it.
  urlLine_->setAccessibleName(urlLabel_->text());

  realAudioMenu_->setTitle(own(ownText("MainWindow", "RealAuxdio(&R)")));
  // The dated items: "CxRI " and the day in the letters chosen, the date as it is.
  DayAbbreviations days = app_.state.dayAbbrev;
  // Translates the local copy only. The shared state keeps the source forms, which the next pass
  // needs to look up again.
  for (std::string& day : days) day = shown(kDayTexts, day.c_str()).toStdString();
  const auto dated = criDatedCaptions(app_.clock.today(), days, TranslatedTexts());
  for (int i = 0; i < kRealAudioCount; ++i) {
    const int d = i - kFirstDatedItem;
    // The item at kFirstDatedItem has d = 0 and takes dated[0]; the one before it has d = -1 and
    // keeps its fixed caption.
    realAudioItems_[static_cast<std::size_t>(i)]->setText(
        d >= 0 && d < kDatedItemCount ? QString::fromStdString(dated[static_cast<std::size_t>(d)])
                                      : fromView(kLinkTexts, realAudioCaption(i)));
  }
  focusMenu_->setTitle(own(ownText("MainWindow", "Fokuso(&F)")));
  for (std::size_t k = 0; k < kFocusCaptions.size(); ++k) focusItems_[k]->setText(own(kFocusCaptions[k]));
  focusListButtonItem_->setText(own(ownText("MainWindow", "Listu(&L)")));
  webMenu_->setTitle(own(ownText("MainWindow", "TTT(&T)")));
  for (int i = 0; i < kWebPageCount; ++i)
    webPageItems_[static_cast<std::size_t>(i)]->setText(fromView(kLinkTexts, webPageCaption(i)));
  fileManagerItem_->setText(own(ownText("MainWindow", "MP3(&M)")));
  settingsButton_->setText(own(ownText("MainWindow", "Agordoj(&A)")));
  realLettersItem_->setText(own(ownText("MainWindow", "Unikodaj literoj(&U)")));
  // Follows the translator, not the click: if the translation could not be loaded, the mark goes
  // off again.
  realLettersItem_->setChecked(letters_.chosen());
  feedsItem_->setText(own(ownText("MainWindow", "Podkastaj fluoj(&S)...")));
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) retranslate();
  QMainWindow::changeEvent(event);
}

// Switching off makes choose() return true as well, so "&& on" is what turns that into false in
// the state. A failed load also gives false.
void MainWindow::onRealLettersItemTriggered(bool on) {
  // Stored like the download mode, and in force at once for every window.
  app_.state.realLetters = letters_.choose(on) && on;
  // After a failed load no translator changes and no LanguageChange comes, so this call is what
  // resets the item's check mark.
  retranslate();
  // Stores the letters in force, not those asked for. If writing fails, the listener is told and
  // the choice still holds for this run.
  const Result written = app_.settings.writeSetting(kLettersKey, app_.state.realLetters ? kRealLetters : kXLetters);
  if (!written) app_.prompter.message(written.error());
}

}  // namespace zelvarin
