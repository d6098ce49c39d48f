// SPDX-License-Identifier: GPL-3.0-or-later
// What section HOSTS of the settings tells the user, and what it sets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/hosts.h"
#include "fakes/fakes.h"
#include "settings/settings.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAreArray;

// Feeds a settings text through an in-memory store and checks two results of reading its [HOSTS]
// section: the problems told to the user and the address a page ends up with. The address shows
// whether a value was taken or the built-in host stayed. One table of cases covers the names of
// sections, the other the lines inside them. The last test sets hosts directly, without a settings
// text.
struct HostsCase {
  const char* name;
  std::string text;                   // the settings file
  std::vector<std::string> problems;  // told, in this order
  std::string polaSite;               // the address of pola-site's page "/eo/" that results
};

class HostProblemsTest : public ::testing::TestWithParam<HostsCase> {};

// Both results are checked for each case, since a bad value might be reported and still be set, or
// be dropped without a word.
TEST_P(HostProblemsTest, EveryProblemIsToldAndNothingWrongIsSet) {
  testing::MemorySettingsStore store;
  store.text = GetParam().text;
  const HostSettings read = Settings(store).readHosts();
  EXPECT_THAT(read.problems, ElementsAreArray(GetParam().problems));
  EXPECT_EQ(read.hosts.http(HostKey::PolaSite, "/eo/"), GetParam().polaSite);
}

// The result when the text sets no usable pola-site; cases that expect it show that a bad line
// changed nothing.
const std::string kBuiltIn = "http://www2.polskieradio.pl/eo/";

// One letter added, missing or changed earns a hint: [GHOSTS], [HOTS], [HOSTX]. Two do not: [HOS]
// lacks two letters and [HOSTSXY] has two more. [host] is not told again after [Host]. Keys under
// a misspelt section are not used, so pola-site keeps its built-in host.
INSTANTIATE_TEST_SUITE_P(
    Sections, HostProblemsTest,
    ::testing::Values(
        HostsCase{"rightSectionInOtherCase", "[hosts]\nPOLA-SITE=pola.test\n", {}, "http://pola.test/eo/"},
        HostsCase{"sectionOneLetterShort",
                  "[HOST]\npola-site=pola.test\n",
                  {"[HOST] is not a section ZelVarin reads; did you mean [HOSTS]?"},
                  kBuiltIn},
        // each name once, in the order of the file, whatever its letter case
        HostsCase{"sectionsOneLetterOff",
                  "[Host]\n[HOSTSS]\n[host]\n[HOTS]\n[GHOSTS]\n[HOSTX]\n",
                  {"[Host] is not a section ZelVarin reads; did you mean [HOSTS]?",
                   "[HOSTSS] is not a section ZelVarin reads; did you mean [HOSTS]?",
                   "[HOTS] is not a section ZelVarin reads; did you mean [HOSTS]?",
                   "[GHOSTS] is not a section ZelVarin reads; did you mean [HOSTS]?",
                   "[HOSTX] is not a section ZelVarin reads; did you mean [HOSTS]?"},
                  kBuiltIn},
        HostsCase{"sectionsTwoLettersOff", "[HOS]\n[ZELVARIN]\n[HOUSE]\n[HOSTSXY]\n", {}, kBuiltIn}),
    testing::NamedCase());

// Problems come grouped by kind and not by place in the file: misspelt sections, lines without
// "=", unknown keys, then bad values. In allInOrder the empty feed-hub is the first line of the
// section but is told last. Lines are quoted without the blanks around them, and comments and
// blank lines are passed over. A value may hold scheme, host and port but no path, so
// "pola.test/eo" is refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostProblemsTest,
    ::testing::Values(
        HostsCase{"lineWithoutEquals",
                  "[HOSTS]\n  pola-site pola.test  \n; a comment\n# another\n\n\t\npola-site=pola.test\n",
                  {"HOSTS: \"pola-site pola.test\" has no \"=\", ignored"},
                  "http://pola.test/eo/"},
        HostsCase{
            "linesWithoutEqualsElsewhereAreNotHostsProblems", "[ZELVARIN]\nnothing\n[OTHER]\nmore\n", {}, kBuiltIn},
        HostsCase{"emptyValue", "[HOSTS]\npola-site=\n", {"HOSTS: pola-site= is empty, ignored"}, kBuiltIn},
        HostsCase{"blankValue", "[HOSTS]\npola-site=   \n", {"HOSTS: pola-site= is empty, ignored"}, kBuiltIn},
        HostsCase{"otherScheme",
                  "[HOSTS]\npola-site=ftp://pola.test\n",
                  {"HOSTS: pola-site=ftp://pola.test has the scheme \"ftp\", not http, https, rtsp or mms, ignored"},
                  kBuiltIn},
        HostsCase{"schemeNamedAlike",
                  "[HOSTS]\npola-site=httpx://pola.test\n",
                  {"HOSTS: pola-site=httpx://pola.test has the scheme \"httpx\", not http, https, rtsp or mms, "
                   "ignored"},
                  kBuiltIn},
        HostsCase{"schemeInCapitals", "[HOSTS]\npola-site=HTTPS://pola.test\n", {}, "https://pola.test/eo/"},
        HostsCase{"streamSchemes",
                  "[HOSTS]\npola-site=rtsp://pola.test\ncri-mms=MMS://cri.test\n",
                  {},
                  "rtsp://pola.test/eo/"},
        HostsCase{"malformedValue",
                  "[HOSTS]\npola-site=pola.test/eo\n",
                  {"HOSTS: pola-site=pola.test/eo is not a host, host:port or scheme://host[:port], ignored"},
                  kBuiltIn},
        HostsCase{"allInOrder",
                  "[HOSTS]\nfeed-hub=\nno equals\npola-stie=x\n[HOST]\n",
                  {"[HOST] is not a section ZelVarin reads; did you mean [HOSTS]?",
                   "HOSTS: \"no equals\" has no \"=\", ignored", "HOSTS: unknown host key \"pola-stie\", ignored",
                   "HOSTS: feed-hub= is empty, ignored"},
                  kBuiltIn}),
    testing::NamedCase());

// Both refused values have the right shape, so the scheme alone decides.
TEST(Hosts, ASchemeOtherThanTheBuiltInOnesIsRefused) {
  Hosts hosts;
  EXPECT_FALSE(hosts.set(HostKey::PolaSite, "file://pola.test"));
  EXPECT_FALSE(hosts.set(HostKey::PolaSite, "javascript://pola.test"));
  // Has to come before the accepted value below: it shows that the two refused calls left the
  // built-in address in place.
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "http://www2.polskieradio.pl/");
  // The scheme is matched in any letter case and stored in lower case, as the address below shows.
  EXPECT_TRUE(hosts.set(HostKey::PolaSite, "Https://pola.test"));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "https://pola.test/");
}

}  // namespace
}  // namespace zelvarin
