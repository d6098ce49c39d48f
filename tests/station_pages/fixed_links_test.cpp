// SPDX-License-Identifier: GPL-3.0-or-later
#include "station_pages/fixed_links.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

namespace zelvarin {
namespace {

// Every day of the week on each side of the archive change: 2004-03-02 ..
// 2004-03-08 lie on the old archive, 2004-03-09 .. 2004-03-15 on the new one.
struct CriCase {
  // The text the date is read from; it also gives the case its name. Only a date in the first ten
  // characters counts, and what follows is ignored.
  const char* dateText;
  std::string url;
};

class CriRealAudioUrlTest : public ::testing::TestWithParam<CriCase> {};

// The two archives get different hosts, and the old one a port as well, so the address alone shows
// which archive was chosen.
TEST_P(CriRealAudioUrlTest, PicksArchiveAndDayCode) {
  Hosts hosts;
  hosts.set(HostKey::CriRtsp, "new.test");
  hosts.set(HostKey::CriRtspOld, "old.test:554");
  EXPECT_EQ(criRealAudioUrl(hosts, GetParam().dateText), GetParam().url);
}

// The day code is a base plus the weekday counted from Sunday as 0. The old archive starts at 2028
// and the new one at 3062: Friday 2013-03-01 gives 3062 + 5 = 3067, and Friday 1999-12-31 gives
// 2028 + 5 = 2033. The old addresses also spell out the weekday and use another folder and a
// capital letter. Month and day need two digits, so "2004-3-8" gives an empty address, as does
// text that holds no date.
INSTANTIATE_TEST_SUITE_P(
    BothArchives, CriRealAudioUrlTest,
    ::testing::Values(
        CriCase{"2004-03-02", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Tue_2030_2004-03-02_19-00-00.rm"},
        CriCase{"2004-03-03", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Wed_2031_2004-03-03_19-00-00.rm"},
        CriCase{"2004-03-04", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Thu_2032_2004-03-04_19-00-00.rm"},
        CriCase{"2004-03-05", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Fri_2033_2004-03-05_19-00-00.rm"},
        CriCase{"2004-03-06", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Sat_2034_2004-03-06_19-00-00.rm"},
        CriCase{"2004-03-07", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Sun_2028_2004-03-07_19-00-00.rm"},
        CriCase{"2004-03-08", "rtsp://old.test:554/spread/media/2004/03/Esperanto_Mon_2029_2004-03-08_19-00-00.rm"},
        CriCase{"2004-03-09", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3064_2004-03-09_19-00-00.rm"},
        CriCase{"2004-03-10", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3065_2004-03-10_19-00-00.rm"},
        CriCase{"2004-03-11", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3066_2004-03-11_19-00-00.rm"},
        CriCase{"2004-03-12", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3067_2004-03-12_19-00-00.rm"},
        CriCase{"2004-03-13", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3068_2004-03-13_19-00-00.rm"},
        CriCase{"2004-03-14", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3062_2004-03-14_19-00-00.rm"},
        CriCase{"2004-03-15", "rtsp://new.test/spread/esperanto/2004/03/esperanto_3063_2004-03-15_19-00-00.rm"},
        CriCase{"2013-03-01(Ve)", "rtsp://new.test/spread/esperanto/2013/03/esperanto_3067_2013-03-01_19-00-00.rm"},
        CriCase{"1999-12-31junk", "rtsp://old.test:554/spread/media/1999/12/Esperanto_Fri_2033_1999-12-31_19-00-00.rm"},
        CriCase{"error", ""}, CriCase{"2004-3-8", ""}, CriCase{"", ""}),
    [](const auto& info) { return testing::caseNameFrom(info.param.dateText); });

// One row: a day taken as today and the captions of the dated items, newest first, starting with
// today itself.
struct DatedCase {
  Date today;
  std::array<std::string, kDatedItemCount> captions;
};

class CriDatedCaptionsTest : public ::testing::TestWithParam<DatedCase> {};

// The captions are built from the date and the day names passed in, not from the clock, so the
// result does not depend on when the test runs.
TEST_P(CriDatedCaptionsTest, RunBackSixDays) {
  EXPECT_EQ(criDatedCaptions(GetParam().today, standardDayAbbreviations()), GetParam().captions);
}

// The three rows step back over the end of a February with 28 days, over New Year and over 29
// February of a leap year. A wrong month length would shift both the date and the day name after
// it.
INSTANTIATE_TEST_SUITE_P(
    AcrossBoundaries, CriDatedCaptionsTest,
    ::testing::Values(
        DatedCase{{2013, 3, 1},
                  {"CxRI 2013-03-01(Ve)", "CxRI 2013-02-28(Jx)", "CxRI 2013-02-27(Me)", "CxRI 2013-02-26(Ma)",
                   "CxRI 2013-02-25(Lu)", "CxRI 2013-02-24(Di)", "CxRI 2013-02-23(Sa)"}},
        DatedCase{{2013, 1, 2},
                  {"CxRI 2013-01-02(Me)", "CxRI 2013-01-01(Ma)", "CxRI 2012-12-31(Lu)", "CxRI 2012-12-30(Di)",
                   "CxRI 2012-12-29(Sa)", "CxRI 2012-12-28(Ve)", "CxRI 2012-12-27(Jx)"}},
        DatedCase{{2012, 3, 2},
                  {"CxRI 2012-03-02(Ve)", "CxRI 2012-03-01(Jx)", "CxRI 2012-02-29(Me)", "CxRI 2012-02-28(Ma)",
                   "CxRI 2012-02-27(Lu)", "CxRI 2012-02-26(Di)", "CxRI 2012-02-25(Sa)"}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the parts are joined by
      // underscores: 2013-03-01 becomes 2013_3_1.
      const Date& d = info.param.today;
      return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
    });

// For a dated item the day comes from the caption and not from the item's number, so the caption
// passed in must be the one on show. A caption without a date gives an empty address.
TEST(RealAudioUrl, DatedItemReadsItsCaption) {
  Hosts hosts;
  hosts.set(HostKey::CriRtsp, "cri.test");
  EXPECT_EQ(realAudioUrl(hosts, 3, "CxRI 2013-03-01(Ve)"),
            "rtsp://cri.test/spread/esperanto/2013/03/esperanto_3067_2013-03-01_19-00-00.rm");
  EXPECT_EQ(realAudioUrl(hosts, 7, "CxRI error"), "");
}

// The captions of items 0, 8 and 9 are fixed, and their addresses need no date. A host may carry a
// port, which goes into the address unchanged.
TEST(RealAudioUrl, UndatedItems) {
  Hosts hosts;
  hosts.set(HostKey::ZzzSite, "zzz.test");
  hosts.set(HostKey::VatikanaMirrorUs, "vat.test:8080");
  EXPECT_EQ(realAudioCaption(0), "Radio 3ZZZ");
  // The double slash after the host is part of the expected address.
  EXPECT_EQ(realAudioUrl(hosts, 0, realAudioCaption(0)), "http://zzz.test//rmFiles/MON13.ram");
  EXPECT_EQ(realAudioCaption(8), "Vatikana(Me,Jxa)");
  EXPECT_EQ(realAudioUrl(hosts, 8, realAudioCaption(8)), "http://vat.test:8080/webcasting/esperanto_1_1.rm");
  EXPECT_EQ(realAudioCaption(9), "Vatikana(Di)");
  EXPECT_EQ(realAudioUrl(hosts, 9, realAudioCaption(9)), "http://vat.test:8080/webcasting/esperanto_2_1.rm");
  // Item 1 is a dated one, so it has no fixed caption; its text comes from criDatedCaptions. Item
  // 10 lies past the last item and gives an empty address instead of failing.
  EXPECT_EQ(realAudioCaption(1), "");
  EXPECT_EQ(realAudioUrl(hosts, 10, "x"), "");
}

TEST(FixedPages, StationButtonsAndWebPagesUseTheirHosts) {
  Hosts hosts;
  hosts.set(HostKey::KuboSite, "kubo.test");
  hosts.set(HostKey::CxerizoSite, "cxerizo.test");
  hosts.set(HostKey::PanamaSite, "panama.test");
  EXPECT_EQ(stationPageUrl(hosts, 5), "http://kubo.test/eo/sono.html");
  EXPECT_EQ(stationPageUrl(hosts, 12), "http://cxerizo.test/podkasto/radiocxerizo.htm");
  // The host of this station is not set above, so the address shows the default one. Index 13 is
  // past the last station and gives an empty address.
  EXPECT_EQ(stationPageUrl(hosts, 0), "http://esperanto.cri.cn/radio/cri.htm");
  EXPECT_EQ(stationPageUrl(hosts, StationIndex::of(13)), "");
  // The two "Radio Aktiva" items open Radio Habana Cuba's sound page and
  // Panama Radio's page.
  EXPECT_EQ(webPageCaption(10), "Radio Aktiva");
  EXPECT_EQ(webPageUrl(hosts, 10), stationPageUrl(hosts, 5));
  EXPECT_EQ(webPageCaption(14), "Radio Aktiva");
  EXPECT_EQ(webPageUrl(hosts, 14), "http://panama.test/");
  // This caption ends in a blank, unlike the "Radio 3ZZZ" of realAudioCaption(0), so the two texts
  // do not compare equal.
  EXPECT_EQ(webPageCaption(4), "Radio 3ZZZ ");
  EXPECT_EQ(webPageUrl(hosts, 15), "http://retradio-home.invalid/retradio");
  EXPECT_EQ(webPageUrl(hosts, 18), "");
}

}  // namespace
}  // namespace zelvarin
