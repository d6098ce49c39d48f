// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages.h"

#include <cstdio>
#include <functional>
#include <set>

#include "catalog.h"
#include "current_feeds.h"

namespace zelvarin::demo {

namespace {

// Builds the demo site's pages as plain strings from the broadcast catalog and the addresses held
// in Hosts. demoPages() runs the helpers in turn; the listing helpers pick broadcasts by station
// index and page target, turn them into links with fileUrl(), and append finished pages to one
// shared vector. Hosts must hold its final addresses beforehand, since they are written into the
// text. The order of calls matters at the end, where addOtherPages() looks through the pages
// already made to see which hosts lack a home page.
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr const char* kFeed = "application/rss+xml; charset=utf-8";

// Pads with zeros, so 1 March 2013 gives 2013-03-01: ten characters and the terminator, within the
// 16 of the buffer. The same text serves as the visible date, the query of the elsendo.php links
// and the fragment in Radio Verda's links, so a change of form touches all of them.
std::string isoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The date as Radio Verda writes it in its link texts: 2013.3.1.
std::string dottedDate(const CalendarDate& date) {
  return std::to_string(date.year) + "." + std::to_string(date.month) + "." + std::to_string(date.day);
}

// Both strings go in unescaped, so callers must pass text that is already valid HTML.
std::string anchor(const std::string& href, const std::string& text) {
  return "<a href=\"" + href + "\">" + text + "</a>";
}

// The page text holds no ".mp3" and no address beyond the links it is
// given: several listers read every such text on a page.
std::string htmlPage(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"eo\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
         "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n" + body +
         "<p><small>Pruva retejo de ZelVarin: ĉiu elsendo estas mallonga parolata provaĵo.</small></p>\n"
         "</body>\n</html>\n";
}

std::string paragraph(const std::string& text) { return "<p>" + text + "</p>\n"; }

// Keeps the catalog's order and compares the page exactly, query included. The pointers lead into
// what demoBroadcasts() returns, which must therefore outlive the result. No match gives an empty
// list.
std::vector<const Broadcast*> broadcastsOn(int station, std::string_view page) {
  std::vector<const Broadcast*> found;
  for (const Broadcast& b : demoBroadcasts())
    if (b.station == station && b.page == page) found.push_back(&b);
  return found;
}

// The index is the zero-based position in demoStations(), the same number that Broadcast::station
// holds, and must lie within that table.
std::string stationName(int station) { return std::string(demoStations()[static_cast<std::size_t>(station)].name); }

// A list of broadcasts, one link each, the link text made by `text`.
std::string linkList(const std::vector<const Broadcast*>& broadcasts, const Hosts& hosts,
                     const std::function<std::string(const Broadcast&)>& text) {
  std::string list = "<ul>\n";
  for (const Broadcast* b : broadcasts) list += "<li>" + anchor(fileUrl(*b, hosts), text(*b)) + "</li>\n";
  return list + "</ul>\n";
}

std::string broadcastOf(const Broadcast& b) { return "Elsendo de " + isoDate(b.date); }

// A podcast feed: one item per broadcast, its file as the enclosure.
std::string feed(int station, std::string_view page, const Hosts& hosts, HostKey home) {
  // The items carry no date element of their own: the date stands in the title, as in "Elsendo de
  // 2013-03-01". The link of the channel and of its items is the station's home page, while the
  // enclosure names the file.
  std::string items;
  for (const Broadcast* b : broadcastsOn(station, page))
    items += "<item>\n<title>" + broadcastOf(*b) + "</title>\n<link>" + hosts.http(home, "/") + "</link>\n" +
             "<enclosure url=\"" + fileUrl(*b, hosts) + "\" type=\"audio/mpeg\" />\n</item>\n";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\">\n<channel>\n<title>" +
         stationName(station) + "</title>\n<link>" + hosts.http(home, "/") + "</link>\n" + items +
         "</channel>\n</rss>\n";
}

// The target does two jobs: it picks the broadcasts whose page equals it, and it is the address
// the page is served under. A target that differs from the catalog by one slash still gives a
// page, but with an empty list. `more` follows the list, for links to older pages.
void addListingPage(std::vector<Page>& pages, int station, std::string_view target, const Hosts& hosts,
                    const std::string& intro, const std::string& more = {}) {
  const HostKey host = demoStations()[static_cast<std::size_t>(station)].pageHost;
  const std::string body = paragraph(intro) + linkList(broadcastsOn(station, target), hosts, broadcastOf) + more;
  pages.push_back({host, std::string(target), kHtml, htmlPage(stationName(station), body)});
}

// These pages all belong to station 0 and have its name as their heading; the title in each pair
// becomes the paragraph above the list.
void addChinaPages(std::vector<Page>& pages, const Hosts& hosts) {
  const std::pair<const char*, const char*> kinds[] = {{"/radio/info.htm", "Novaĵoj"},
                                                       {"/radio/china.htm", "Ĉinio"},
                                                       {"/radio/cri.htm", "Niaj elsendoj"},
                                                       {"/radio/music.htm", "Muziko"},
                                                       {"/radio/video.htm", "Filmetoj"}};
  for (const auto& [target, title] : kinds) addListingPage(pages, 0, target, hosts, title);
}

// One pass builds both levels: a line in the index, and the page which that line opens, where the
// link to the file is.
void addVatikanaPages(std::vector<Page>& pages, const Hosts& hosts) {
  std::string index = paragraph("La lastaj elsendoj:") + "<ul>\n";
  for (const Broadcast* b : broadcastsOn(4, "/index.php")) {
    // The relative link resolves against /index.php, so elsendo.php?d=2013-03-01 asks for
    // /elsendo.php?d=2013-03-01, the target pushed just below. The two must change together. The
    // date alone tells these pages apart, so each broadcast here needs a day of its own.
    index += "<li>" + anchor("elsendo.php?d=" + isoDate(b->date), broadcastOf(*b)) + "</li>\n";
    pages.push_back(
        {HostKey::VatikanaSite, "/elsendo.php?d=" + isoDate(b->date), kHtml,
         htmlPage("Radio Vatikana: " + broadcastOf(*b), paragraph(anchor(fileUrl(*b, hosts), "Aŭskultu")))});
  }
  pages.push_back({HostKey::VatikanaSite, "/index.php", kHtml, htmlPage("Radio Vatikana", index + "</ul>\n")});
}

// Each broadcast is a link whose text ends in its date in parentheses,
// followed by the link to its file.
void addVerdaPages(std::vector<Page>& pages, const Hosts& hosts) {
  // Element n both selects the page's broadcasts and is its address; element n + 1 is where its
  // link to older programs leads.
  const char* targets[] = {"/", "/programoj/?currentPage=2", "/programoj/?currentPage=3"};
  for (int n = 0; n < 3; ++n) {
    std::string body = paragraph("Programoj, paĝo " + std::to_string(n + 1)) + "<ul>\n";
    for (const Broadcast* b : broadcastsOn(7, targets[n]))
      body += "<li>" + anchor("#" + isoDate(b->date), "Elsendo (" + dottedDate(b->date) + ")") + " " +
              anchor(fileUrl(*b, hosts), "aŭskultu") + "</li>\n";
    body += "</ul>\n";
    // The third page ends the chain: with n = 2 there is no targets[3] to link to.
    if (n < 2) body += paragraph(anchor(targets[n + 1], "Pli malnovaj programoj"));
    pages.push_back({HostKey::VerdaSite, targets[n], kHtml, htmlPage("Radio Verda", body)});
  }
}

void addSimplePage(std::vector<Page>& pages, HostKey host, std::string target, const std::string& title,
                   const std::string& body) {
  pages.push_back({host, std::move(target), kHtml, htmlPage(title, body)});
}

// The pages the station buttons and the "TTT(&T)" menu open that no lister
// reads, and a home page for every host that has none.
void addOtherPages(std::vector<Page>& pages, const Hosts& hosts) {
  using enum HostKey;
  const std::string about = paragraph("Ĉi tiu paĝo staras anstataŭ la paĝo de la dissendanto.");
  addSimplePage(pages, CriHome, "/", "Ĉina Radio Internacia", about);
  addSimplePage(pages, RetradioBlog, "/", "Pola Retradio", about);
  addSimplePage(pages, PolaSite, "/eo/", "Pola Radio", about);
  addSimplePage(pages, ZzzSite, "/", "Radio 3ZZZ", about);
  addSimplePage(pages, BoanovaWww, "/", "Radio Boa Nova", about);
  addSimplePage(pages, VatikanaArchive, "/esp/index.asp", "Radio Vatikana", about);
  addSimplePage(pages, AmerikoSite, "/eo/rhc", "Radio Havano Kubo (podkasto)", about);
  addSimplePage(pages, KuboSite, "/eo/", "Radio Havano Kubo", about);
  addSimplePage(pages, VentoHome, "/", "Varsovia Vento", about);
  addSimplePage(pages, PanamaSite, "/", "Radio Panamo", about);
  addSimplePage(pages, RetradioHome, "/retradio", "Esperanta Retradio", about);
  addSimplePage(pages, ProgramHome, "/", "ZelVarin", paragraph("Kunulo por aŭskulti Esperantan retradion."));

  std::string guide = paragraph("Dek tri dissendantoj en Esperanto:") + "<ul>\n";
  // The links lead to "/" on the station's page host even where its listing has another path, such
  // as /eo/sono.html; the loop at the end of this function supplies home pages that are still
  // absent.
  for (std::size_t k = 0; k < demoStations().size(); ++k)
    guide +=
        "<li>" + anchor(hosts.http(demoStations()[k].pageHost, "/"), std::string(demoStations()[k].name)) + "</li>\n";
  addSimplePage(pages, GuideSite, "/", "Gvido de Radio en Esperanto", guide + "</ul>\n");

  // Every host answers its home page, the hosts of files included.
  std::set<std::pair<HostKey, std::string>> taken;
  // Collected once the pages above are in, so that the fallback does not repeat them. Just the
  // exact target "/" counts: the "/eo/" page added for KuboSite does not stop that host from
  // getting a fallback home page.
  for (const Page& page : pages) taken.insert({page.host, page.target});
  for (const HostKeyInfo& info : hostKeyTable())
    if (servedByDemo(info.key) && !taken.contains({info.key, "/"}))
      addSimplePage(pages, info.key, "/", std::string(info.name), paragraph("Dosierujo de la pruva retejo."));
}

}  // namespace

std::vector<Page> demoPages(const Hosts& hosts) {
  using enum HostKey;
  std::vector<Page> pages;
  addChinaPages(pages, hosts);
  // Stations 1 and 8 are feeds on the same host, FeedHub, told apart by their paths; the last
  // argument is the separate host their home links lead to.
  pages.push_back({FeedHub, "/retradio", kFeed, feed(1, "/retradio", hosts, RetradioBlog)});
  // Three pages chained through `more`: the first links to the second, the second to the third,
  // and the third has no further link.
  addListingPage(pages, 2, "/3ZZZradio/", hosts, "Radio 3ZZZ en Esperanto, el Melburno.",
                 paragraph(anchor("/3ZZZradio/page/2/", "Pli malnovaj")));
  addListingPage(pages, 2, "/3ZZZradio/page/2/", hosts, "Paĝo 2",
                 paragraph(anchor("/3ZZZradio/page/3/", "Pli malnovaj")));
  addListingPage(pages, 2, "/3ZZZradio/page/3/", hosts, "Paĝo 3");
  addListingPage(pages, 3, "/", hosts, "Fala Mundo, dulingve.");
  addVatikanaPages(pages, hosts);
  addListingPage(pages, 5, "/eo/sono.html", hosts, "Sono en Esperanto.");
  addListingPage(pages, 6, "/", hosts, "Ĉiutagaj elsendoj.");
  addVerdaPages(pages, hosts);
  pages.push_back({FeedHub, "/VarsoviaVentoPodkasto", kFeed, feed(8, "/VarsoviaVentoPodkasto", hosts, VentoHome)});
  addListingPage(pages, 9, "/", hosts, "La podkasto de Radio Esperanto.");
  addListingPage(pages, 10, "/eo/radioaktiva", hosts, "Radio Aktiva el Urugvajo.");
  addListingPage(pages, 11, "/", hosts, "Voĉoj el Japanio.");
  addListingPage(pages, 12, "/podkasto/radiocxerizo.htm", hosts, "La podkasto de Radio Ĉerizo.");
  // The returned vector lives until the loop ends, so its pages can be moved out instead of
  // copied.
  for (Page& page : currentFeedPages(hosts)) pages.push_back(std::move(page));
  // Has to stay last: a "/" page added after it would come second to the fallback for that host,
  // and DemoSite::start() keeps the first page it meets for a host and target.
  addOtherPages(pages, hosts);
  return pages;
}

}  // namespace zelvarin::demo
