// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/hosts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes/fakes.h"
#include "settings/settings.h"
#include "station_pages/fixed_links.h"
#include "stations/listers.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAre;

// Checks how host settings turn into the addresses that the program reads and opens. Values are
// first parsed alone by parseHostValue, then stored in Hosts under a HostKey, then read from the
// HOSTS section of a settings text held in memory. The last table leaves that section out and
// compares finished addresses with literals; its rows carry functions, which the test calls with
// the Hosts it has just read. Hosts objects and settings stores are local to each test, so an
// override in one does not reach another.
struct ValueCase {
  const char* name;
  const char* value;
  // nullopt marks a value that must be refused as a whole: a good host with a bad port or with a
  // path gives no partial result.
  std::optional<HostValue> parsed;
};

class HostValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(HostValueTest, ParsesHostPortAndScheme) {
  const auto& c = GetParam();
  const auto parsed = parseHostValue(c.value);
  // Both sides must agree here before either is dereferenced. A mismatch stops the test, and a
  // value rightly refused leaves on the next line, with nothing more to compare.
  ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.value;
  if (!parsed) return;
  EXPECT_EQ(parsed->scheme, c.parsed->scheme);
  EXPECT_EQ(parsed->hostPort, c.parsed->hostPort);
}

// The literals in nonAsciiName are split because a hex escape takes in every hex digit after it:
// \x89 directly before the e of "e.test" would be read as \x89e. The port rows refuse the values
// just outside the valid range, 0 and 65536. An IPv6 address keeps its brackets in hostPort, as in
// [::1]:8443, which sets its own colons apart from the one before the port.
INSTANTIATE_TEST_SUITE_P(
    Values, HostValueTest,
    ::testing::Values(
        ValueCase{"host", "www2.polskieradio.pl", HostValue{"", "www2.polskieradio.pl"}},
        ValueCase{"hostPort", "127.0.0.1:8080", HostValue{"", "127.0.0.1:8080"}},
        ValueCase{"scheme", "https://www.polskieradio.pl", HostValue{"https", "www.polskieradio.pl"}},
        ValueCase{"schemePort", "http://radio.test:8000", HostValue{"http", "radio.test:8000"}},
        ValueCase{"ipv6", "https://[::1]:8443", HostValue{"https", "[::1]:8443"}},
        ValueCase{"nonAsciiName",
                  "radio.\xC4\x89"
                  "e.test",
                  HostValue{"",
                            "radio.\xC4\x89"
                            "e.test"}},
        ValueCase{"path", "https://www.polskieradio.pl/eo", std::nullopt},
        ValueCase{"schemeWithoutSlashes", "https:www.polskieradio.pl", std::nullopt},
        ValueCase{"emptyScheme", "://radio.test", std::nullopt},
        ValueCase{"badScheme", "1http://radio.test", std::nullopt}, ValueCase{"emptyHost", "https://", std::nullopt},
        ValueCase{"emptyHostWithPort", ":8080", std::nullopt}, ValueCase{"userName", "me@radio.test", std::nullopt},
        ValueCase{"blank", "radio .test", std::nullopt}, ValueCase{"query", "radio.test?x", std::nullopt},
        ValueCase{"portNotANumber", "radio.test:http", std::nullopt},
        ValueCase{"portZero", "radio.test:0", std::nullopt},
        ValueCase{"portTooLarge", "radio.test:65536", std::nullopt},
        ValueCase{"emptyPort", "radio.test:", std::nullopt}, ValueCase{"unclosedBracket", "[::1:80", std::nullopt}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(Hosts, SchemeOfTheSettingReplacesTheBuiltInOneButNeverEntersAPath) {
  Hosts hosts;
  ASSERT_TRUE(hosts.set(HostKey::PolaSite, "https://www.polskieradio.pl"));
  ASSERT_TRUE(hosts.set(HostKey::CriMms, "http://media.test:8000"));
  // This https must not turn up below, where the host is used inside another address's path:
  // host() gives files.test alone.
  ASSERT_TRUE(hosts.set(HostKey::BlogFiles, "https://files.test"));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/eo/"), "https://www.polskieradio.pl/eo/");
  // The caller passes mms as the scheme to use by default, and the http of the setting wins over
  // it.
  EXPECT_EQ(hosts.url("mms", HostKey::CriMms, "/esperanto/"), "http://media.test:8000/esperanto/");
  // a key inside another address's path, as in /getfile/[blog-files]/
  EXPECT_EQ(hosts.http(HostKey::BlogService, "/getfile/" + hosts.host(HostKey::BlogFiles) + "/"),
            "http://posterous.com/getfile/files.test/");
}

// A refused value makes set answer false and leaves the earlier override standing, so a bad value
// cannot undo a good one.
TEST(Hosts, MalformedValueKeepsWhatWasThereAndEmptyValueTheDefault) {
  Hosts hosts;
  ASSERT_TRUE(hosts.set(HostKey::PolaSite, "https://pola.test"));
  EXPECT_FALSE(hosts.set(HostKey::PolaSite, "https://pola.test/eo"));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "https://pola.test/");
  EXPECT_TRUE(hosts.set(HostKey::PolaSite, ""));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "http://www2.polskieradio.pl/");
}

