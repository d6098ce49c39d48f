// Downloads a 256 MiB broadcast from a loopback server with
// `zelvarin-cli get` (a listing pass, then the download) and with
// `curl -o`, a few times each, and prints the best wall time of each, their
// ratio and each one's peak memory (as /usr/bin/time measures the process
// itself). Then breaks one download at half and resumes it, and prints the
// bytes sent in all against the file's size. Checks nothing.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "app/hosts.h"
#include "fakes/fakes.h"
#include "support/test_server.h"

extern char** environ;

namespace zelvarin {
namespace {

using test::TestServer;

constexpr std::uint64_t kSize = 256ull * 1024 * 1024;
constexpr int kRounds = 3;
constexpr double kAimRatio = 0.6;
constexpr double kAimMebibytes = 24;
constexpr double kAimResumeFactor = 1.05;

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMebibytes = 0;  // the child's maximum resident set
};

// Runs `argv` under /usr/bin/time with `extraEnv` added, stdout and stderr
// to /dev/null. The peak is time's figure for the program itself: a child's
// own resource use as its parent sees it would include the parent's peak.
Run runChild(const std::vector<std::string>& command, const std::vector<std::string>& extraEnv) {
  const std::filesystem::path peakFile = std::filesystem::temp_directory_path() / "bench_download_peak";
  std::vector<std::string> argv = {"/usr/bin/time", "-f", "%M", "-o", peakFile.string()};
  argv.insert(argv.end(), command.begin(), command.end());
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> envText(extraEnv);
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  std::vector<char*> env;
  for (std::string& e : envText) env.push_back(e.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {};
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return {};
  Run run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::ifstream peak(peakFile);
  double kibibytes = 0;
  peak >> kibibytes;
  run.peakMebibytes = kibibytes / 1024.0;
  return run;
}

bool whole(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::file_size(path, ec) == kSize && !ec;
}

struct Best {
  double seconds = 1e300;
  double peakMebibytes = 0;
  void add(const Run& run) {
    seconds = std::min(seconds, run.seconds);
    peakMebibytes = std::max(peakMebibytes, run.peakMebibytes);
  }
};

int bench() {
  TestServer server;
  testing::TempFolder home;
  const std::string mp3Path = "/getfile/0/granda.mp3";
  server.serve("/", "<a href=\"" + server.url(mp3Path) + "\">granda</a>\n");
  server.serveGenerated(mp3Path, kSize, true);

  const std::filesystem::path saved = home.path() / "saved";
  std::filesystem::create_directories(saved);
  std::string ini = "[ZELVARIN]\nhozon=" + saved.string() + "\n[HOSTS]\n";
  for (const HostKeyInfo& info : hostKeyTable()) ini += std::string(info.name) + "=" + server.hostPort() + "\n";
  home.write("config/zelvarin.ini", ini);
  const std::vector<std::string> env = {"HOME=" + home.str(), "XDG_CONFIG_HOME=" + home.str() + "/config"};
  const std::filesystem::path savedFile = saved / "vej-granda.mp3";
  const std::filesystem::path curlFile = home.path() / "curl.mp3";

  Best cli, curl, listing;
  for (int round = 0; round < kRounds; ++round) {
    std::filesystem::remove(savedFile);
    const Run c = runChild({ZELVARIN_CLI_PATH, "get", "11", "granda"}, env);
    if (!c.ok || !whole(savedFile)) {
      std::cerr << "zelvarin-cli get failed\n";
      return 1;
    }
    cli.add(c);
    std::filesystem::remove(curlFile);
    const Run u = runChild({"curl", "-s", "-o", curlFile.string(), server.url(mp3Path)}, env);
    if (!u.ok || !whole(curlFile)) {
      std::cerr << "curl failed (is it installed?)\n";
      return 1;
    }
    curl.add(u);
    listing.add(runChild({ZELVARIN_CLI_PATH, "list"}, env));
  }

  // Broken at half, then resumed.
  TestServer::Resumable breaking;
  breaking.breakAfter = kSize / 2;
  server.serveResumable(mp3Path, kSize, breaking);
  std::filesystem::remove(savedFile);
  const bool broke = !runChild({ZELVARIN_CLI_PATH, "get", "11", "granda"}, env).ok;
  server.serveResumable(mp3Path, kSize, {});
  const Run resumed = runChild({ZELVARIN_CLI_PATH, "get", "11", "granda"}, env);
  if (!broke || !resumed.ok || !whole(savedFile)) {
    std::cerr << "the broken download was not resumed whole\n";
    return 1;
  }
  const double factor = static_cast<double>(server.bytesSent(mp3Path)) / static_cast<double>(kSize);

  const double ratio = cli.seconds / curl.seconds;
  std::cout << std::fixed << std::setprecision(3) << "Downloading " << kSize / (1024 * 1024)
            << " MiB from loopback, best of " << kRounds << ":\n"
            << "  zelvarin-cli get  " << cli.seconds << " s  (of which the listing pass alone: " << listing.seconds
            << " s)  peak memory " << std::setprecision(1) << cli.peakMebibytes << " MiB\n"
            << std::setprecision(3) << "  curl -o           " << curl.seconds << " s  peak memory "
            << std::setprecision(1) << curl.peakMebibytes << " MiB\n"
            << std::setprecision(2) << "  time ratio " << ratio << " (aim <= " << kAimRatio << ": "
            << (ratio <= kAimRatio ? "met" : "missed") << "), zelvarin-cli memory aim <= " << std::setprecision(0)
            << kAimMebibytes << " MiB: " << (cli.peakMebibytes <= kAimMebibytes ? "met" : "missed") << "\n"
            << std::setprecision(3) << "  broken at half and resumed: " << factor
            << " x the size sent (aim <= " << kAimResumeFactor << ": "
            << (factor <= kAimResumeFactor ? "met" : "missed") << ")\n";
  return 0;
}

}  // namespace
}  // namespace zelvarin

int main() { return zelvarin::bench(); }
