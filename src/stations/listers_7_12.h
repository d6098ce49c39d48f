/*
 * Declares, for each of these stations, a function that turns the hosts into page addresses and a
 * lister that reads those pages. stations/listers.h declares the same functions, so a changed
 * signature must change in both headers.
 */
#pragma once

#include <string>
#include <vector>

#include "listing/lister.h"

namespace zelvarin {

// Stations 7 to 12: each lister and the pages it reads, in read order.

void listRadioVerda(ListerContext& ctx);
std::vector<std::string> radioVerdaPages(const Hosts& hosts);

void listVarsoviaVento(ListerContext& ctx);
std::vector<std::string> varsoviaVentoPages(const Hosts& hosts);

void listRadioEsperanto(ListerContext& ctx);
std::vector<std::string> radioEsperantoPages(const Hosts& hosts);

void listRadioAktiva(ListerContext& ctx);
std::vector<std::string> radioAktivaPages(const Hosts& hosts);

void listVocxojElJapanio(ListerContext& ctx);
std::vector<std::string> vocxojElJapanioPages(const Hosts& hosts);

void listRadioCxerizo(ListerContext& ctx);
std::vector<std::string> radioCxerizoPages(const Hosts& hosts);

}  // namespace zelvarin
