// SPDX-License-Identifier: GPL-3.0-or-later
// zelvarin-cli's download progress line.

#include "cli/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace zelvarin {

namespace {
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
// Before this, the speed would be a guess from a chunk or two.
constexpr double kSpeedAfterSeconds = 0.2;
constexpr double kKiB = 1024.0;
constexpr double kMiB = 1024.0 * 1024.0;

// One decimal, in the unit `scale` stands for.
std::string figure(double bytes, double scale) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", bytes / scale);
  return text;
}

double scaleFor(double bytes) { return bytes < kMiB ? kKiB : kMiB; }
const char* unitOf(double scale) { return scale == kMiB ? "MiB" : "KiB"; }

// m:ss, or h:mm:ss from an hour on; the seconds begun are not counted.
std::string clockText(double seconds) {
  const auto whole = static_cast<long long>(seconds);
  char text[32];
  if (whole >= 3600)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
  else
    std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
  return text;
}
}  // namespace

std::string progressLine(std::int64_t received, std::int64_t total, double bytesPerSecond) {
  const auto got = static_cast<double>(std::max<std::int64_t>(received, 0));
  std::string line;
  if (total > 0) {
    const auto whole = static_cast<double>(total);
    const double scale = scaleFor(whole);
    const int percent = static_cast<int>(std::clamp(got / whole, 0.0, 1.0) * 100);
    line =
        figure(got, scale) + " / " + figure(whole, scale) + " " + unitOf(scale) + "  " + std::to_string(percent) + " %";
  } else {
    const double scale = scaleFor(got);
    line = figure(got, scale) + " " + unitOf(scale);
  }
  if (bytesPerSecond > 0) {
    const double scale = scaleFor(bytesPerSecond);
    line += "  " + figure(bytesPerSecond, scale) + " " + unitOf(scale) + "/s";
    if (total > 0 && received < total)
      line += "  " + clockText(static_cast<double>(total - received) / bytesPerSecond) + " left";
  }
  return line;
}

ProgressBarView::ProgressBarView(MainView& inner, std::ostream& out, bool enabled)
    : inner_(inner), out_(out), enabled_(enabled) {}

void ProgressBarView::showProgress(std::int64_t received, std::int64_t total) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  received_ = received;
  total_ = total;
  // The speed counts from the first bytes of this run: a resumed download
  // starts with what an earlier run received.
  if (!counting_ && received > 0) {
    counting_ = true;
    start_ = now;
    startBytes_ = received;
  }
  if (shown_ && now - lastDrawn_ < kRedrawEvery) return;
  shown_ = true;
  lastDrawn_ = now;
  draw(false);
}

void ProgressBarView::hideProgress() {
  if (!shown_) return;
  draw(true);  // the last figures, which the throttle may have held back
  out_ << '\n' << std::flush;
  shown_ = false;
  counting_ = false;
  lastWidth_ = 0;
}

void ProgressBarView::draw(bool last) {
  double rate = 0;
  if (counting_) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    if (seconds > 0 && (last || seconds >= kSpeedAfterSeconds))
      rate = static_cast<double>(received_ - startBytes_) / seconds;
  }
  std::string line = progressLine(received_, total_, rate);
  const std::size_t width = line.size();
  // Blanks over what a longer line before left behind.
  if (width < lastWidth_) line += std::string(lastWidth_ - width, ' ');
  lastWidth_ = width;
  out_ << '\r' << line << std::flush;
}

}  // namespace zelvarin
