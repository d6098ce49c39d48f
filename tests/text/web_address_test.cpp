// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/web_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// Checks how a link found in a feed becomes a full http or https address, how such an address is
// recognised, and how a file name is taken from it. Most table rows resolve a reference against
// this one base, which has a folder, a file and a query so that each can be seen to be kept or
// replaced. A reference that cannot give a usable address yields an empty optional, not an empty
// string.
constexpr const char* kFeed = "http://radio.test/podkasto/feed.xml?format=rss";

struct ResolveCase {
  const char* name;
  const char* base;
  const char* reference;
  // Holds std::nullopt when the reference must be refused.
  std::optional<std::string> resolved;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResolveCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.name; }

class ResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTest, ResolvesAsABrowserDoes) {
  const auto& c = GetParam();
  // The reference is added to the failure message because the case prints only its name.
  EXPECT_EQ(resolveHttpAddress(c.base, c.reference), c.resolved) << c.reference;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, ResolveTest,
    ::testing::Values(
        ResolveCase{"absolute", kFeed, "https://cdn.test/a/ep1.mp3", "https://cdn.test/a/ep1.mp3"},
        ResolveCase{"fileBesideTheFeed", kFeed, "ep1.mp3", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"folderBelow", kFeed, "audio/2013/ep1.mp3", "http://radio.test/podkasto/audio/2013/ep1.mp3"},
        ResolveCase{"fromTheRoot", kFeed, "/audio/ep1.mp3", "http://radio.test/audio/ep1.mp3"},
        ResolveCase{"parentFolder", kFeed, "../audio/ep1.mp3", "http://radio.test/audio/ep1.mp3"},
        ResolveCase{"tooManyParents", kFeed, "../../../ep1.mp3", "http://radio.test/ep1.mp3"},
        ResolveCase{"dotSegments", kFeed, "./a/./b/../ep1.mp3", "http://radio.test/podkasto/a/ep1.mp3"},
        ResolveCase{"escapedDotSegments", kFeed, "a/%2E%2e/%2e/ep1.mp3", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"trailingDoubleDot", kFeed, "a/b/..", "http://radio.test/podkasto/a/"},
        ResolveCase{"schemeRelative", "https://radio.test/feed", "//cdn.test/ep1.mp3", "https://cdn.test/ep1.mp3"},
        ResolveCase{"backslashes", kFeed, "\\audio\\ep1.mp3", "http://radio.test/audio/ep1.mp3"},
        ResolveCase{"backslashSchemeRelative", kFeed, "\\\\cdn.test\\ep1.mp3", "http://cdn.test/ep1.mp3"},
        ResolveCase{"queryKept", kFeed, "ep1.mp3?id=7&x=1", "http://radio.test/podkasto/ep1.mp3?id=7&x=1"},
        ResolveCase{"queryAlone", kFeed, "?page=2", "http://radio.test/podkasto/feed.xml?page=2"},
        ResolveCase{"emptyIsTheBase", kFeed, "", kFeed},
        ResolveCase{"fragmentDropped", kFeed, "ep1.mp3#t=30", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"fragmentAloneKeepsQuery", kFeed, "#top", kFeed},
        ResolveCase{"blanksAroundDropped", kFeed, " \t\n ep1.mp3 \r\n", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"lineBreakInsideDropped", kFeed, "ep\n1.mp3", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"blankInsideEscaped", kFeed, "Elsendo 1.mp3", "http://radio.test/podkasto/Elsendo%201.mp3"},
        ResolveCase{"nonAsciiEscaped", kFeed,
                    "\xC4\x89"
                    "e.mp3?n=\xC5\xAD",
                    "http://radio.test/podkasto/%C4%89e.mp3?n=%C5%AD"},
        ResolveCase{"quotesEscaped", kFeed, "a\"<b>.mp3?q='x'", "http://radio.test/podkasto/a%22%3Cb%3E.mp3?q=%27x%27"},
        ResolveCase{"existingEscapesKept", kFeed, "a%20b.mp3", "http://radio.test/podkasto/a%20b.mp3"},
        ResolveCase{"schemeAndHostLowered", kFeed, "HTTPS://CDN.Test/Ep1.MP3", "https://cdn.test/Ep1.MP3"},
        ResolveCase{"defaultPortDropped", kFeed, "https://cdn.test:443/ep1.mp3", "https://cdn.test/ep1.mp3"},
        ResolveCase{"otherPortKept", kFeed, "http://127.0.0.1:8765/ep1.mp3", "http://127.0.0.1:8765/ep1.mp3"},
        ResolveCase{"ipv6Host", kFeed, "http://[::1]:8080/ep1.mp3", "http://[::1]:8080/ep1.mp3"},
        ResolveCase{"hostWithoutPath", kFeed, "http://cdn.test", "http://cdn.test/"},
        ResolveCase{"sameSchemeWithoutSlashesIsRelative", kFeed, "http:ep1.mp3", "http://radio.test/podkasto/ep1.mp3"},
        ResolveCase{"otherSchemeWithoutSlashesHasHost", kFeed, "https:cdn.test/ep1.mp3", "https://cdn.test/ep1.mp3"},
        ResolveCase{"extraSlashesBeforeHost", kFeed, "https:////cdn.test/ep1.mp3", "https://cdn.test/ep1.mp3"},
        ResolveCase{"userKept", kFeed, "http://me@cdn.test/ep1.mp3", "http://me@cdn.test/ep1.mp3"},
        ResolveCase{"ftpRefused", kFeed, "ftp://cdn.test/ep1.mp3", std::nullopt},
        ResolveCase{"mailtoRefused", kFeed, "mailto:radio@radio.test", std::nullopt},
        ResolveCase{"javascriptRefused", kFeed, "javascript:alert(1)", std::nullopt},
        ResolveCase{"hostAfterAnySlashes", kFeed, "http:///ep1.mp3", "http://ep1.mp3/"},
        ResolveCase{"emptyHost", kFeed, "http://:8080/ep1.mp3", std::nullopt},
        ResolveCase{"blankInHost", kFeed, "http://cdn .test/ep1.mp3", std::nullopt},
        ResolveCase{"hostBeyondAscii", kFeed,
                    "http://radio.\xC4\x89"
                    "e.test/ep1.mp3",
                    std::nullopt},
        ResolveCase{"punycodeHost", kFeed, "http://radio.xn--e-5ga.test/ep1.mp3",
                    "http://radio.xn--e-5ga.test/ep1.mp3"},
        ResolveCase{"portNotANumber", kFeed, "http://cdn.test:mp3/ep1.mp3", std::nullopt},
        ResolveCase{"highestPortKept", kFeed, "http://cdn.test:65535/ep1.mp3", "http://cdn.test:65535/ep1.mp3"},
        ResolveCase{"portTooLarge", kFeed, "http://cdn.test:65536/ep1.mp3", std::nullopt},
        ResolveCase{"relativeWithoutBase", "", "ep1.mp3", std::nullopt},
        ResolveCase{"relativeOnFileBase", "file:///home/feed.xml", "ep1.mp3", std::nullopt},
        ResolveCase{"absoluteWithoutBase", "", "http://cdn.test/ep1.mp3", "http://cdn.test/ep1.mp3"}),
    testing::NamedCase());

