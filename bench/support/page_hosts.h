// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Loopback servers for the pages of every lister, one per host the listers
// read from, as the broadcasters are; and the settings that aim
// zelvarin-cli at them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/hosts.h"
#include "fakes/fakes.h"
#include "support/test_server.h"

namespace zelvarin::bench {

struct PageHosts {
  PageHosts();

  // Writes a settings file under `home` with these hosts and a download
  // folder there; the environment that makes zelvarin-cli read it.
  std::vector<std::string> cliEnvironment(const testing::TempFolder& home) const;

  Hosts hosts;
  std::vector<std::unique_ptr<test::TestServer>> servers;
  std::vector<std::string> pages;                                // every lister's, in pass order
  std::vector<std::pair<test::TestServer*, std::string>> paths;  // of `pages`: server and path
};

}  // namespace zelvarin::bench
