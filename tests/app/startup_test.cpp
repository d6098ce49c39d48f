#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "fakes/fakes.h"

namespace zelvarin {
namespace {

struct ModeCase {
  std::optional<std::string> file;
  int mode;
};

class StartupModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(StartupModeTest, UnusableModesGiveOne) {
  testing::MemorySettingsStore store;
  store.text = GetParam().file;
  const auto s = readStartupSettings(Settings(store), "/own");
  EXPECT_EQ(static_cast<int>(s.downloadMode), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartupModeTest,
                         ::testing::Values(ModeCase{std::nullopt, 1}, ModeCase{std::string("[ZELVARIN]\nmp3= 2\n"), 2},
                                           ModeCase{std::string("[ZELVARIN]\nmp3= 0\n"), 0},
                                           ModeCase{std::string("[ZELVARIN]\nmp3=7\n"), 1},
                                           ModeCase{std::string("[ZELVARIN]\nmp3=-1\n"), 1},
                                           ModeCase{std::string("[ZELVARIN]\nmp3=a\n"), 1},
                                           ModeCase{std::string("[ZELVARIN]\nmp3=\n"), 1},
                                           ModeCase{std::string("[ZELVARIN]\nmp3=2x\n"), 1}));

TEST(StartupFolder, DefaultIsOwnFolderElseAsStored) {
  testing::MemorySettingsStore store;
  EXPECT_EQ(readStartupSettings(Settings(store), "/home/u/Music/ZelVarin").downloadFolder, "/home/u/Music/ZelVarin");
  store.text = "[ZELVARIN]\nhozon=/media/usb/radio/\n";
  EXPECT_EQ(readStartupSettings(Settings(store), "/own").downloadFolder, "/media/usb/radio/");
}

}  // namespace
}  // namespace zelvarin
