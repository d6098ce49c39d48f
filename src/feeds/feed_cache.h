// SPDX-License-Identifier: GPL-3.0-or-later
// The last answer of each feed, kept for the next read to ask whether the
// feed has changed since.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/own_file.h"
#include "app/station_feeds.h"

namespace zelvarin {

// A feed's last whole answer: the address asked for, the one the body came
// from after redirects, its validators as received, and its body.
struct KeptAnswer {
  std::string address;
  std::string finalAddress;
  std::string etag;          // "" when the answer had none
  std::string lastModified;  // the Last-Modified text exactly as received; "" for none
  std::string body;
  bool operator==(const KeptAnswer&) const = default;
};

// A kept answer as its file holds it: "zelvarin-feed 1", then the four
// fields one a line ("address", "final", "etag", "last-modified", a tab, the
// value with escapedField's escapes), an empty line, and the body's bytes.
std::string keptAnswerText(const KeptAnswer& answer);
// Nothing for a text that is not such a file whole.
std::optional<KeptAnswer> readKeptAnswer(std::string_view text);

// The folder of kept answers, one file a feed named by a hash of its
// address, for the addresses of the stations with a feed in FEEDS: built-in
// pages are never kept, and a changed address starts afresh. Files are
// opened by the own-file rules and replaced whole in one step.
class FeedCache {
 public:
  FeedCache(std::string folder, const FeedSettings& feeds, OwnFileSteps steps = {});

  // True for the address of a station's feed.
  bool keeps(std::string_view address) const;
  // The kept answer for `address`; a file that cannot be read, or holds
  // another address's answer, is dropped, and nothing is found.
  std::optional<KeptAnswer> find(const std::string& address) const;
  // Keeps `answer` in place of the one before; an answer with neither
  // validator drops the one before. A file that cannot be written costs only
  // a whole answer next time.
  void keep(const KeptAnswer& answer) const;
  std::string pathFor(std::string_view address) const;

 private:
  std::string folder_;
  const FeedSettings& feeds_;
  OwnFileSteps steps_;
};

}  // namespace zelvarin
