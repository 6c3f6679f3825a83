// Texts of the non-interactive mode.
#pragma once

namespace control::text {

// After "quorbel: " and the line and position they name.
constexpr const char* BATCH_TOO_LONG = "the formula is longer than %limit characters";
constexpr const char* BATCH_NOT_UTF8 = "the formula is not valid UTF-8 here";
constexpr const char* BATCH_NO_CP866 = "a character of the formula has no code-page-866 form";
constexpr const char* BATCH_CONTROL = "a control character (%code) cannot stand in a formula";
constexpr const char* BATCH_ASSIGNMENT =
    "an assignment (:=) writes into a cell, and -e writes nothing";
constexpr const char* BATCH_INTERACTIVE = "this formula needs the interactive program";
constexpr const char* BATCH_CANNOT_READ = "cannot read the standard input: ";
constexpr const char* BATCH_CANNOT_WRITE = "cannot write the standard output: ";

} // namespace control::text
