#pragma once

#include <string>
#include <vector>

#include "app/hosts.h"
#include "app/shared_state.h"
#include "listing/lister.h"

namespace zelvarin {

// Station listers 0 to 6. Each `...Pages` function gives the addresses its
// lister reads, in the order it reads them.

// Station 0, China Radio International: the archive links of five pages.
std::vector<std::string> chinaRadioPages(const Hosts& hosts);
void listChinaRadio(ListerContext& ctx);
// True when `link` is one of the links station 0 has gathered so far.
bool isKnownChinaLink(const SharedState& state, const std::string& link);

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

}  // namespace zelvarin
