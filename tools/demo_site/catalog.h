// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/hosts.h"
#include "app/station_table.h"

namespace zelvarin::demo {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

// One broadcast of the demo: where its file lies and what it says.
struct Broadcast {
  StationIndex station{};
  // The page of the station's site that links it (a path on the station's
  // page host); several stations spread their broadcasts over pages.
  std::string_view page;
  std::string_view scheme;  // "http", or "mms" for the archive the site cannot serve
  HostKey host;
  // The file's path on `host`; "{blog-files}" stands for that key's host,
  // which one station's addresses carry inside their path.
  std::string_view path;
  CalendarDate date;
  // The name under which the broadcast is already in the demo download
  // folder; empty when it is not.
  std::string_view savedAs;
};

// A station as the demo shows it: its name and the host of its pages.
struct DemoStation {
  std::string_view name;  // as a listener would say it
  HostKey pageHost;
};

// A station's current podcast feed, in the form a broadcaster might write
// it today; the broadcasts it lists have the feed's path as their `page`.
struct DemoFeed {
  enum class Form {
    RssItunes,    // RSS 2.0 with the iTunes namespace, absolute enclosures
    Atom,         // Atom, link rel="enclosure", dates with their zone
    RssRelative,  // RSS 2.0 whose enclosures are relative to the feed
  };
  StationIndex station{};
  HostKey host;
  std::string_view path;
  Form form = Form::RssItunes;
};

const std::vector<DemoStation>& demoStations();  // by station index, 0 to 12
const std::vector<Broadcast>& demoBroadcasts();  // by station, newest first
const std::vector<DemoFeed>& demoFeeds();        // by station

// The FEEDS key of the feed's station and its address.
std::string feedKey(const DemoFeed& feed);
std::string feedUrl(const DemoFeed& feed, const Hosts& hosts);

// False for the hosts of streams and archives that no HTTP server can stand
// in for (rtsp, mms and RealAudio): they keep their own hosts.
bool servedByDemo(HostKey key);

// The broadcast's path with its host placeholders filled in.
std::string filePath(const Broadcast& broadcast, const Hosts& hosts);
// The broadcast's address as its page links it.
std::string fileUrl(const Broadcast& broadcast, const Hosts& hosts);

}  // namespace zelvarin::demo
