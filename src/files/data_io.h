// The data files on disk: where a file number lives, reading a file's bytes without
// trusting what lies under its name, and making the empty file of a new number.
#pragma once

#include "program_state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace files {

// A data file has at most 500 lines of 81 bytes and its 0x1A. Reading stops well past
// that: whatever a longer file holds beyond it, it is no data file already within it
// (too many lines, or a line too long), so no file edited by hand can fill the memory.
constexpr std::size_t MAX_READ_BYTES = 4u << 20;

std::string dataFilePath(const ProgramState& st, int fileNumber);
std::string activeFilePath(const ProgramState& st);
std::string activeRecoveryPath(const ProgramState& st);

enum class ReadStatus { Read, Missing, Failed };
struct FileRead {
    ReadStatus status = ReadStatus::Missing;
    std::vector<std::uint8_t> bytes; // the first MAX_READ_BYTES at most
    std::string step;                // Failed: what went wrong ("open", "read")
    std::string reason;              // Failed: the system's reason, or what was found instead
};
FileRead readFileBytes(const std::string& path);

// The file that a save under `path` replaces: a symbolic link is followed, so that a
// data file kept elsewhere and linked in stays where the user keeps it.
std::string saveTarget(const std::string& path);

// Makes the empty file of a new file number (mode 0600); an empty string when it worked
// or the file is there already, else the system's reason.
std::string createEmptyFile(const std::string& path);

} // namespace files
