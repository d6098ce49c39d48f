// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "app/station_feeds.h"
#include "listing/lister.h"
#include "listing/listing_command.h"

namespace zelvarin {

// The thirteen station listers. Each `...Pages` function gives the addresses
// its lister reads, in the order it reads them.

// Station 0, China Radio International: the archive links of five pages.
std::vector<std::string> chinaRadioPages(const Hosts& hosts);
void listChinaRadio(ListerContext& ctx);
// True when `link` is one of the links station 0 has gathered so far.
bool isKnownChinaLink(const EpisodeList& list, const std::string& link);

// Station 1, Polish Radio: the proxied MP3 addresses of its feed.
std::vector<std::string> polaRadioPages(const Hosts& hosts);
void listPolaRadio(ListerContext& ctx);

// Station 2, Radio 3ZZZ: the MP3 links of the first three blog pages.
std::vector<std::string> radio3zzzPages(const Hosts& hosts);
void listRadio3zzz(ListerContext& ctx);

// Station 3, Radio Boa Nova: the bilingual "falamundo-" files.
std::vector<std::string> boaNovaPages(const Hosts& hosts);
void listBoaNova(ListerContext& ctx);

// Station 4, Radio Vatikana: the dates of the broadcast pages.
std::vector<std::string> vatikanaPages(const Hosts& hosts);
void listVatikana(ListerContext& ctx);

// Station 5, Radio Habana Cuba: the files of its MP3 folder.
std::vector<std::string> havanoKuboPages(const Hosts& hosts);
void listHavanoKubo(ListerContext& ctx);

// Station 6, Esperanta Retradio: the MP3 files linked from the blog.
std::vector<std::string> retradioPages(const Hosts& hosts);
void listRetradio(ListerContext& ctx);

// Station 7, Radio Verda: the dated programme links of three pages.
std::vector<std::string> radioVerdaPages(const Hosts& hosts);
void listRadioVerda(ListerContext& ctx);

// Station 8, Varsovia Vento: one entry per broadcast date of its feed.
std::vector<std::string> varsoviaVentoPages(const Hosts& hosts);
void listVarsoviaVento(ListerContext& ctx);

// Station 9, Radio Esperanto: one entry per MP3 file of its feed.
std::vector<std::string> radioEsperantoPages(const Hosts& hosts);
void listRadioEsperanto(ListerContext& ctx);

// Station 10, Radio Aktiva: one entry per short file name.
std::vector<std::string> radioAktivaPages(const Hosts& hosts);
void listRadioAktiva(ListerContext& ctx);

// Station 11, Vocxoj el Japanio: the files the blog links through its file hosts.
std::vector<std::string> vocxojElJapanioPages(const Hosts& hosts);
void listVocxojElJapanio(ListerContext& ctx);

// Station 12, Radio Cxerizo: the files of its podcast folder.
std::vector<std::string> radioCxerizoPages(const Hosts& hosts);
void listRadioCxerizo(ListerContext& ctx);

// The thirteen listers, by station index, in the order a pass runs them.
const std::array<Lister, kStationCount>& stationListers();

// The listers of a pass under section FEEDS: a station with a feed reads it
// (listFeed) in place of its built-in pages; a station turned off has no
// lister, so it lists nothing, fetches nothing and tells nothing; every
// other station keeps its own.
std::array<Lister, kStationCount> passListers(const FeedSettings& feeds);

// The listing command over the listers of the pass.
void runListingCommand(AppContext& app, MainView& view, const ListerEvents& events = {});

// `station`'s lister of the pass alone, with its pages and its saved marks:
// what the other stations' hosts do costs it nothing. False when it was
// cancelled.
bool listOneStation(AppContext& app, StationIndex station, const ListerEvents& events = {});

}  // namespace zelvarin
