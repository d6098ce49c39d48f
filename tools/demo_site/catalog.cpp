// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog.h"

#include "settings/feed_settings.h"

namespace zelvarin::demo {

// Holds the demo's fixed content as three tables and turns their rows into addresses. The station
// number ties them together: it is the position in the station list and the first field of each
// broadcast and feed. A feed finds its broadcasts through its path, which they carry as their
// page. Rows name hosts by key, and the caller's Hosts supplies the real names, so the same tables
// work with whatever hosts are configured. fileUrl builds on filePath, which fills in a host that
// sits inside a path.
const std::vector<DemoStation>& demoStations() {
  // The order is the numbering: the first entry is station 0 and Radio Verda, the eighth, is
  // station 7. An entry inserted in the middle would shift the stations after it away from their
  // broadcasts and feeds, so all three tables would have to change together.
  static const std::vector<DemoStation> stations{
      {"Ĉina Radio Internacia", HostKey::CriSite},  {"Pola Radio", HostKey::FeedHub},
      {"Radio tri-zo-zo-zo", HostKey::ZzzBlog},     {"Radio Boa Nova", HostKey::BoanovaSite},
      {"Radio Vatikana", HostKey::VatikanaSite},    {"Radio Havano Kubo", HostKey::KuboSite},
      {"Esperanta Retradio", HostKey::PerantoBlog}, {"Radio Verda", HostKey::VerdaSite},
      {"Varsovia Vento", HostKey::FeedHub},         {"Radio Esperanto", HostKey::EsperantoFeed},
      {"Radio Aktiva", HostKey::AmerikoSite},       {"Voĉoj el Japanio", HostKey::VejBlog},
      {"Radio Ĉerizo", HostKey::CxerizoSite},
  };
  // The list is built on the first call and lives until the program ends, so the reference stays
  // valid.
  return stations;
}

// Three to six broadcasts a station, in the weeks before 1 March 2013, in
// each broadcaster's own file names.
const std::vector<Broadcast>& demoBroadcasts() {
  using enum HostKey;
  // The file's host is given apart from the station's page host because the two can differ:
  // station 1 has its pages on FeedHub and its older files on FeedProxy. The date is a field of
  // its own because some paths, such as podkasto-125.mp3, hold none. Rows that share a feed's page
  // must stay newest first, as the Atom feed takes its own date from the first of them: 1 March
  // 2025 for station 7.
  static const std::vector<Broadcast> broadcasts{
      {0, "/radio/info.htm", "mms", CriMms, "/esperanto/2013/0301.mp3", {2013, 3, 1}, ""},
      {0, "/radio/china.htm", "mms", CriMms, "/esperanto/cxinio/vojagxo.mp3", {2013, 2, 27}, ""},
      {0, "/radio/cri.htm", "mms", CriMms, "/esperanto/novajxoj.wma", {2013, 3, 1}, ""},
      {0, "/radio/cri.htm", "mms", CriMmsAlt, "/esperanto/elsendo-vespera.wma", {2013, 2, 28}, ""},
      {0, "/radio/music.htm", "mms", CriMms, "/esperanto/muziko/0226.mp3", {2013, 2, 26}, ""},
      {0, "/radio/video.htm", "mms", CriMms, "/esperanto/pekino.wmv", {2013, 2, 25}, ""},

      {1, "/retradio", "http", FeedProxy, "/~r/retradio/~5/kX2mQ/01-03-2013.mp3", {2013, 3, 1}, ""},
      {1, "/retradio", "http", FeedProxy, "/~r/retradio/~5/pR7tA/28-02-2013.mp3", {2013, 2, 28}, ""},
      {1, "/retradio", "http", FeedProxy, "/~r/retradio/~5/bN4wE/27-02-2013.mp3", {2013, 2, 27}, ""},
      {1, "/retradio", "http", FeedProxy, "/~r/retradio/~5/zQ9cL/26-02-2013.mp3", {2013, 2, 26}, "pola-2013-02-26.mp3"},
      {1, "/retradio", "http", FeedProxy, "/~r/retradio/~5/hT3vS/25-02-2013.mp3", {2013, 2, 25}, ""},

      {2, "/3ZZZradio/", "http", ZzzBlog, "/sono/2013-02-25-elsendo.mp3", {2013, 2, 25}, ""},
      {2, "/3ZZZradio/", "http", ZzzBlog, "/sono/2013-02-18-elsendo.mp3", {2013, 2, 18}, "3zzz-2013-02-18.mp3"},
      {2, "/3ZZZradio/page/2/", "http", ZzzBlog, "/sono/2013-02-11-elsendo.mp3", {2013, 2, 11}, ""},
      {2, "/3ZZZradio/page/3/", "http", ZzzBlog, "/sono/2013-02-04-elsendo.mp3", {2013, 2, 4}, ""},

      {3, "/", "http", BoanovaSite, "/dulingve/falamundo-2013-02-24.mp3", {2013, 2, 24}, ""},
      {3, "/", "http", BoanovaSite, "/dulingve/falamundo-2013-02-17.mp3", {2013, 2, 17}, ""},
      {3, "/", "http", BoanovaSite, "/dulingve/falamundo-2013-02-10.mp3", {2013, 2, 10}, ""},

      {4, "/index.php", "http", VatikanaSite, "/2013/0301/rv130301.mp3", {2013, 3, 1}, ""},
      {4, "/index.php", "http", VatikanaSite, "/2013/0227/rv130227.mp3", {2013, 2, 27}, ""},
      {4, "/index.php", "http", VatikanaSite, "/2013/0224/rv130224.mp3", {2013, 2, 24}, ""},
      {4, "/index.php", "http", VatikanaSite, "/2013/0222/rv130222.mp3", {2013, 2, 22}, ""},

      {5, "/eo/sono.html", "http", KuboSite, "/eo/audio/mp3/Esperanto-24-02-13.mp3", {2013, 2, 24}, ""},
      {5, "/eo/sono.html", "http", KuboSite, "/eo/audio/mp3/Esperanto-17-02-13.mp3", {2013, 2, 17}, ""},
      {5, "/eo/sono.html", "http", KuboSite, "/eo/audio/mp3/Esperanto-10-02-13.mp3", {2013, 2, 10}, ""},

      {6, "/", "http", PerantoBlog, "/elsendoj/2013-03-01.mp3", {2013, 3, 1}, ""},
      {6, "/", "http", PerantoBlog, "/elsendoj/2013-02-28.mp3", {2013, 2, 28}, ""},
      {6, "/", "http", PerantoBlog, "/elsendoj/2013-02-27.mp3", {2013, 2, 27}, "esret-2013-02-27.mp3"},
      {6, "/", "http", PerantoBlog, "/elsendoj/2013-02-26.mp3", {2013, 2, 26}, ""},

      {7, "/", "http", VerdaSite, "/sono/verda-2013-03-01.mp3", {2013, 3, 1}, ""},
      {7, "/", "http", VerdaSite, "/sono/verda-2013-02-22.mp3", {2013, 2, 22}, ""},
      {7, "/programoj/?currentPage=2", "http", VerdaSite, "/sono/verda-2013-02-15.mp3", {2013, 2, 15}, ""},
      {7, "/programoj/?currentPage=3", "http", VerdaSite, "/sono/verda-2013-02-08.mp3", {2013, 2, 8}, ""},

      {8, "/VarsoviaVentoPodkasto", "http", VentoHome, "/podkasto/VV_130301.mp3", {2013, 3, 1}, ""},
      {8, "/VarsoviaVentoPodkasto", "http", VentoHome, "/podkasto/VV_130215.mp3", {2013, 2, 15}, ""},
      {8, "/VarsoviaVentoPodkasto", "http", VentoHome, "/podkasto/130201.mp3", {2013, 2, 1}, ""},

      {9, "/", "http", EsperantoFeed, "/podkasto/podkasto-125.mp3", {2013, 2, 27}, ""},
      {9, "/", "http", EsperantoFeed, "/podkasto/podkasto-124.mp3", {2013, 2, 20}, "esp-podkasto-124.mp3"},
      {9, "/", "http", EsperantoFeed, "/podkasto/podkasto-123.mp3", {2013, 2, 13}, ""},

      {10, "/eo/radioaktiva", "http", AmerikoSite, "/eo/arkivo/radioaktiva-elsendo-0044.mp3", {2013, 2, 28}, ""},
      {10,
       "/eo/radioaktiva",
       "http",
       AmerikoSite,
       "/eo/arkivo/radioaktiva-elsendo-0043.mp3",
       {2013, 2, 14},
       "aktiva-elsendo-0043.mp3"},
      {10, "/eo/radioaktiva", "http", AmerikoSite, "/eo/arkivo/radioaktiva-elsendo-0042.mp3", {2013, 1, 31}, ""},

      {11, "/", "http", BlogFiles1, "/getfile/a7/2013-02-24.mp3", {2013, 2, 24}, ""},
      {11, "/", "http", BlogFiles1, "/getfile/c2/2013-02-10.mp3", {2013, 2, 10}, ""},
      {11, "/", "http", BlogService, "/getfile/{blog-files}/f9/2013-01-27.mp3", {2013, 1, 27}, ""},

      {12,
       "/podkasto/radiocxerizo.htm",
       "http",
       CxerizoSite,
       "/podkasto/radiocxerizo2013-03-01.mp3",
       {2013, 3, 1},
       "cxerizo-2013-03-01.mp3"},
      {12,
       "/podkasto/radiocxerizo.htm",
       "http",
       CxerizoSite,
       "/podkasto/radiocxerizo2013-02-15.mp3",
       {2013, 2, 15},
       ""},
      {12, "/podkasto/radiocxerizo.htm", "http", CxerizoSite, "/podkasto/radiocxerizo2013-02-01.mp3", {2013, 2, 1}, ""},

      // The current feeds (demoFeeds).
      {1, "/eo/podkasto.xml", "http", PolaSite, "/eo/sono/elsendo-2025-03-07.mp3", {2025, 3, 7}, ""},
      {1, "/eo/podkasto.xml", "http", PolaSite, "/eo/sono/elsendo-2025-02-28.mp3", {2025, 2, 28}, ""},
      {1, "/eo/podkasto.xml", "http", PolaSite, "/eo/sono/elsendo-2025-02-21.mp3", {2025, 2, 21}, ""},

      {2, "/esperanto/podkasto.rss", "http", ZzzSite, "/esperanto/sono/2025-02-24-novajxoj.mp3", {2025, 2, 24}, ""},
      {2, "/esperanto/podkasto.rss", "http", ZzzSite, "/esperanto/sono/2025-02-24-intervjuo.mp3", {2025, 2, 24}, ""},
      {2, "/esperanto/podkasto.rss", "http", ZzzSite, "/esperanto/sono/2025-02-17-novajxoj.mp3", {2025, 2, 17}, ""},

      {7, "/podkasto/atom.xml", "http", VerdaSite, "/sono/2025/verda-2025-03-01.mp3", {2025, 3, 1}, ""},
      {7, "/podkasto/atom.xml", "http", VerdaSite, "/sono/2025/verda-2025-02-22.mp3", {2025, 2, 22}, ""},
      {7, "/podkasto/atom.xml", "http", VerdaSite, "/sono/2025/verda-2025-02-15.mp3", {2025, 2, 15}, ""},

      {9, "/feed/podcast/", "http", EsperantoFeed, "/elsendoj/radio-esperanto-201.mp3", {2025, 3, 2}, ""},
      {9, "/feed/podcast/", "http", EsperantoFeed, "/elsendoj/radio-esperanto-200.mp3", {2025, 2, 23}, ""},
      {9, "/feed/podcast/", "http", EsperantoFeed, "/elsendoj/radio-esperanto-199.mp3", {2025, 2, 16}, ""},
  };
  // Callers may keep pointers to rows, as the feed builder does: the vector is const, so its
  // elements never move.
  return broadcasts;
}

// Four of the thirteen stations have a current feed. The path does two jobs: it is where the feed
// is served, and it selects the feed's broadcasts by exact comparison with their page. Changing it
// here alone would leave the feed empty.
const std::vector<DemoFeed>& demoFeeds() {
  using enum HostKey;
  using enum DemoFeed::Form;
  // The host is the feed's own and need not be the station's page host: station 1 has its pages on
  // FeedHub but its feed on PolaSite. The relative form suits station 2 because its files lie
  // below the feed's own folder, /esperanto/.
  static const std::vector<DemoFeed> feeds{
      {1, PolaSite, "/eo/podkasto.xml", RssItunes},
      {2, ZzzSite, "/esperanto/podkasto.rss", RssRelative},
      {7, VerdaSite, "/podkasto/atom.xml", Atom},
      {9, EsperantoFeed, "/feed/podcast/", RssItunes},
  };
  return feeds;
}

// The key depends on the station alone, so two feeds of one station would get the same key.
std::string feedKey(const DemoFeed& feed) { return feedKeyOf(feed.station); }

// Feeds always go out over HTTP, so DemoFeed needs no scheme field, unlike Broadcast.
std::string feedUrl(const DemoFeed& feed, const Hosts& hosts) { return hosts.http(feed.host, feed.path); }

// Lists the exceptions, so a key newly added to HostKey counts as served by the demo until it is
// named here. A new stream or archive host that the demo cannot stand in for has to be added to
// this line.
bool servedByDemo(HostKey key) {
  using enum HostKey;
  // Both hosts that the mms rows of the broadcast table use, CriMms and CriMmsAlt, are among
  // these.
  return key != CriRtsp && key != CriRtspOld && key != CriMms && key != CriMmsAlt && key != VatikanaMirrorUs;
}

// Works on a copy, since the table's text is a constant view. With a BlogFiles host of h,
// "/getfile/{blog-files}/f9/2013-01-27.mp3" becomes "/getfile/h/f9/2013-01-27.mp3"; a path without
// the placeholder comes back unchanged.
std::string filePath(const Broadcast& broadcast, const Hosts& hosts) {
  // Must match the spelling in the table exactly, braces included; any other spelling would end up
  // in the address as it stands.
  static constexpr std::string_view placeholder = "{blog-files}";
  std::string path(broadcast.path);
  // Replaces the first occurrence only, which is enough while no path holds more than one.
  if (const auto at = path.find(placeholder); at != std::string::npos)
    path.replace(at, placeholder.size(), hosts.host(HostKey::BlogFiles));
  return path;
}

// The scheme comes from the row, so the mms broadcasts keep mms addresses even though the demo
// cannot serve them. Going through filePath keeps the placeholder out of the links.
std::string fileUrl(const Broadcast& broadcast, const Hosts& hosts) {
  return hosts.url(broadcast.scheme, broadcast.host, filePath(broadcast, hosts));
}

}  // namespace zelvarin::demo