// The settings text holds a misspelt key twice in different case, blanks around an equals sign, a
// value with a path, and a key in another section. Keys are matched without regard to case, so
// Pola-Site sets its host, and POLA-STIE counts as the unknown key already told.
TEST(HostSettings, TellsEachUnknownKeyOnceAndEachMalformedValueAndUsesTheRest) {
  testing::MemorySettingsStore store;
  store.text =
      "[HOSTS]\n"
      "pola-stie=www.polskieradio.pl\n"
      "Pola-Site = https://www.polskieradio.pl\n"
      "POLA-STIE=again\n"
      "feed-hub=https://feeds.test/retradio\n"
      "kubo-site=kubo.test:81\n"
      "[OTHER]\n"
      "not-a-host-key=x\n";
  const HostSettings read = Settings(store).readHosts();
  // ElementsAre wants exactly these two texts in this order, which is that of the lines in the
  // settings. It thereby also shows that the repeated key and the key under [OTHER] add no problem
  // of their own.
  EXPECT_THAT(read.problems, ElementsAre("HOSTS: unknown host key \"pola-stie\", ignored",
                                         "HOSTS: feed-hub=https://feeds.test/retradio is not a host, host:port or "
                                         "scheme://host[:port], ignored"));
  EXPECT_EQ(read.hosts.http(HostKey::PolaSite, "/eo/"), "https://www.polskieradio.pl/eo/");
  // The refused feed-hub line leaves the built-in host in force for that key, while the lines
  // before and after it still count.
  EXPECT_EQ(read.hosts.http(HostKey::FeedHub, "/retradio"), "http://feeds.feedburner.com/retradio");
  // host() keeps the port of the setting, since host and port are stored as one text.
  EXPECT_EQ(read.hosts.host(HostKey::KuboSite), "kubo.test:81");
}

// What a user gets without a HOSTS section: the addresses the program reads
// and opens, written out in full, so that a slip in a built-in host shows.
struct BuiltInCase {
  const char* name;
  // Called in the test body with the Hosts read there, so that a row can be built before there is
  // any Hosts object.
  std::function<std::vector<std::string>(const Hosts&)> built;
  // Compared as a whole vector: the number and the order of the addresses count, as with the three
  // pages of station 2.
  std::vector<std::string> expected;
};
// GoogleTest finds this overload through the argument's namespace when it prints a parameter.
// Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const BuiltInCase& c, std::ostream* os) { *os << c.name; }

class BuiltInAddressTest : public ::testing::TestWithParam<BuiltInCase> {};

TEST_P(BuiltInAddressTest, IsTheDefaultAddress) {
  testing::MemorySettingsStore store;
  // The text has settings but no HOSTS section, so the Hosts read from it must hold the built-in
  // values alone, and the other section must not raise a problem.
  store.text = "[ZELVARIN]\nmp3= 2\nhozon=/music/radio\n";
  const HostSettings read = Settings(store).readHosts();
  ASSERT_TRUE(read.problems.empty());
  EXPECT_EQ(GetParam().built(read.hosts), GetParam().expected);
}

