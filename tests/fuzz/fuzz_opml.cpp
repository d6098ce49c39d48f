// SPDX-License-Identifier: GPL-3.0-or-later
// The OPML reader, its writer and the import plan, over any document.
// Input: the document.

#include <set>
#include <string>
#include <vector>

#include "feeds/feed_import.h"
#include "feeds/feed_reader.h"
#include "feeds/opml.h"
#include "fuzz_input.h"
#include "text/text.h"

namespace zelvarin::fuzz {
namespace {

bool isTrimmed(std::string_view text) {
  return text.empty() || (text.find_first_of(" \t\r\n") != 0 && text.find_last_of(" \t\r\n") != text.size() - 1);
}

bool isUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = validUtf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin;
  using namespace zelvarin::fuzz;
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  const auto read = readOpml(document);
  if (!read) {
    FUZZ_CHECK(read.error().starts_with("not an OPML file: "));
    return 0;
  }
  for (const OpmlFeed& feed : *read) {
    FUZZ_CHECK(!feed.address.empty() && feed.address.size() <= kFeedAddressBytes && isTrimmed(feed.address));
    FUZZ_CHECK(feed.text.size() <= kOpmlTextBytes && isTrimmed(feed.text) && isUtf8(feed.text));
    FUZZ_CHECK(isUtf8(feed.address));
  }

  // What is written reads back as it was.
  const auto again = readOpml(opmlDocument(*read));
  FUZZ_CHECK(again.ok() && again->size() == read->size());
  for (std::size_t i = 0; i < read->size(); ++i) {
    FUZZ_CHECK((*again)[i].text == (*read)[i].text);
    FUZZ_CHECK((*again)[i].address == (*read)[i].address);
  }

  // Every subscription lands in one place, and no station is set twice
  // (a later one for the same station is kept out, not replaced).
  const ImportPlan plan = planImport(*read, FeedSettings{}, false);
  FUZZ_CHECK(plan.set.size() + plan.unchanged.size() + plan.kept.size() + plan.others.size() + plan.noAddress.size() ==
             read->size());
  std::set<int> stations;
  for (const auto& set : plan.set) FUZZ_CHECK(stations.insert(set.station).second);
  for (const OpmlFeed& other : plan.others) FUZZ_CHECK(!stationNamedBy(other.text));
  return 0;
}
