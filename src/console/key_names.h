// Names of keys, both ways: "Shift+F7" for a key read (shown by --test-keys), and the
// transcript notation that tests and scripts use to write keys ("12+3<Enter>", "<S-F7>",
// "<C-Left>", "<M-x>", "<wait 0.5>"). One table serves both, so a test types exactly the
// key that the program would name.
#pragma once

#include "console/keys.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

struct ScriptedKey {
    Key key;
    bool typedAhead = false; // marked <ahead>: arrived while the program was busy
    double waitSeconds = 0;  // a <wait S> pause instead of a key
};

// Transcript notation: characters stand for themselves (UTF-8, turned into CP866);
// <Enter> <Esc> <Tab> <BTab> <BS> <Del> <Ins> <Space> <lt> <Up> <Down> <Left> <Right>
// <Home> <End> <PgUp> <PgDn> <F1>..<F12>, with prefixes S- C- M- (Shift, Ctrl, Alt) as in
// <S-F7> <C-Left> <M-x> <M--> <C-y>; <wait 0.5> lets half a second pass; <ahead> marks the
// next key as typed ahead; text between <paste> and </paste> arrives as a bracketed paste.
// The mouse: <WheelUp>, <WheelDown>, <click 30,25> (a left click at column 30, line 25).
// Throws std::invalid_argument on a name it does not know.
std::vector<ScriptedKey> parseKeys(std::string_view text);

// The key for one transcript name without brackets ("S-F7"), if it is one.
std::optional<Key> keyFromName(std::string_view name);

} // namespace console
