// SPDX-License-Identifier: GPL-3.0-or-later
// The link walks over page text: nextMp3Link, the walk every lister makes
// with it, and the walk over links that begin with a fixed start text.
// Input: the page, then (after a part separator) the start text.

#include <string_view>

#include "fuzz_input.h"
#include "stations/file_link_walk.h"
#include "stations/link_walk.h"
#include "stations/link_walk_pass.h"

namespace zelvarin::fuzz {
namespace {

constexpr std::string_view kExtension = ".mp3";

// Where `inner`, a view into `outer`, begins in it.
std::size_t offsetIn(std::string_view outer, std::string_view inner) {
  FUZZ_CHECK(inner.data() >= outer.data() && inner.data() + inner.size() <= outer.data() + outer.size());
  return static_cast<std::size_t>(inner.data() - outer.data());
}

void checkNextMp3Link(std::string_view page) {
  std::string_view text = page;
  while (!text.empty()) {
    const std::string_view before = text;
    std::string_view fileName = "unset";
    const std::string_view link = nextMp3Link(text, fileName);
    const auto p = before.find(kExtension);
    if (p == std::string_view::npos) {
      FUZZ_CHECK(link.empty() && fileName.empty() && text.empty());
      return;
    }
    // The rest is what follows the first ".mp3".
    FUZZ_CHECK(text == before.substr(p + kExtension.size()));
    // The link ends at that ".mp3" and goes back to the nearest delimiter.
    FUZZ_CHECK(link.size() >= kExtension.size() && link.ends_with(kExtension));
    FUZZ_CHECK(offsetIn(before, link) + link.size() == p + kExtension.size());
    FUZZ_CHECK(link.find_first_of("\"'>=") == std::string_view::npos);
    const std::size_t at = offsetIn(before, link);
    FUZZ_CHECK(at == 0 || std::string_view("\"'>=").find(before[at - 1]) != std::string_view::npos);
    // The file name is the link's tail after a "/" at position 5 or later.
    if (!fileName.empty()) {
      const std::size_t nameAt = offsetIn(link, fileName);
      FUZZ_CHECK(nameAt + fileName.size() == link.size());
      FUZZ_CHECK(nameAt >= 5 && link[nameAt - 1] == '/');
      FUZZ_CHECK(fileName.substr(0, fileName.size() - 1).find('/') == std::string_view::npos);
    } else if (link.size() >= 6) {
      FUZZ_CHECK(link.substr(4, link.size() - 5).find('/') == std::string_view::npos);
    }
    FUZZ_CHECK(text.size() < before.size());
  }
}

void checkMp3Walk(std::string_view page) {
  std::size_t nextFrom = 0;  // links come in page order, without overlap
  bool lastSeen = false;
  walkMp3Links(page, [&](std::string_view link, std::string_view fileName) {
    FUZZ_CHECK(!lastSeen);
    if (link.empty()) {
      FUZZ_CHECK(fileName.empty());
      lastSeen = true;  // only the last pass finds nothing
      return true;
    }
    const std::size_t at = offsetIn(page, link);
    FUZZ_CHECK(at >= nextFrom);
    nextFrom = at + link.size();
    return true;
  });
}

void checkFileLinkWalk(std::string_view page, std::string_view start) {
  // The start texts are folder addresses: they end in "/" and hold no ".mp3".
  if (!start.ends_with('/') || start.find(kExtension) != std::string_view::npos) return;
  std::size_t nextFrom = 0;
  walkFileLinks(page, start, [&](std::string_view link) {
    FUZZ_CHECK(!start.empty() && link.starts_with(start) && link.ends_with(kExtension));
    // From the last start before its ".mp3", up to the first ".mp3".
    FUZZ_CHECK(link.find(kExtension) == link.size() - kExtension.size());
    FUZZ_CHECK(link.find(start, 4) == std::string_view::npos);
    const std::size_t at = offsetIn(page, link);
    FUZZ_CHECK(at >= nextFrom);
    nextFrom = at + link.size();
    return true;
  });
}

}  // namespace
}  // namespace zelvarin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zelvarin::fuzz;
  const auto parts = splitInput(data, size);
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  checkNextMp3Link(page);
  checkMp3Walk(page);
  checkFileLinkWalk(part(parts, 0), part(parts, 1));
  return 0;
}
