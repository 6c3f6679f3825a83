// The settings file: 18 little-endian signed 32-bit records holding the options and the
// active file number.
#pragma once

#include "files/atomic_file.h"
#include "program_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace files {

constexpr int SETTINGS_RECORDS = 18;
using SettingsRecords = std::array<std::int32_t, SETTINGS_RECORDS + 1>; // 1..18

// Sets the options from the file in the data directory, or their start values when there
// is none; st.files.settingsFound tells what was found. A file too short, unreadable or no
// regular file is never fatal: every record it lacks takes its fallback. Never writes.
void readSettings(ProgramState& st);
// The reading rules applied to records 1..18 already in memory.
void applySettings(ProgramState& st, const SettingsRecords& records);
void applyDefaultSettings(ProgramState& st);
// Records 1..18 from the first 72 bytes; a record the bytes end before is out of every
// record's range.
SettingsRecords decodeSettings(std::span<const std::uint8_t> bytes);

// The records the program holds now, as they are written.
SettingsRecords settingsRecords(const ProgramState& st);
std::vector<std::uint8_t> encodeSettings(const SettingsRecords& records);
// Replaces the settings file in the data directory safely; nothing when it worked.
std::optional<SaveFailure> writeSettings(ProgramState& st,
                                         const SystemCalls& calls = realSystemCalls());

} // namespace files
