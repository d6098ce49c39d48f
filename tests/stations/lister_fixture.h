// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "app/shared_state.h"
#include "fakes/fakes.h"
#include "listing/lister.h"
#include "stations/listers.h"
#include "support/entries.h"

namespace zelvarin::testing {

// One lister's surroundings in a listing pass: scripted pages, a prompter
// that records what it is shown, and a fresh download folder for the saved
// marks. Every host key is set to "<key>.test" (as "feed-proxy.test"), so
// fixture pages name their hosts plainly.
class ListerFixture {
 public:
  ListerFixture() {
    state.downloadFolder = folder.str();
    for (const auto& info : hostKeyTable()) state.hosts.set(info.key, std::string(info.name) + ".test");
  }

  // The station's URLs 0 .. count-1.
  std::vector<std::string> urls(StationIndex k) const {
    std::vector<std::string> out;
    for (int i = 0; i < state.station(k).count; ++i) out.push_back(state.station(k).url(i));
    return out;
  }

  // Station k's pages, in the order its lister reads them.
  std::vector<std::string> pageUrls(StationIndex k) const {
    return stationListers().at(static_cast<std::size_t>(k)).pages(state.hosts);
  }

  // Runs station k's lister in a context of its own, as a pass does.
  void run(StationIndex k) {
    ListerContext ctx(state, pages, prompter, disk, k, pageUrls(k));
    stationListers().at(static_cast<std::size_t>(k)).run(ctx);
  }

  FakePageSource pages;
  FakePrompter prompter;
  FakeDisk disk;
  TempFolder folder;
  SharedState state;
};

// A row of a lister's table: its pages, the files already saved, and what
// the list must hold afterwards.
struct ListerCase {
  const char* name;
  std::vector<std::optional<std::string>> pages;  // in the lister's order; nullopt: fails; missing: empty
  std::vector<std::string> saved;                 // file names in the download folder
  std::vector<std::string> entries;
  std::vector<std::string> urls;  // beside the entries
};

// Runs station k's lister over the case and checks entries, URLs and count.
inline void expectListing(StationIndex k, const ListerCase& c) {
  ListerFixture f;
  const auto urls = f.pageUrls(k);
  for (std::size_t i = 0; i < urls.size(); ++i) {
    if (i >= c.pages.size())
      f.pages.page(urls[i], "");
    else if (c.pages[i])
      f.pages.page(urls[i], *c.pages[i]);
    else
      f.pages.fail(urls[i], "unreachable " + urls[i]);
  }
  for (const auto& name : c.saved) f.folder.file(name);
  f.run(k);
  EXPECT_EQ(testing::shownTexts(f.state.station(k)), c.entries);
  EXPECT_EQ(f.urls(k), c.urls);
  EXPECT_EQ(f.state.station(k).count, static_cast<int>(c.entries.size()));
}

inline void PrintTo(const ListerCase& c, std::ostream* os) { *os << c.name; }

inline std::string listerCaseName(const ::testing::TestParamInfo<ListerCase>& info) { return info.param.name; }

}  // namespace zelvarin::testing
