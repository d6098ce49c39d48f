// zelvarin-cli's download progress line.

#include "cli/progress_bar.h"

#include <algorithm>
#include <cstdio>

namespace zelvarin {

namespace {
constexpr int kBarWidth = 20;
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
// Before this, the speed would be a guess from a chunk or two.
constexpr double kSpeedAfterSeconds = 0.2;

std::string mebibytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", bytes / (1024.0 * 1024.0));
  return text;
}
}  // namespace

std::string progressBarLine(std::int64_t received, std::int64_t total, double seconds) {
  std::string line;
  if (total > 0) {
    const double part = std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0);
    const int filled = static_cast<int>(part * kBarWidth);
    char percent[8];
    std::snprintf(percent, sizeof percent, "%3d%%", static_cast<int>(part * 100));
    line += '[' + std::string(static_cast<std::size_t>(filled), '#') +
            std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') + "] " + percent + "  ";
    line += mebibytes(static_cast<double>(received)) + " / " + mebibytes(static_cast<double>(total)) + " MiB";
  } else {
    line += mebibytes(static_cast<double>(received)) + " MiB";
  }
  if (seconds > 0) line += "  " + mebibytes(static_cast<double>(received) / seconds) + " MiB/s";
  return line;
}

ProgressBarView::ProgressBarView(MainView& inner, std::ostream& out, bool enabled)
    : inner_(inner), out_(out), enabled_(enabled) {}

void ProgressBarView::showProgress(std::int64_t received, std::int64_t total) {
  if (!enabled_) return;
  const Clock::time_point now = Clock::now();
  if (!shown_) {
    shown_ = true;
    start_ = now;
  } else if (now - lastDrawn_ < kRedrawEvery) {
    received_ = received;
    total_ = total;
    return;
  }
  received_ = received;
  total_ = total;
  lastDrawn_ = now;
  draw(false);
}

void ProgressBarView::hideProgress() {
  if (!shown_) return;
  draw(true);  // the last figures, which the throttle may have held back
  out_ << '\n' << std::flush;
  shown_ = false;
  lastWidth_ = 0;
}

void ProgressBarView::draw(bool last) {
  const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
  std::string line = progressBarLine(received_, total_, last || seconds >= kSpeedAfterSeconds ? seconds : 0);
  const std::size_t width = line.size();
  // Blanks over what a longer line before left behind.
  if (width < lastWidth_) line += std::string(lastWidth_ - width, ' ');
  lastWidth_ = width;
  out_ << '\r' << line << std::flush;
}

}  // namespace zelvarin
