/*
 * Checks what readStartupSettings makes of a settings text held in memory: the download mode,
 * which falls back to 1 when the stored value is unusable, and the download folder, which falls
 * back to the folder passed as the second argument.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/settings.h"
#include "fakes/fakes.h"
#include "support/case_names.h"

namespace zelvarin {
namespace {

struct ModeCase {
  const char* name;
  // nullopt stands for having no settings file, which must give mode 1 and not an error.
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

// A blank before the digit is skipped, but what follows must be a number as a whole: 2x gives 1,
// not 2. Zero is a mode of its own and must not be taken for a failed reading.
INSTANTIATE_TEST_SUITE_P(Cases, StartupModeTest,
                         ::testing::Values(ModeCase{"NoSettingsFile", std::nullopt, 1},
                                           ModeCase{"TwoAfterABlank", std::string("[ZELVARIN]\nmp3= 2\n"), 2},
                                           ModeCase{"Zero", std::string("[ZELVARIN]\nmp3= 0\n"), 0},
                                           ModeCase{"Seven", std::string("[ZELVARIN]\nmp3=7\n"), 1},
                                           ModeCase{"MinusOne", std::string("[ZELVARIN]\nmp3=-1\n"), 1},
                                           ModeCase{"Letter", std::string("[ZELVARIN]\nmp3=a\n"), 1},
                                           ModeCase{"Empty", std::string("[ZELVARIN]\nmp3=\n"), 1},
                                           ModeCase{"DigitThenLetter", std::string("[ZELVARIN]\nmp3=2x\n"), 1}),
                         testing::NamedCase());

TEST(StartupFolder, DefaultIsOwnFolderElseAsStored) {
  testing::MemorySettingsStore store;
  EXPECT_EQ(readStartupSettings(Settings(store), "/home/u/Music/ZelVarin").downloadFolder, "/home/u/Music/ZelVarin");
  // The stored folder wins over /own and comes back as written, with the slash at its end.
  store.text = "[ZELVARIN]\nhozon=/media/usb/radio/\n";
  EXPECT_EQ(readStartupSettings(Settings(store), "/own").downloadFolder, "/media/usb/radio/");
}

}  // namespace
}  // namespace zelvarin
