// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-demo-site: stands in for the thirteen broadcasters on loopback,
// so that ZelVarin can be tried, shown and tested without the internet.
//
//   zelvarin-demo-site --hosts-file FILE [--feeds-file FILE] [--seed FOLDER] [--audio-cache FOLDER]
//                      [--rate BYTES]
//
// Once every server listens it writes the feeds file, if asked: one line
// "station=http://127.0.0.1:port/path" for each current feed it serves, the
// lines of a FEEDS section; then the hosts file: one line
// "host-key=127.0.0.1:port" for each host it serves, the lines of a HOSTS
// section. It answers until SIGINT, SIGTERM or SIGHUP.

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "site.h"

namespace {

using zelvarin::demo::DemoSite;

struct Arguments {
  std::filesystem::path hostsFile;
  std::filesystem::path feedsFile;
  std::filesystem::path seedFolder;
  DemoSite::Options site;
};

int usage() {
  std::fprintf(stderr,
               "usage: zelvarin-demo-site --hosts-file FILE [--feeds-file FILE] [--seed FOLDER] [--audio-cache FOLDER] "
               "[--rate BYTES]\n");
  return 2;
}

std::filesystem::path defaultAudioCache() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = cache && *cache ? cache : std::filesystem::path(home ? home : ".") / ".cache";
  return base / "zelvarin-demo" / "audio";
}

bool parse(int argc, char** argv, Arguments& arguments) {
  arguments.site.audioCache = defaultAudioCache();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    const char* value = argv[i + 1];
    if (option == "--hosts-file") {
      arguments.hostsFile = value;
    } else if (option == "--feeds-file") {
      arguments.feedsFile = value;
    } else if (option == "--seed") {
      arguments.seedFolder = value;
    } else if (option == "--audio-cache") {
      arguments.site.audioCache = value;
    } else if (option == "--rate") {
      char* end = nullptr;
      arguments.site.bytesPerSecond = std::strtoull(value, &end, 10);
      if (*value == '\0' || *end != '\0') return false;
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && !arguments.hostsFile.empty();
}

// "key=value" lines, written beside and renamed, so that whoever waits for
// the file never reads half of it.
bool writeSettingsFile(const std::filesystem::path& file,
                       const std::vector<std::pair<std::string, std::string>>& settings) {
  const std::filesystem::path partial = file.string() + ".partial";
  {
    std::ofstream out(partial, std::ios::trunc);
    for (const auto& [key, value] : settings) out << key << '=' << value << '\n';
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(partial, file, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  if (!parse(argc, argv, arguments)) return usage();

  // Every thread the site starts inherits this mask; the main thread alone
  // takes the signals, with sigwait.
  sigset_t ending;
  sigemptyset(&ending);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, s);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  // A parent that dies without stopping the site (killed outright) still
  // ends it; the parent the site started under may already be gone.
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) return 1;

  DemoSite site(arguments.site);
  std::string error;
  if (!site.start(error)) {
    std::fprintf(stderr, "zelvarin-demo-site: %s\n", error.c_str());
    return 1;
  }
  if (!site.audio().missing().empty())
    std::fprintf(stderr, "zelvarin-demo-site: listing works, but downloads fail: %s\n", site.audio().missing().c_str());
  else if (!arguments.seedFolder.empty() && !site.seed(arguments.seedFolder, error))
    std::fprintf(stderr, "zelvarin-demo-site: %s\n", error.c_str());
  if (!arguments.feedsFile.empty() && !writeSettingsFile(arguments.feedsFile, site.feedSettings())) {
    std::fprintf(stderr, "zelvarin-demo-site: cannot write %s\n", arguments.feedsFile.c_str());
    return 1;
  }
  // The hosts file comes last: it tells that the site is ready.
  if (!writeSettingsFile(arguments.hostsFile, site.hostSettings())) {
    std::fprintf(stderr, "zelvarin-demo-site: cannot write %s\n", arguments.hostsFile.c_str());
    return 1;
  }

  int received = 0;
  sigwait(&ending, &received);
  site.stop();
  return 0;
}
