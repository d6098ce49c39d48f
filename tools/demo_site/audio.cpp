// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <vector>

// Turns a sentence into an MP3 file in a cache folder: espeak-ng speaks it into a WAV file,
// padWithSilence lengthens that, lame encodes it and a rename puts the result under a name hashed
// from the sentence. The constructor looks for both programs once, and clip gives up early if one
// was absent. A mutex covers the work from the cache lookup to the rename, because all calls in a
// process share the same scratch names. The variable declared here passes this process's
// environment on to the programs it starts.
extern char** environ;

namespace zelvarin::demo {

namespace {

bool onPath(const std::string& program) {
  // getenv gives null when PATH is unset; the empty string then yields no folders and the answer
  // is false.
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');)
    if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// Runs the program with these arguments (no shell in between) and tells
// whether it ended with status 0.
bool run(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // The pointers lead into `arguments`, which outlives the spawn. The list must start with the
  // program's name, as argv[0] is what gets looked up.
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, or 44100. The cast to unsigned char
// keeps bytes above 0x7F from turning negative. The caller makes sure that four bytes exist at
// `at`.
std::uint32_t readLe32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void writeLe32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

// Appends silence to a PCM WAV file so that it lasts at least `seconds`
// and ends in a short pause.
bool padWithSilence(const std::filesystem::path& wav, double seconds) {
  std::ifstream in(wav, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return false;
  std::uint32_t bytesPerSecond = 0;
  std::size_t pos = 12;
  while (pos + 8 <= bytes.size()) {
    const std::string_view id(bytes.data() + pos, 4);
    const std::uint32_t size = readLe32(bytes, pos + 4);
    // The byte rate lies 8 bytes into the chunk's body, after its 8-byte header, hence pos + 16.
    if (id == "fmt " && pos + 20 <= bytes.size()) bytesPerSecond = readLe32(bytes, pos + 16);
    if (id == "data") {
      if (bytesPerSecond == 0) return false;
      // espeak-ng writes the data last; anything after it would be lost.
      bytes.resize(std::min<std::size_t>(bytes.size(), pos + 8 + size));
      const auto have = bytes.size() - pos - 8;
      const auto pause = static_cast<std::size_t>(bytesPerSecond / 2);
      // At 44100 bytes a second, 2 s of speech (88200 bytes) grows to the full 5 s, 220500 bytes;
      // 6 s (264600) already exceeds that and gains just the half-second pause, 22050.
      const auto wanted = std::max(have + pause, static_cast<std::size_t>(seconds * bytesPerSecond));
      bytes.append((wanted - have + 1) / 2 * 2, '\0');  // whole samples of 16 bits
      // Both sizes in the header must follow the new length, or a reader would stop at the old
      // end. The RIFF size leaves out the file's first 8 bytes.
      writeLe32(bytes, pos + 4, static_cast<std::uint32_t>(bytes.size() - pos - 8));
      writeLe32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
      std::ofstream out(wav, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      return static_cast<bool>(out);
    }
    pos += 8 + size + (size & 1);
  }
  return false;
}

// A name that changes whenever what the clip says or how it is made does.
std::string clipName(const std::string& sentence) {
  std::uint64_t hash = 14695981039346656037ull;
  // The suffix is plain text, not derived from the settings it names: change the voice, bit rate
  // or shortest length and it must change too, or old clips are served again.
  for (unsigned char c : sentence + "|eo|128cbr|5s") hash = (hash ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof name, "clip-%016llx.mp3", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

AudioMaker::AudioMaker(std::filesystem::path cacheFolder) : cache_(std::move(cacheFolder)) {
  std::vector<std::string> absent;
  for (const char* program : {"espeak-ng", "lame"})
    if (!onPath(program)) absent.emplace_back(program);
  if (absent.size() == 1) missing_ = "the demo's audio needs " + absent[0] + ", which is not installed";
  if (absent.size() == 2) missing_ = "the demo's audio needs espeak-ng and lame, which are not installed";
  if (!absent.empty()) missing_ += " (apt-get install espeak-ng lame)";
}

std::optional<std::filesystem::path> AudioMaker::clip(const std::string& sentence, std::string& error) {
  if (!missing_.empty()) {
    error = missing_;
    return std::nullopt;
  }
  const std::filesystem::path target = cache_ / clipName(sentence);
  // Taken before the cache lookup, so a second caller waiting for the same sentence finds the
  // finished clip instead of making it again.
  const std::lock_guard lock(making_);
  if (std::filesystem::exists(target)) return target;
  std::error_code ec;
  std::filesystem::create_directories(cache_, ec);
  // The process number keeps two processes with the same cache folder apart, which the mutex
  // cannot do.
  const std::string scratch = (cache_ / ("making-" + std::to_string(::getpid()))).string();
  const std::string wav = scratch + ".wav";
  const std::string mp3 = scratch + ".mp3";
  const bool made = run({"espeak-ng", "-v", "eo", "-w", wav, sentence}) && padWithSilence(wav, kShortestSeconds) &&
                    run({"lame", "--quiet", "-b", "128", "--cbr", "--resample", "44.1", "-m", "m", wav, mp3});
  std::filesystem::remove(wav, ec);
  // The clip gets its final name only once it is complete, so the lookup above never finds a
  // half-written one. The call also resets `ec`, so a failed removal of the WAV file does not
  // count.
  if (made) std::filesystem::rename(mp3, target, ec);
  if (!made || ec) {
    std::filesystem::remove(mp3, ec);
    error = "could not make the clip \"" + sentence + "\" in " + cache_.string();
    return std::nullopt;
  }
  return target;
}

}  // namespace zelvarin::demo
