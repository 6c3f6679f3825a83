// The detailed help texts (data files 4 to 11) that the help pages point to. They come
// with the program and are copied into a data directory that lacks them; a file of the
// same number that is there already is the user's and stays as it is.
#pragma once

#include "program_state.h"

#include <string>

namespace files {

constexpr int FIRST_HELP_FILE = 4;
constexpr int LAST_HELP_FILE = 11;

// Where the help files that come with the program are: PREFIX/share/quorbel beside an
// installed binary, else the folder of the source tree that the program was built from.
std::string helpFilesSource();
// Copies each help file that `source` has and the data directory lacks; returns how many
// were copied. Nothing is ever replaced, and a copy that fails leaves no file behind.
int installHelpFiles(ProgramState& st, const std::string& source);

} // namespace files
