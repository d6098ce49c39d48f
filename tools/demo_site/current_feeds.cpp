// SPDX-License-Identifier: GPL-3.0-or-later
#include "current_feeds.h"

#include <array>
#include <cstdio>

#include "catalog.h"
#include "spoken.h"
#include "text/dates.h"

namespace zelvarin::demo {
namespace {

// Writes the demo's podcast feeds as XML text and returns them as pages ready to serve.
// currentFeedPages walks the feed table and hands each feed to atomFeed or rssFeed; both collect
// the feed's broadcasts, take the station's clock and join the parts as strings. Nothing escapes
// the text on the way, so names, paths and hosts must hold no character that XML reserves, and the
// one "&" in an address is written as an entity by hand.
constexpr const char* kRssType = "application/rss+xml; charset=utf-8";
constexpr const char* kAtomType = "application/atom+xml; charset=utf-8";

// Each broadcaster's time of day and zone: the zones put some broadcasts on
// another day in UTC, which the program must not move them to.
struct Clock {
  const char* time;
  const char* zone;      // as RSS writes it
  const char* atomZone;  // as Atom writes it
};

Clock clockOf(int station) {
  switch (station) {
    case 2:
      return {"19:30:00", "+1100", "+11:00"};  // Melbourne in summer
    case 7:
      // 22:30 on 1 March 2025 at -03:00 is 01:30 on 2 March in UTC, yet the broadcast belongs to 1
      // March.
      return {"22:30:00", "-0300", "-03:00"};  // a late evening in South America
    default:
      return {"18:00:00", "+0100", "+01:00"};
  }
}

// 7 March 2025 gives "2025-03-07"; the padding with zeros keeps the form fixed at ten characters
// for four-digit years.
std::string isoDay(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// "Fri, 07 Mar 2025 18:00:00 +0100".
std::string rssDate(const CalendarDate& date, const Clock& clock) {
  // Slot 0 is a filler because dayOfWeek counts from 1 for Sunday: 7 March 2025 gives 6, "Fri".
  static constexpr std::array<const char*, 8> days{"", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // RSS dates need English names whatever the locale, so they are spelt out here. This list starts
  // at 0, hence month - 1 below; the month must lie between 1 and 12.
  static constexpr std::array<const char*, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const int weekday = dayOfWeek(Date{date.year, date.month, date.day});
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %s %s", days[static_cast<std::size_t>(weekday)], date.day,
                months[static_cast<std::size_t>(date.month - 1)], date.year, clock.time, clock.zone);
  return text;
}

// For station 7 on 1 March 2025 this gives "2025-03-01T22:30:00-03:00".
std::string atomDate(const CalendarDate& date, const Clock& clock) {
  return isoDay(date) + "T" + clock.time + clock.atomZone;
}

// Compares the page as well as the station, since a station with a feed also has older broadcasts
// on its ordinary pages. Keeps the table's order, newest first, and returns pointers into that
// table, not copies.
std::vector<const Broadcast*> broadcastsOf(const DemoFeed& feed) {
  std::vector<const Broadcast*> found;
  for (const Broadcast& b : demoBroadcasts())
    if (b.station == feed.station && b.page == feed.path) found.push_back(&b);
  return found;
}

// The index is not checked, so the station must be one of the list, 0 to 12.
std::string stationName(int station) { return std::string(demoStations()[static_cast<std::size_t>(station)].name); }

// The enclosure's address as the feed writes it: relative to the feed's
// own folder, or whole; "&" written as the entity it must be in XML.
std::string enclosureAddress(const DemoFeed& feed, const Broadcast& b, const Hosts& hosts) {
  if (feed.form == DemoFeed::Form::RssRelative) {
    // Keeps the last slash: "/esperanto/podkasto.rss" gives "/esperanto/", and a file at
    // "/esperanto/sono/x.mp3" is then written as "sono/x.mp3".
    const std::string_view folder = feed.path.substr(0, feed.path.rfind('/') + 1);
    const std::string path = filePath(b, hosts);
    // A file outside the feed's folder cannot be shortened this way and falls through to the whole
    // address.
    if (path.starts_with(folder)) return path.substr(folder.size());
  }
  return fileUrl(b, hosts) + (feed.station == 9 ? "?fonto=podkasto&amp;v=1" : "");
}

std::string rssFeed(const DemoFeed& feed, const Hosts& hosts) {
  const std::string name = stationName(feed.station);
  const Clock clock = clockOf(feed.station);
  std::string items;
  // The guid includes the path because a date alone is not unique: station 2 has two broadcasts on
  // 24 February 2025, with equal titles. CDATA lets the description carry its p tags unescaped.
  for (const Broadcast* b : broadcastsOf(feed))
    items += "    <item>\n      <title>Elsendo de " + isoDay(b->date) + "</title>\n      <guid isPermaLink=\"false\">" +
             feedKey(feed) + "-" + std::string(b->path) + "</guid>\n      <pubDate>" + rssDate(b->date, clock) +
             "</pubDate>\n      <description><![CDATA[<p>" + spokenSentence(*b) +
             "</p>]]></description>\n      <enclosure url=\"" + enclosureAddress(feed, *b, hosts) +
             "\" length=\"0\" type=\"audio/mpeg\"/>\n      <itunes:duration>0:06</itunes:duration>\n    </item>\n";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<rss version=\"2.0\" xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\"\n"
         "     xmlns:atom=\"http://www.w3.org/2005/Atom\">\n  <channel>\n    <title>" +
         name + "</title>\n    <link>" + hosts.http(feed.host, "/") + "</link>\n    <atom:link href=\"" +
         feedUrl(feed, hosts) +
         "\" rel=\"self\" type=\"application/rss+xml\"/>\n    <language>eo</language>\n    <itunes:author>" + name +
         "</itunes:author>\n    <itunes:explicit>false</itunes:explicit>\n" + items + "  </channel>\n</rss>\n";
}

std::string atomFeed(const DemoFeed& feed, const Hosts& hosts) {
  const std::string name = stationName(feed.station);
  const Clock clock = clockOf(feed.station);
  // Kept in a variable because the list serves twice: for the entries and for the feed's own date.
  const auto broadcasts = broadcastsOf(feed);
  std::string entries;
  for (const Broadcast* b : broadcasts)
    entries += "  <entry>\n    <title>Elsendo de " + isoDay(b->date) + "</title>\n    <id>tag:" + feedKey(feed) +
               ".demo," + isoDay(b->date) + ":" + std::string(b->path) + "</id>\n    <published>" +
               atomDate(b->date, clock) + "</published>\n    <updated>" + atomDate(b->date, clock) +
               "</updated>\n    <link rel=\"alternate\" type=\"text/html\" href=\"" + hosts.http(feed.host, "/") +
               "\"/>\n    <link rel=\"enclosure\" type=\"audio/mpeg\" href=\"" + enclosureAddress(feed, *b, hosts) +
               "\"/>\n    <summary>" + spokenSentence(*b) + "</summary>\n  </entry>\n";
  // The first broadcast is the newest, so its date stands for the whole feed. The test for an
  // empty list comes first because front() on an empty vector is undefined.
  const std::string updated = broadcasts.empty() ? std::string() : atomDate(broadcasts.front()->date, clock);
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"eo\">\n"
         "  <title>" +
         name + "</title>\n  <id>tag:" + feedKey(feed) + ".demo,2025:podkasto</id>\n  <updated>" + updated +
         "</updated>\n  <link rel=\"self\" href=\"" + feedUrl(feed, hosts) + "\"/>\n  <link href=\"" +
         hosts.http(feed.host, "/") + "\"/>\n  <author><name>" + name + "</name></author>\n" + entries + "</feed>\n";
}

}  // namespace

std::vector<Page> currentFeedPages(const Hosts& hosts) {
  std::vector<Page> pages;
  for (const DemoFeed& feed : demoFeeds()) {
    // Both RSS forms take the other branch and differ only in how enclosureAddress writes the
    // links; a form added later would also go out as RSS unless it gets a case here.
    if (feed.form == DemoFeed::Form::Atom)
      pages.push_back({feed.host, std::string(feed.path), kAtomType, atomFeed(feed, hosts)});
    else
      pages.push_back({feed.host, std::string(feed.path), kRssType, rssFeed(feed, hosts)});
  }
  return pages;
}

}  // namespace zelvarin::demo
