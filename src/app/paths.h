#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelvarin {

class Disk;

inline constexpr char kSeparator = '/';

// `folder` with the separator appended unless it ends in one already; the
// empty text becomes "/".
std::string withBackslash(std::string_view folder);

// Not 0 when the file exists: the length of the full path found. A path
// without any "." never counts as found; a bare name is looked for in the
// download folder.
int fileFound(std::string_view path, std::string_view downloadFolder, Disk& disk);

// "*" when fileFound, else "".
std::string savedMark(std::string_view path, std::string_view downloadFolder, Disk& disk);

// Free megabytes from the volume's figures: clusters / 1024 and then
// cluster bytes * that / 1024, each rounded half to even. 0 when unknown.
std::int64_t megabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize);
std::int64_t freeMegabytes(std::string_view downloadFolder, Disk& disk);
// The same figure with the fraction of the last division kept (the file
// manager's free-space check); 0 when unknown.
double exactMegabytesFrom(std::uint64_t bytesAvailable, std::uint64_t blockSize);

// "###,###,##0" with the given group separator.
std::string groupDigits(std::int64_t value, std::string_view groupSeparator);

// The download-folder label's text: folder, "  (Free=", the number, "MB" or "GB", ")".
std::string freeSpaceLabel(std::string_view downloadFolder, std::int64_t megabytes, std::string_view groupSeparator);

// Turns a name part taken from page text into a file name that stays in the
// download folder: no separator, no "..", no control character, no byte
// that is not part of valid UTF-8 (each becomes "_", so that every part of
// the program names the same file), and at most `maxBytes` bytes (whole
// characters). An ordinary date or name passes through unchanged.
std::string safeFileName(std::string_view name, std::size_t maxBytes = 255);

// The save file name of a name part: prefix + name + ".mp3", made safe as a
// whole (so the name is cut, never the ".mp3", and no join makes "..").
std::string saveFileName(std::string_view prefix, std::string_view namePart);

// withBackslash(folder) + saveFileName(prefix, namePart).
std::string savePath(std::string_view downloadFolder, std::string_view prefix, std::string_view namePart);

}  // namespace zelvarin