// The returned function holds k by value, because it runs after this call has ended. at() throws
// for an index past the last lister instead of reading outside the table.
std::function<std::vector<std::string>(const Hosts&)> pagesOf(StationIndex k) {
  return [k](const Hosts& hosts) { return stationListers().at(static_cast<std::size_t>(k)).pages(hosts); };
}

// Wraps the one address in a vector, so that a button fits the same row type as a list of pages.
std::function<std::vector<std::string>(const Hosts&)> stationButton(StationIndex k) {
  return [k](const Hosts& hosts) { return std::vector<std::string>{stationPageUrl(hosts, k)}; };
}

std::function<std::vector<std::string>(const Hosts&)> webPage(int index) {
  return [index](const Hosts& hosts) { return std::vector<std::string>{webPageUrl(hosts, index)}; };
}

// Keeps the caption as a bare pointer, so the text must live until the test runs; the string
// literals in the table do.
std::function<std::vector<std::string>(const Hosts&)> programme(int index, const char* caption) {
  return [index, caption](const Hosts& hosts) { return std::vector<std::string>{realAudioUrl(hosts, index, caption)}; };
}

// A station's listing and its button can lead to different hosts: station 1 is listed from
// feeds.feedburner.com, and its button opens retradio.posterous.com. In the programme rows the
// caption decides along with the index: index 1 with 2004-03-08 gives the host
// cri-rtsp-old.invalid and a path with 2004/03, and the same index with 2013-03-01 gives
// cri-rtsp.invalid and 2013/03.
INSTANTIATE_TEST_SUITE_P(
    WithoutHostsSection, BuiltInAddressTest,
    ::testing::Values(
        BuiltInCase{"pages0",
                    pagesOf(0),
                    {"http://esperanto.cri.cn/radio/info.htm", "http://esperanto.cri.cn/radio/china.htm",
                     "http://esperanto.cri.cn/radio/cri.htm", "http://esperanto.cri.cn/radio/music.htm",
                     "http://esperanto.cri.cn/radio/video.htm"}},
        BuiltInCase{"pages1", pagesOf(1), {"http://feeds.feedburner.com/retradio"}},
        BuiltInCase{"pages2",
                    pagesOf(2),
                    {"http://www.melburno.org.au/3ZZZradio/", "http://www.melburno.org.au/3ZZZradio/page/2/",
                     "http://www.melburno.org.au/3ZZZradio/page/3/"}},
        BuiltInCase{"pages3", pagesOf(3), {"http://radioboanova.com.br/"}},
        BuiltInCase{"pages4", pagesOf(4), {"http://www.radio-vatikana-esperanto.org/index.php"}},
        BuiltInCase{"pages5", pagesOf(5), {"http://www.radiohc.cu/eo/sono.html"}},
        BuiltInCase{"pages6", pagesOf(6), {"http://peranto.posterous.com/"}},
        BuiltInCase{"pages7",
                    pagesOf(7),
                    {"http://radioverda.com/", "http://radioverda.com/programoj/?currentPage=2",
                     "http://radioverda.com/programoj/?currentPage=3"}},
        BuiltInCase{"pages8", pagesOf(8), {"http://feeds.feedburner.com/VarsoviaVentoPodkasto"}},
        BuiltInCase{"pages9", pagesOf(9), {"http://esperanto-feed.invalid/"}},
        BuiltInCase{"pages10", pagesOf(10), {"http://www.ameriko.org/eo/radioaktiva"}},
        BuiltInCase{"pages11", pagesOf(11), {"http://vej-blog.invalid/"}},
        BuiltInCase{"pages12", pagesOf(12), {"http://cxerizo-site.invalid/podkasto/radiocxerizo.htm"}},
        BuiltInCase{"button0", stationButton(0), {"http://esperanto.cri.cn/radio/cri.htm"}},
        BuiltInCase{"button1", stationButton(1), {"http://retradio.posterous.com/"}},
        BuiltInCase{"button2", stationButton(2), {"http://www.melburno.org.au/3ZZZradio/"}},
        BuiltInCase{"button3", stationButton(3), {"http://www.radioboanova.com.br/"}},
        BuiltInCase{"button4", stationButton(4), {"http://www.radio-vatikana-esperanto.org/index.php"}},
        BuiltInCase{"button5", stationButton(5), {"http://www.radiohc.cu/eo/sono.html"}},
        BuiltInCase{"button6", stationButton(6), {"http://peranto.posterous.com/"}},
        BuiltInCase{"button7", stationButton(7), {"http://radioverda.com/"}},
        BuiltInCase{"button8", stationButton(8), {"http://www.podkasto.net/"}},
        BuiltInCase{"button9", stationButton(9), {"http://esperanto-feed.invalid/"}},
        BuiltInCase{"button10", stationButton(10), {"http://www.ameriko.org/eo/radioaktiva"}},
        BuiltInCase{"button11", stationButton(11), {"http://vej-blog.invalid/"}},
        BuiltInCase{"button12", stationButton(12), {"http://cxerizo-site.invalid/podkasto/radiocxerizo.htm"}},
        BuiltInCase{"web0", webPage(0), {"http://esperanto.cri.cn/"}},
        BuiltInCase{"web1", webPage(1), {"http://retradio.posterous.com/"}},
        BuiltInCase{"web2", webPage(2), {"http://www2.polskieradio.pl/eo/"}},
        BuiltInCase{"web3", webPage(3), {"http://www.melburno.org.au/3ZZZradio/"}},
        BuiltInCase{"web4", webPage(4), {"http://www.3zzz.com.au/"}},
        BuiltInCase{"web5", webPage(5), {"http://www.radioboanova.com.br/"}},
        BuiltInCase{"web6", webPage(6), {"http://www.radio-vatikana-esperanto.org/index.php"}},
        BuiltInCase{"web7", webPage(7), {"http://www.oecumene.radiovaticana.org/esp/index.asp"}},
        BuiltInCase{"web8", webPage(8), {"http://www.ameriko.org/eo/rhc"}},
        BuiltInCase{"web9", webPage(9), {"http://www.radiohc.cu/eo/"}},
        BuiltInCase{"web10", webPage(10), {"http://www.radiohc.cu/eo/sono.html"}},
        BuiltInCase{"web11", webPage(11), {"http://radioverda.com/"}},
        BuiltInCase{"web12", webPage(12), {"http://www.podkasto.net/"}},
        BuiltInCase{"web13", webPage(13), {"http://esperanto-feed.invalid/"}},
        BuiltInCase{"web14", webPage(14), {"http://panama-site.invalid/"}},
        BuiltInCase{"web15", webPage(15), {"http://retradio-home.invalid/retradio"}},
        BuiltInCase{"web16", webPage(16), {"http://guide-site.invalid/"}},
        BuiltInCase{"web17", webPage(17), {"http://program-home.invalid/"}},
        BuiltInCase{"programme3zzz", programme(0, "Radio 3ZZZ"), {"http://www.3zzz.com.au//rmFiles/MON13.ram"}},
        BuiltInCase{"programmeCriOld",
                    programme(1, "CxRI 2004-03-08(Lu)"),
                    {"rtsp://cri-rtsp-old.invalid/spread/media/2004/03/Esperanto_Mon_2029_2004-03-08_19-00-00.rm"}},
        BuiltInCase{"programmeCriNew",
                    programme(1, "CxRI 2013-03-01(Ve)"),
                    {"rtsp://cri-rtsp.invalid/spread/esperanto/2013/03/esperanto_3067_2013-03-01_19-00-00.rm"}},
        BuiltInCase{"programmeVatikanaWeekdays",
                    programme(8, "Vatikana(Me,Jxa)"),
                    {"http://www.vaticanradio-us.org/webcasting/esperanto_1_1.rm"}},
        BuiltInCase{"programmeVatikanaSunday",
                    programme(9, "Vatikana(Di)"),
                    {"http://www.vaticanradio-us.org/webcasting/esperanto_2_1.rm"}}),
    testing::NamedCase());

}  // namespace
}  // namespace zelvarin
