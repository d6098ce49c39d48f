// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli feeds against a loopback server and a real settings file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e/cli_runner.h"
#include "fakes/fakes.h"
#include "support/test_server.h"

namespace zelvarin {
namespace {

using test::TestServer;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The title goes in unescaped, so it must hold no "<" or "&". The item count is what the command
// later reports as "3 audio items" or "1 audio item".
std::string rssFeed(const std::string& title, int items) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>" + title + "</title>\n";
  for (int i = 0; i < items; ++i)
    out += "<item><title>Elsendo " + std::to_string(i) + "</title><enclosure url=\"/e" + std::to_string(i) +
           ".mp3\" type=\"audio/mpeg\" length=\"1\"/></item>\n";
  return out + "</channel></rss>\n";
}

// A settings file as a listener keeps it: comments, CR LF lines, a section
// one letter away and no final line break.
const std::string kSettings =
    "; ZelVarin\r\n[ZELVARIN]\r\nmp3= 2\r\n\r\n[FEEDS]\r\n# mine\r\npola=off\r\n\r\n[FEED]\r\nvej=off\r\n"
    "[HOSTS]\r\n; none";

class CliFeedsCommandTest : public ::testing::Test {
 protected:
  std::filesystem::path settingsFile() const { return home.path() / "config/zelvarin.ini"; }
  // Binary mode keeps CR LF as it is, so tests can compare the file byte for byte. A missing file
  // reads as "", the same as an empty one.
  std::string settings() const {
    std::ifstream in(settingsFile(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // An empty list runs the bare "feeds" command, which lists the stations. The command gets the
  // same home that settingsFile() looks in, so settings() sees what it wrote.
  test::CliRun feeds(const QStringList& args) {
    QStringList words{QStringLiteral("feeds")};
    words += args;
    return test::runCli(home, words);
  }
  QString url(const std::string& path) const { return QString::fromStdString(server.url(path)); }

  TestServer server;
  testing::TempFolder home;
};

TEST_F(CliFeedsCommandTest, SetFromAPageTakesItsFirstFeedAndKeepsEveryOtherByte) {
  // The commented-out link must not count as a feed, and tag and attribute names in capitals must.
  // BASE turns the relative "elsendoj.rss" into /podkasto/elsendoj.rss, while "/atom.xml" starts
  // at the root and keeps its path.
  server.serve("/radio/",
               "<!DOCTYPE html><html><head><title>Voĉoj</title>\n"
               "<!-- <link rel=\"alternate\" type=\"application/rss+xml\" href=\"/old.rss\"> -->\n"
               "<BASE HREF=\"/podkasto/\">\n"
               "<LINK REL=\"alternate\" TYPE=\"application/rss+xml\" HREF=\"elsendoj.rss\" TITLE=\"RSS\">\n"
               "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"/atom.xml\" title=\"Atom\">\n"
               "</head><body></body></html>");
  // Served only below the BASE path: an address resolved against /radio/ would find nothing here.
  server.serve("/podkasto/elsendoj.rss", rssFeed("Vocxoj el Japanio", 3));
  home.write("config/zelvarin.ini", kSettings);

  const test::CliRun run = feeds({"set", "vej", url("/radio/")});
  ASSERT_EQ(run.exitCode, 0) << run.errText;
  const std::string feed = server.url("/podkasto/elsendoj.rss");
  // ElementsAre wants exactly these lines in this order, so an extra line of output fails too.
  EXPECT_THAT(run.out,
              ElementsAre("the page names 2 feeds; took " + feed, "  also: " + server.url("/atom.xml") + " (Atom)",
                          "vej (Vocxoj el Japanio): " + feed, "  \"Vocxoj el Japanio\", 3 audio items"));
  // Told at start, left alone.
  EXPECT_THAT(run.err, Contains(HasSubstr("[FEED] is not a section ZelVarin reads; did you mean [FEEDS]?")));
  // The new key goes after the last key of [FEEDS], before the blank line, and takes the file's CR
  // LF. The vej=off under the misspelt [FEED] stays, and the end still has no line break.
  EXPECT_EQ(settings(), "; ZelVarin\r\n[ZELVARIN]\r\nmp3= 2\r\n\r\n[FEEDS]\r\n# mine\r\npola=off\r\nvej=" + feed +
                            "\r\n\r\n[FEED]\r\nvej=off\r\n[HOSTS]\r\n; none");

  // A separate run, so the list shows what was read back from the file, not what the first run
  // remembered.
  const test::CliRun list = feeds({});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_THAT(list.out, Contains("vej\tVocxoj el Japanio\t" + feed));
  EXPECT_THAT(list.out, Contains("pola\tPolish Radio\toff"));
  // No key for esp is in the file, which is what "built-in pages" stands for; "off" needs a key
  // that says so.
  EXPECT_THAT(list.out, Contains("esp\tRadio Esperanto\tbuilt-in pages"));
}

TEST_F(CliFeedsCommandTest, AFeedThatMovedForGoodIsStoredAtItsNewAddress) {
  server.redirect("/old.rss", "/new.rss", 301);
  server.serve("/new.rss", rssFeed("Radio Verda", 1));
  // A station may be given by number: 7 is stored under its key, verda.
  const test::CliRun run = feeds({"set", "7", url("/old.rss")});
  ASSERT_EQ(run.exitCode, 0) << run.errText;
  EXPECT_THAT(run.out,
              ElementsAre("verda (Radio Verda): " + server.url("/new.rss"), "  \"Radio Verda\", 1 audio item"));
  // There was no settings file before, so the command makes one, with the section header and plain
  // LF line ends.
  EXPECT_EQ(settings(), "[FEEDS]\nverda=" + server.url("/new.rss") + "\n");
}

TEST_F(CliFeedsCommandTest, NothingIsStoredWithoutAFeed) {
  server.serve("/page.html", "<html><head><link rel=\"stylesheet\" href=\"s.css\"></head></html>");
  // The link claims an RSS type but leads to an HTML page, so the type named in the link is not
  // enough: the target itself has to parse as a feed.
  server.serve("/names-a-page.html",
               "<html><head><link rel=\"alternate\" type=\"application/rss+xml\" href=\"/page.html\"></head></html>");
  // A feed answered with an error status is no feed, whatever its body.
  server.serve("/gone.xml", "<rss version=\"2.0\"><channel><title>Radio</title></channel></rss>", 410);
  home.write("config/zelvarin.ini", kSettings);
  // "@" stands for the address asked for, which is known only once the server runs. The last row
  // names another address than the one asked for, so it is spelled out in full.
  for (const auto& [path, error] : std::vector<std::pair<std::string, std::string>>{
           {"/page.html", "@ is neither an RSS or Atom feed nor a web page that names one; nothing stored"},
           {"/missing", "cannot read @: HTTP 404 Not Found; nothing stored"},
           {"/gone.xml", "cannot read @: HTTP 410 Gone; nothing stored"},
           {"/names-a-page.html", "the page names the feed " + server.url("/page.html") +
                                      ", which is no RSS or Atom feed: not a podcast feed: the document is neither "
                                      "RSS nor Atom; nothing stored"},
       }) {
    const test::CliRun run = feeds({"set", "esp", url(path)});
    EXPECT_EQ(run.exitCode, 1) << path;
    std::string expected = error;
    // The last row has no "@", and replace() at npos would throw.
    if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, server.url(path));
    EXPECT_THAT(run.err, Contains("zelvarin-cli feeds: " + expected)) << run.errText;
    // The file is written once before the loop, so a change made by one row would also fail the
    // rows after it.
    EXPECT_EQ(settings(), kSettings) << path;
  }
}

TEST_F(CliFeedsCommandTest, OffAndResetEditTheKeyWhereTheReaderTakesIt) {
  // Two [FEEDS] sections, with one key spelled twice in different case in the second.
  home.write("config/zelvarin.ini", "[FEEDS]\nvej=off\n[HOSTS]\n[FEEDS]\nPOLA=https://p.test/f\npola=off\n");
  const test::CliRun off = feeds({"off", "vej"});
  EXPECT_EQ(off.exitCode, 0) << off.errText;
  EXPECT_THAT(off.out, ElementsAre("vej (Vocxoj el Japanio): off"));
  const test::CliRun reset = feeds({"reset", "1"});
  EXPECT_EQ(reset.exitCode, 0) << reset.errText;
  EXPECT_THAT(reset.out, ElementsAre("pola (Polish Radio): built-in pages"));
  const test::CliRun newKey = feeds({"off", "CXRI"});
  EXPECT_EQ(newKey.exitCode, 0) << newKey.errText;
  // vej was off already and is not doubled. Resetting station 1 removes both POLA and pola but
  // leaves their section header. The new key joins the first [FEEDS] in lower case, although it
  // was typed as CXRI.
  EXPECT_EQ(settings(), "[FEEDS]\nvej=off\ncxri=off\n[HOSTS]\n[FEEDS]\n");
}

TEST_F(CliFeedsCommandTest, ARefusedSettingsFileIsNeverWritten) {
  // 8 + 1048576 + 1 bytes, just 9 over the limit. The filler is one long comment line, so only the
  // size can be the reason for the refusal.
  const std::string large = "[FEEDS]\n" + std::string(1024 * 1024, ';') + "\n";
  home.write("config/zelvarin.ini", large);
  const test::CliRun run = feeds({"off", "vej"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err,
              Contains("zelvarin-cli feeds: Ne povas skribi " + settingsFile().string() + ": larger than 1 MiB"))
      << run.errText;
  EXPECT_EQ(settings(), large);
}

TEST_F(CliFeedsCommandTest, AnUnreadableSettingsFileIsNeverWritten) {
  namespace fs = std::filesystem;
  home.write("config/zelvarin.ini", "[FEEDS]\npola=off\n");
  // Others may enter the home and list it but not write in it, which is why the cache folders are
  // made beforehand.
  fs::permissions(home.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  // The folder itself is open to writing, so replacing the file by a rename would succeed; the
  // settings survive only if the command gives up when it cannot read them.
  fs::permissions(home.path() / "config", fs::perms::all);
  fs::permissions(settingsFile(), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(home.path() / ".cache/zelvarin");
  fs::permissions(home.path() / ".cache", fs::perms::all);
  fs::permissions(home.path() / ".cache/zelvarin", fs::perms::all);
  // Neither the owner nor root would be stopped by these permission bits, so the command has to
  // run as someone else.
  const test::CliRun run = test::runCliUnprivileged(home, {"feeds", "off", "vej"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err,
              Contains("zelvarin-cli feeds: Ne povas skribi " + settingsFile().string() + ": Permission denied"))
      << run.errText;
  EXPECT_EQ(settings(), "[FEEDS]\npola=off\n");
}

TEST_F(CliFeedsCommandTest, ExportThenImportGivesTheSameFeeds) {
  // The "&" in the esp address has to be escaped in the OPML and come back unchanged. The empty
  // kubo key is not exported, as the two lines of the dry run show.
  home.write("config/zelvarin.ini",
             "[FEEDS]\nverda=https://verda.test/feed.xml\nesp=https://esp.test/rss?a=1&b=2\n"
             "vej=off\nkubo=\n");
  const std::string opml = (home.path() / "abonoj.opml").string();
  const test::CliRun exported = feeds({"export", QString::fromStdString(opml)});
  ASSERT_EQ(exported.exitCode, 0) << exported.errText;

  testing::TempFolder other;
  // An "off" gives way to an imported address without --replace; an address the listener set
  // himself does not, as ImportTellsWhatItLeaves shows.
  other.write("config/zelvarin.ini", "[FEEDS]\nverda=off\n");
  const test::CliRun dryRun = test::runCli(other, {"feeds", "import", QString::fromStdString(opml), "--dry-run"});
  EXPECT_EQ(dryRun.exitCode, 0) << dryRun.errText;
  EXPECT_THAT(dryRun.out, ElementsAre("would set verda (Radio Verda): https://verda.test/feed.xml",
                                      "would set esp (Radio Esperanto): https://esp.test/rss?a=1&b=2"));
  const test::CliRun imported = test::runCli(other, {"feeds", "import", QString::fromStdString(opml)});
  EXPECT_EQ(imported.exitCode, 0) << imported.errText;
  const test::CliRun listed = test::runCli(other, {"feeds", "list"});
  EXPECT_THAT(listed.out, Contains("verda\tRadio Verda\thttps://verda.test/feed.xml"));
  EXPECT_THAT(listed.out, Contains("esp\tRadio Esperanto\thttps://esp.test/rss?a=1&b=2"));
  EXPECT_THAT(listed.out, Contains("vej\tVocxoj el Japanio\tbuilt-in pages"));  // off is not exported
}

TEST_F(CliFeedsCommandTest, ImportTellsWhatItLeaves) {
  home.write("config/zelvarin.ini", "[FEEDS]\r\nvej=https://vej.test/mine\r\n");
  // The literal is split after \x88 because the "e" that follows is a hex digit and would be read
  // as part of the escape. The station names are written with ĉ and Ĉ and still match Vocxoj and
  // Cxerizo. The first outline has no type, so xmlUrl alone makes it a feed; the last has only url
  // and is passed over without a word.
  const std::string opml =
      home.write("abonoj.opml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"1.1\"><body>\n"
                 "<outline text=\"Radio\">\n"
                 "  <outline text=\"Vo\xC4\x89oj el Japanio\" xmlUrl=\"https://vej.test/theirs\"/>\n"
                 "  <outline text=\"Radio \xC4\x88"
                 "erizo\" type=\"rss\" xmlUrl=\"https://c.test/\"/>\n"
                 "  <outline text=\"Kvina Radio\" type=\"rss\" xmlUrl=\"https://k.test/\"/>\n"
                 "  <outline text=\"Retejo\" type=\"link\" url=\"https://r.test/\"/>\n"
                 "</outline></body></opml>\n")
          .string();
  const test::CliRun run = feeds({"import", QString::fromStdString(opml)});
  EXPECT_EQ(run.exitCode, 0) << run.errText;
  // The lines are grouped by result, not by place in the OPML: vej comes first there but second
  // here. Entries left out do not make the import fail.
  EXPECT_THAT(run.out, ElementsAre("set cxerizo (Radio Cxerizo): https://c.test/",
                                   "kept vej (Vocxoj el Japanio): https://vej.test/mine, not https://vej.test/theirs "
                                   "(--replace replaces)",
                                   "not one of the stations: Kvina Radio (https://k.test/)"));
  EXPECT_EQ(settings(), "[FEEDS]\r\nvej=https://vej.test/mine\r\ncxerizo=https://c.test/\r\n");

  const test::CliRun replaced = feeds({"import", "--replace", QString::fromStdString(opml)});
  EXPECT_EQ(replaced.exitCode, 0) << replaced.errText;
  // vej changes in place, and cxerizo, whose address is the same, is not written twice.
  EXPECT_EQ(settings(), "[FEEDS]\r\nvej=https://vej.test/theirs\r\ncxerizo=https://c.test/\r\n");

  // The opml element is never closed, so the parser reaches the end of the document too early.
  const test::CliRun broken = feeds({"import", QString::fromStdString(home.write("x.opml", "<opml>").string())});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_THAT(broken.err, Contains(HasSubstr("x.opml: not an OPML file: no element found at line 1")));
}

}  // namespace
}  // namespace zelvarin
