// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in links to the broadcasters: station pages, web pages, programmes.

#include "station_pages/fixed_links.h"

#include "text/own_text.h"
#include "text/text.h"

namespace zelvarin {

namespace {

// Pairs host keys with paths in constant tables and joins them to full addresses through Hosts, so
// a changed host alters the addresses while the tables stay as they are. Station and web pages are
// plain lookups by index. The RealAudio items come in two kinds: undated ones have constant links,
// while dated ones carry their date in the caption, which criDatedCaptions builds and realAudioUrl
// takes apart again for criRealAudioUrl. An index outside its range gives empty text.
struct Link {
  HostKey key;
  std::string_view path;
};

struct CaptionedLink {
  std::string_view caption;
  HostKey key;
  std::string_view path;
};

// Indexed directly by StationIndex, so the rows must stay in the order of the stations. A row too
// few would still compile and leave an empty path at the end.
constexpr std::array<Link, kStationCount> kStationPages{{
    {HostKey::CriSite, "/radio/cri.htm"},
    {HostKey::RetradioBlog, "/"},
    {HostKey::ZzzBlog, "/3ZZZradio/"},
    {HostKey::BoanovaWww, "/"},
    {HostKey::VatikanaSite, "/index.php"},
    {HostKey::KuboSite, "/eo/sono.html"},
    {HostKey::PerantoBlog, "/"},
    {HostKey::VerdaSite, "/"},
    {HostKey::VentoHome, "/"},
    {HostKey::EsperantoFeed, "/"},
    {HostKey::AmerikoSite, "/eo/radioaktiva"},
    {HostKey::VejBlog, "/"},
    {HostKey::CxerizoSite, "/podkasto/radiocxerizo.htm"},
}};

// Two items share the caption "Radio Aktiva": item 10 is Radio Habana Cuba's
// sound page and item 14 Panama Radio's page, as the menu has always had it.
constexpr std::array<CaptionedLink, kWebPageCount> kWebPages{{
    {ownText("station_pages", "Cxina Radio Internacia"), HostKey::CriHome, "/"},
    {ownText("station_pages", "Pola Retradio"), HostKey::RetradioBlog, "/"},
    {ownText("station_pages", "Pola Radio"), HostKey::PolaSite, "/eo/"},
    {ownText("station_pages", "Radio 3ZZZ (arkivo)"), HostKey::ZzzBlog, "/3ZZZradio/"},
    {ownText("station_pages", "Radio 3ZZZ "), HostKey::ZzzSite, "/"},
    {ownText("station_pages", "Radio Boa Nova"), HostKey::BoanovaWww, "/"},
    {ownText("station_pages", "Radio Vatikana Arkivo"), HostKey::VatikanaSite, "/index.php"},
    {ownText("station_pages", "Radio Vatikana"), HostKey::VatikanaArchive, "/esp/index.asp"},
    {ownText("station_pages", "Radio Havano Kubo (podkasto)"), HostKey::AmerikoSite, "/eo/rhc"},
    {ownText("station_pages", "Radio Havano Kubo"), HostKey::KuboSite, "/eo/"},
    {ownText("station_pages", "Radio Aktiva"), HostKey::KuboSite, "/eo/sono.html"},
    {ownText("station_pages", "RadioVerda"), HostKey::VerdaSite, "/"},
    {ownText("station_pages", "Varsovia Vento "), HostKey::VentoHome, "/"},
    {ownText("station_pages", "Radio Esperanto"), HostKey::EsperantoFeed, "/"},
    {ownText("station_pages", "Radio Aktiva"), HostKey::PanamaSite, "/"},
    {ownText("station_pages", "Esperanta Retradio"), HostKey::RetradioHome, "/retradio"},
    {ownText("station_pages", "Gvido de Radio en Esperanto"), HostKey::GuideSite, "/"},
    {ownText("station_pages", "ZelVARIN"), HostKey::ProgramHome, "/"},
}};

// The undated "RealAuxdio(&R)" items, by index.
constexpr CaptionedLink kZzzProgramme{ownText("station_pages", "Radio 3ZZZ"), HostKey::ZzzSite, "//rmFiles/MON13.ram"};
constexpr CaptionedLink kVatikanaWeekday{ownText("station_pages", "Vatikana(Me,Jxa)"), HostKey::VatikanaMirrorUs,
                                         "/webcasting/esperanto_1_1.rm"};
constexpr CaptionedLink kVatikanaSunday{ownText("station_pages", "Vatikana(Di)"), HostKey::VatikanaMirrorUs,
                                        "/webcasting/esperanto_2_1.rm"};

// The link for an undated item, or null for the dated items 1 to 7 and for an index out of range.
// The pointer leads to a constant, so it stays valid for the whole run.
const CaptionedLink* undatedRealAudio(int index) {
  switch (index) {
    case 0:
      return &kZzzProgramme;
    case 8:
      return &kVatikanaWeekday;
    case 9:
      return &kVatikanaSunday;
    default:
      return nullptr;
  }
}

bool isDatedItem(int index) { return index >= kFirstDatedItem && index < kFirstDatedItem + kDatedItemCount; }

// Used in two ways that must agree: its text starts each dated caption, and its length, 5, tells
// realAudioUrl where the date begins.
constexpr std::string_view kDatedCaptionStart = ownText("station_pages", "CxRI ");

// The archive moved on this day; dates are compared as yyyymmdd text.
constexpr std::string_view kArchiveChange = "20040309";

// The pieces that differ between the two archives; criRealAudioUrl joins them with the date in the
// order of the fields.
struct Archive {
  HostKey key;
  std::string_view path;                     // after the host, up to the year
  std::string_view folderJoint;              // between the month folder and the day code
  std::array<std::string_view, 7> dayCodes;  // Sunday first
};

// 2004-03-08, a Monday, gives /spread/media/2004/03/Esperanto_Mon_2029_2004-03-08_19-00-00.rm.
constexpr Archive kOldArchive{
    HostKey::CriRtspOld,
    "/spread/media/",
    "/Esperanto_",
    {"Sun_2028_", "Mon_2029_", "Tue_2030_", "Wed_2031_", "Thu_2032_", "Fri_2033_", "Sat_2034_"}};
// 2004-03-09, a Tuesday, gives /spread/esperanto/2004/03/esperanto_3064_2004-03-09_19-00-00.rm.
constexpr Archive kNewArchive{HostKey::CriRtsp,
                              "/spread/esperanto/",
                              "/esperanto_",
                              {"3062_", "3063_", "3064_", "3065_", "3066_", "3067_", "3068_"}};

constexpr std::string_view kProgrammeTime = "_19-00-00.rm";

}  // namespace

std::string stationPageUrl(const Hosts& hosts, StationIndex k) {
  if (k < 0 || k >= kStationCount) return {};
  const Link& link = kStationPages[static_cast<std::size_t>(k)];
  return hosts.http(link.key, link.path);
}

std::string_view webPageCaption(int index) {
  if (index < 0 || index >= kWebPageCount) return {};
  return kWebPages[static_cast<std::size_t>(index)].caption;
}

std::string webPageUrl(const Hosts& hosts, int index) {
  if (index < 0 || index >= kWebPageCount) return {};
  const CaptionedLink& link = kWebPages[static_cast<std::size_t>(index)];
  return hosts.http(link.key, link.path);
}

std::string_view realAudioCaption(int index) {
  const CaptionedLink* link = undatedRealAudio(index);
  return link ? link->caption : std::string_view{};
}

std::array<std::string, kDatedItemCount> criDatedCaptions(const Date& today, const DayAbbreviations& days,
                                                          const Texts& texts) {
  // data() passes on a bare pointer without the length, so the constant has to end in a NUL.
  const std::string start = texts.translate(kLinkTexts, kDatedCaptionStart.data());
  std::array<std::string, kDatedItemCount> captions;
  std::string d = formatDate(today);
  for (auto& caption : captions) {
    // The caption is made before the date is shifted, so the first one is today's and the seventh
    // lies six days back.
    caption = start + dateWithDay(d, days);
    d = shiftDate(-1, d);
  }
  return captions;
}

std::string realAudioUrl(const Hosts& hosts, int index, std::string_view caption) {
  // Only a dated item looks at the caption, which must still have its untranslated start: the date
  // is taken from character 6 on, and a start of another length would move the cut.
  if (isDatedItem(index))
    return criRealAudioUrl(hosts, midChars(caption, kDatedCaptionStart.size() + 1, caption.size()));
  const CaptionedLink* link = undatedRealAudio(index);
  return link ? hosts.http(link->key, link->path) : std::string{};
}

std::string criRealAudioUrl(const Hosts& hosts, std::string_view dateText) {
  const std::string year(midChars(dateText, 1, 4));
  const std::string month(midChars(dateText, 6, 2));
  const std::string day(midChars(dateText, 9, 2));
  // The date is put together again with hyphens, so the characters at places 5 and 8 do not
  // matter: "2004/03/09" reads like "2004-03-09".
  const auto date = parseDate(year + "-" + month + "-" + day);
  // The lengths are checked as well because the comparison below and the path both rely on four
  // digits for the year and two each for month and day.
  if (!date || year.size() != 4 || month.size() != 2 || day.size() != 2) return {};

  // With fixed widths, text order is date order: "20040308" sorts before "20040309" and takes the
  // old archive, while the day of the change itself takes the new one.
  const Archive& archive = year + month + day < kArchiveChange ? kOldArchive : kNewArchive;
  std::string path(archive.path);
  path += year + "/" + month;
  path += archive.folderJoint;
  // dayOfWeek counts from 1 for Sunday and the codes from 0, hence the minus one: a Tuesday is 3
  // and takes entry 2.
  path += archive.dayCodes[static_cast<std::size_t>(dayOfWeek(*date) - 1)];
  path += year + "-" + month + "-" + day;
  path += kProgrammeTime;
  return hosts.url("rtsp", archive.key, path);
}

}  // namespace zelvarin
