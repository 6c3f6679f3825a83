// Finding and preparing the data directory.
#pragma once

#include <string>

namespace files {

// DIR from --dir, else $QUORBEL_DIR, else ~/QUORBEL. Empty with `error` set when the
// path is relative or no home directory is known.
std::string resolveDataDirectory(const std::string& fromOption, std::string& error);
// Creates the directory (mode 0700) when it is missing; refuses one that is not a
// directory or cannot be written.
bool prepareDataDirectory(const std::string& path, std::string& error);

} // namespace files
