// Finding and preparing the data directory.
#pragma once

#include "program_state.h"

#include <string>

namespace files {

// DIR from --dir, else $QUORBEL_DIR, else ~/QUORBEL. Empty with `error` set when the
// path is relative or no home directory is known.
std::string resolveDataDirectory(const std::string& fromOption, std::string& error);
// The one check of the data directory, for the screen and for -e alike: it must be a
// directory that can be read and written, or be missing where it could be made. With
// `create` a missing directory is made (mode 0700); without it nothing is touched.
bool prepareDataDirectory(const std::string& path, bool create, std::string& error);
// The data directory the program works in: an absolute path, or empty for no files at all.
void useDataDirectory(ProgramState& st, std::string path);
// The lock the program took on that directory, which a save checks (none: no check).
void useDirectoryLock(ProgramState& st, DirectoryLock* lock);

} // namespace files
