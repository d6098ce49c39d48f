#include "app/hosts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/settings.h"
#include "fakes/fakes.h"

namespace zelvarin {
namespace {

using ::testing::ElementsAre;

struct ValueCase {
  const char* name;
  const char* value;
  std::optional<HostValue> parsed;
};

class HostValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(HostValueTest, ParsesHostPortAndScheme) {
  const auto& c = GetParam();
  const auto parsed = parseHostValue(c.value);
  ASSERT_EQ(parsed.has_value(), c.parsed.has_value()) << c.value;
  if (!parsed) return;
  EXPECT_EQ(parsed->scheme, c.parsed->scheme);
  EXPECT_EQ(parsed->hostPort, c.parsed->hostPort);
}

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
  ASSERT_TRUE(hosts.set(HostKey::BlogFiles, "https://files.test"));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/eo/"), "https://www.polskieradio.pl/eo/");
  EXPECT_EQ(hosts.url("mms", HostKey::CriMms, "/esperanto/"), "http://media.test:8000/esperanto/");
  // a key inside another address's path, as in /getfile/[blog-files]/
  EXPECT_EQ(hosts.http(HostKey::BlogService, "/getfile/" + hosts.host(HostKey::BlogFiles) + "/"),
            "http://posterous.com/getfile/files.test/");
}

TEST(Hosts, MalformedValueKeepsWhatWasThereAndEmptyValueTheDefault) {
  Hosts hosts;
  ASSERT_TRUE(hosts.set(HostKey::PolaSite, "https://pola.test"));
  EXPECT_FALSE(hosts.set(HostKey::PolaSite, "https://pola.test/eo"));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "https://pola.test/");
  EXPECT_TRUE(hosts.set(HostKey::PolaSite, ""));
  EXPECT_EQ(hosts.http(HostKey::PolaSite, "/"), "http://www2.polskieradio.pl/");
}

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
  EXPECT_THAT(read.problems, ElementsAre("HOSTS: unknown host key \"pola-stie\", ignored",
                                         "HOSTS: feed-hub=https://feeds.test/retradio is not a host, host:port or "
                                         "scheme://host[:port], ignored"));
  EXPECT_EQ(read.hosts.http(HostKey::PolaSite, "/eo/"), "https://www.polskieradio.pl/eo/");
  EXPECT_EQ(read.hosts.http(HostKey::FeedHub, "/retradio"), "http://feeds.feedburner.com/retradio");
  EXPECT_EQ(read.hosts.host(HostKey::KuboSite), "kubo.test:81");
}

}  // namespace
}  // namespace zelvarin