// Stricter than resolving: the slashes and a host are required, so "http:radio.test/feed" is
// refused here although resolveHttpAddress accepts "https:cdn.test/ep1.mp3". The scheme may be in
// capitals, and the port limit is the same, 65535.
TEST(HttpAddressTest, TellsAbsoluteHttpAddresses) {
  EXPECT_TRUE(isHttpAddress("http://radio.test/feed"));
  EXPECT_TRUE(isHttpAddress("HTTPS://radio.test:8443"));
  EXPECT_TRUE(isHttpAddress("http://radio.test:65535/feed"));
  EXPECT_FALSE(isHttpAddress("http://radio.test:65536/feed"));
  EXPECT_FALSE(isHttpAddress("radio.test/feed"));
  EXPECT_FALSE(isHttpAddress("ftp://radio.test/feed"));
  EXPECT_FALSE(isHttpAddress("http:radio.test/feed"));
  EXPECT_FALSE(isHttpAddress("http://"));
  EXPECT_FALSE(isHttpAddress("off"));
}

// The query has to be cut off before the last slash is looked for; otherwise the first address
// would give "b.ogg" instead of "ep1.mp3".
TEST(HttpAddressTest, FileNameIsTheLastSegmentBeforeTheQuery) {
  EXPECT_EQ(addressFileName("http://radio.test/a/ep1.mp3?x=/b.ogg"), "ep1.mp3");
  EXPECT_EQ(addressFileName("http://radio.test/a/"), "");
  // With no path, the last slash belongs to "//", and the host after it must not be taken for a
  // file name.
  EXPECT_EQ(addressFileName("http://radio.test"), "");
}

}  // namespace
}  // namespace zelvarin
