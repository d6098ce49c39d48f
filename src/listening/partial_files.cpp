/*
 * Names partial files after the process that writes them, and later reads that id back to decide
 * which leftovers may go. partialPathFor builds the name and ownerOf takes it apart for
 * removeStalePartials, so the two must agree on the layout.
 */
#include "listening/partial_files.h"

#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <string_view>

#include "app/paths.h"

namespace zelvarin {

namespace {
constexpr std::string_view kPartialSuffix = ".zelvarin-part";
constexpr std::size_t kMaxFileName = 255;

// The process that writes a partial file, from its name; 0 when the name
// carries none.
long ownerOf(std::string_view name) {
  name.remove_suffix(kPartialSuffix.size());
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos) return 0;
  const std::string_view digits = name.substr(dot + 1);
  long pid = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  // The digits must be used up to the end: "4711" is an owner, "4711x" gives 0 and so counts as
  // having none.
  return ec == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

bool processRuns(long pid) {
  // Signal 0 only asks whether the process exists; EPERM means it does.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool isStalePartial(const std::string& name) {
  // Has to come before ownerOf, which cuts the suffix off without checking that it is there.
  if (name.size() <= kPartialSuffix.size() || !name.ends_with(kPartialSuffix)) return false;
  const long owner = ownerOf(name);
  return owner == 0 || !processRuns(owner);
}
}  // namespace

std::string partialPathFor(const std::string& target) {
  const std::filesystem::path path(target);
  const std::string tag = "." + std::to_string(::getpid()) + std::string(kPartialSuffix);
  // The tag's room is taken off first, so the process id is never cut: ".4711.zelvarin-part" has
  // 19 characters and leaves 236 for the name.
  std::string name = safeFileName(path.filename().string(), kMaxFileName - tag.size());
  name += tag;
  return (path.parent_path() / name).string();
}

void removeStalePartials(const std::string& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && isStalePartial(it->path().filename().string()))
      std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace zelvarin
