#include "listening/partial_files.h"

#include <filesystem>
#include <string_view>

#include "app/paths.h"

namespace zelvarin {

namespace {
constexpr std::string_view kPartialSuffix = ".zelvarin-part";
constexpr std::size_t kMaxFileName = 255;

bool isPartialName(const std::string& name) {
  return name.size() > kPartialSuffix.size() && name.ends_with(kPartialSuffix);
}
}  // namespace

std::string partialPathFor(const std::string& target) {
  const std::filesystem::path path(target);
  std::string name = safeFileName(path.filename().string(), kMaxFileName - kPartialSuffix.size());
  name += kPartialSuffix;
  return (path.parent_path() / name).string();
}

void removeStalePartials(const std::string& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec);
  for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored) && isPartialName(it->path().filename().string()))
      std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace zelvarin
