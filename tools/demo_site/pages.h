// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "app/hosts.h"

namespace zelvarin::demo {

// One page of the demo site.
struct Page {
  HostKey host;
  std::string target;       // path, with "?" and the query where it has one
  std::string contentType;  // with its charset
  std::string body;
};

// Every page the site serves, for the hosts as they are set: each station's
// pages or feed in the link forms its lister reads, the current feeds of
// some stations, the broadcasters' other
// pages that the station buttons and the "TTT(&T)" menu open, and a home
// page on every host.
std::vector<Page> demoPages(const Hosts& hosts);

}  // namespace zelvarin::demo
