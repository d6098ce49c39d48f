// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/hosts.h"
#include "audio.h"
#include "catalog.h"
#include "pages.h"

namespace httplib {
class Server;
}

namespace zelvarin::demo {

// The thirteen broadcasters on loopback: one HTTP server for each host key
// it stands in for, each on a port of its own on 127.0.0.1, since several
// listers look for texts that hold their host. Pages go out at once;
// broadcasts as MP3 clips at a modest rate, so that a download takes a
// second or two.
class DemoSite {
 public:
  struct Options {
    std::filesystem::path audioCache;
    std::size_t bytesPerSecond = 64 * 1024;  // 0: as fast as the network goes
  };

  explicit DemoSite(Options options);
  ~DemoSite();
  DemoSite(const DemoSite&) = delete;
  DemoSite& operator=(const DemoSite&) = delete;

  // Binds every server and starts answering. False, with `error`, when a
  // port cannot be had.
  bool start(std::string& error);
  // Stops answering; transfers under way are cut off.
  void stop();

  // The HOSTS settings that aim the program at the site: host key and
  // 127.0.0.1:port, for every host the site serves.
  std::vector<std::pair<std::string, std::string>> hostSettings() const;

  // The FEEDS settings that point stations at the site's current feeds:
  // station key and the feed's address.
  std::vector<std::pair<std::string, std::string>> feedSettings() const;

  // Puts the broadcasts that the demo starts with as saved into `folder`,
  // under their save names, unless they are there already.
  bool seed(const std::filesystem::path& folder, std::string& error);

  const AudioMaker& audio() const { return audio_; }

 private:
  struct Host;
  void route(Host& host);

  Options options_;
  AudioMaker audio_;
  Hosts hosts_;
  std::vector<std::unique_ptr<Host>> servers_;
  std::map<std::pair<HostKey, std::string>, Page> pages_;
  std::map<std::pair<HostKey, std::string>, const Broadcast*> files_;
  std::atomic<bool> stopping_{false};
};

}  // namespace zelvarin::demo
