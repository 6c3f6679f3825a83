/*
 * Turns keys into readable names and script text back into keys. keyDisplayName goes from a Key to
 * the text a person reads, keyFromName from one transcript name to a Key, and parseKeys walks a
 * whole script, calling keyFromName for what stands between < and >. Both directions share the
 * constant tables below, but display and transcript names differ, so the output of one is not
 * generally valid input for the other. Nothing is kept between calls.
 */
#include "console/key_names.h"

#include "console/cp866.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace console {
namespace {

// One row serves both directions: keyDisplayName searches by scan, keyFromName by script. Each
// takes the first match, so a repeated scan code or script name would hide the later row.
struct NamedScan {
    std::uint8_t scan;
    const char* display; // as --test-keys shows it
    const char* script;  // transcript name
};

// Every extended key with a name. Order matters only for readability.
constexpr NamedScan SCANS[] = {
    {scan::SHIFT_TAB, "Shift+Tab", "BTab"},
    {scan::HOME, "Home", "Home"},
    {scan::UP, "Up", "Up"},
    {scan::PGUP, "PgUp", "PgUp"},
    {scan::LEFT, "Left", "Left"},
    {scan::RIGHT, "Right", "Right"},
    {scan::END, "End", "End"},
    {scan::DOWN, "Down", "Down"},
    {scan::PGDN, "PgDn", "PgDn"},
    {scan::INSERT, "Insert", "Ins"},
    {scan::DELETE, "Delete", "Del"},
    {scan::CTRL_LEFT, "Ctrl+Left", "C-Left"},
    {scan::CTRL_RIGHT, "Ctrl+Right", "C-Right"},
    {scan::CTRL_END, "Ctrl+End", "C-End"},
    {scan::CTRL_PGDN, "Ctrl+PgDn", "C-PgDn"},
    {scan::CTRL_HOME, "Ctrl+Home", "C-Home"},
    {scan::CTRL_PGUP, "Ctrl+PgUp", "C-PgUp"},
    {scan::CTRL_UP, "Ctrl+Up", "C-Up"},
    {scan::CTRL_DOWN, "Ctrl+Down", "C-Down"},
    {scan::CTRL_DELETE, "Ctrl+Delete", "C-Del"},
    {scan::ALT_HOME, "Alt+Home", "M-Home"},
    {scan::ALT_UP, "Alt+Up", "M-Up"},
    {scan::ALT_PGUP, "Alt+PgUp", "M-PgUp"},
    {scan::ALT_LEFT, "Alt+Left", "M-Left"},
    {scan::ALT_RIGHT, "Alt+Right", "M-Right"},
    {scan::ALT_END, "Alt+End", "M-End"},
    {scan::ALT_DOWN, "Alt+Down", "M-Down"},
    {scan::ALT_PGDN, "Alt+PgDn", "M-PgDn"},
    {scan::ALT_DELETE, "Alt+Delete", "M-Del"},
    {scan::ALT_MINUS, "Alt+-", "M--"},
    {scan::ALT_EQUALS, "Alt+=", "M-="},
    {scan::F11, "F11", "F11"},
    {scan::F12, "F12", "F12"},
    {scan::SHIFT_F11, "Shift+F11", "S-F11"},
    {scan::SHIFT_F12, "Shift+F12", "S-F12"},
    {scan::CTRL_F11, "Ctrl+F11", "C-F11"},
    {scan::CTRL_F12, "Ctrl+F12", "C-F12"},
    {scan::ALT_F11, "Alt+F11", "M-F11"},
    {scan::ALT_F12, "Alt+F12", "M-F12"},
    {scan::NO_CP866_CHARACTER, "not in CP866", "NoCp866"},
};

// Alt+letter scan codes, indexed by letter.
constexpr std::array<std::uint8_t, 26> ALT_LETTER = {
    scan::ALT_A, scan::ALT_B, scan::ALT_C, scan::ALT_D, scan::ALT_E, scan::ALT_F, scan::ALT_G,
    scan::ALT_H, scan::ALT_I, scan::ALT_J, scan::ALT_K, scan::ALT_L, scan::ALT_M, scan::ALT_N,
    scan::ALT_O, scan::ALT_P, scan::ALT_Q, scan::ALT_R, scan::ALT_S, scan::ALT_T, scan::ALT_U,
    scan::ALT_V, scan::ALT_W, scan::ALT_X, scan::ALT_Y, scan::ALT_Z};

// Indexed directly by character code, so the position of each entry matters. Codes 8, 9, 13 and 27
// carry the name of the key, which means Ctrl+H shows as BackSpace and Ctrl+M as Enter.
constexpr const char* CONTROL_NAMES[32] = {
    "Ctrl+@",    "Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+D",  "Ctrl+E", "Ctrl+F", "Ctrl+G",
    "BackSpace", "Tab",    "Ctrl+J", "Ctrl+K", "Ctrl+L",  "Enter",  "Ctrl+N", "Ctrl+O",
    "Ctrl+P",    "Ctrl+Q", "Ctrl+R", "Ctrl+S", "Ctrl+T",  "Ctrl+U", "Ctrl+V", "Ctrl+W",
    "Ctrl+X",    "Ctrl+Y", "Ctrl+Z", "Esc",    "Ctrl+\\", "Ctrl+]", "Ctrl+^", "Ctrl+_"};

// Returns an empty string for a code outside the four runs, which tells keyDisplayName to go on to
// its other tables. F11 and F12 are found there, in SCANS.
std::string functionKeyName(std::uint8_t s) {
    // F1..F10 and their Shift, Ctrl and Alt forms occupy four runs of ten codes.
    struct Run {
        std::uint8_t first;
        const char* prefix;
    };
    constexpr Run RUNS[] = {{scan::F1, ""},
                            {scan::SHIFT_F1, "Shift+"},
                            {scan::CTRL_F1, "Ctrl+"},
                            {scan::ALT_F1, "Alt+"}};
    // The distance from the start of the run gives the number: SHIFT_F1 + 4 becomes "Shift+F5".
    for (const Run& r : RUNS)
        if (s >= r.first && s < r.first + 10)
            return std::string(r.prefix) + "F" + std::to_string(s - r.first + 1);
    return {};
}

} // namespace

// The order of tests is the rule here: a mouse action wins over the code, and a nonzero code over
// the scan. The scan is looked at only when the code is 0.
std::string keyDisplayName(const Key& key) {
    switch (key.mouse) {
    case MouseAction::None:
        break;
    case MouseAction::Click:
        return "Click " + std::to_string(key.column) + "," + std::to_string(key.line);
    case MouseAction::WheelUp:
        return "Wheel up";
    case MouseAction::WheelDown:
        return "Wheel down";
    }
    if (key.code != 0) {
        if (key.code < 32) return CONTROL_NAMES[key.code];
        if (key.code == ' ') return "Space";
        return cp866ToUtf8(std::string(1, static_cast<char>(key.code)));
    }
    std::string f = functionKeyName(key.scan);
    if (!f.empty()) return f;
    for (const NamedScan& n : SCANS)
        if (n.scan == key.scan) return n.display;
    for (int i = 0; i < 26; ++i)
        if (ALT_LETTER[i] == key.scan) return std::string("Alt+") + static_cast<char>('A' + i);
    // The digits run 1 to 9 and then 0, as on the keyboard's top row: ALT_1 + 4 gives '5', ALT_1 +
    // 9 gives '0'.
    if (key.scan >= scan::ALT_1 && key.scan < scan::ALT_1 + 10)
        return std::string("Alt+") +
               static_cast<char>(key.scan == scan::ALT_1 + 9 ? '0' : '1' + key.scan - scan::ALT_1);
    return "scan " + std::to_string(key.scan);
}

// Names are matched exactly, including case, and an unknown or empty one gives nullopt, leaving
// the caller to decide whether that is an error.
std::optional<Key> keyFromName(std::string_view name) {
    // "lt" is how a script writes a literal <, since parseKeys takes a bare one as the start of a
    // name.
    constexpr std::pair<const char*, std::uint8_t> PLAIN[] = {
        {"Enter", code::ENTER},  {"Esc", code::ESC},     {"Tab", code::TAB},
        {"BS", code::BACKSPACE}, {"Space", code::SPACE}, {"lt", '<'}};
    for (auto [n, c] : PLAIN)
        if (name == n) return charKey(c);
    for (const NamedScan& n : SCANS)
        if (name == n.script) return extKey(n.scan);
    if (name == "WheelUp") return mouseKey(MouseAction::WheelUp, 1, 1);
    if (name == "WheelDown") return mouseKey(MouseAction::WheelDown, 1, 1);
    if (name.substr(0, 6) == "click ") {
        int column = 0, line = 0;
        char comma = 0;
        std::istringstream in{std::string(name.substr(6))};
        // Reading the last number must run into the end of the text for eof to be set, so "click
        // 12,5" is accepted while "click 12,5x" or a trailing space is not.
        if (in >> column >> comma >> line && comma == ',' && in.eof())
            return mouseKey(MouseAction::Click, column, line);
    }
    // Returns 0 for "not F1..F10", which the caller's if treats as no match.
    auto fnumber = [](std::string_view rest) -> int {
        if (rest.size() < 2 || rest[0] != 'F') return 0;
        int n = std::atoi(std::string(rest.substr(1)).c_str());
        return n >= 1 && n <= 10 ? n : 0;
    };
    constexpr std::pair<const char*, std::uint8_t> FRUNS[] = {
        {"", scan::F1}, {"S-", scan::SHIFT_F1}, {"C-", scan::CTRL_F1}, {"M-", scan::ALT_F1}};
    // The empty prefix fits every name, but "C-F3" then fails in fnumber because it does not start
    // with F, and the loop goes on to "C-", giving CTRL_F1 + 2.
    for (auto [prefix, first] : FRUNS) {
        std::string_view p(prefix);
        if (name.substr(0, p.size()) == p)
            if (int n = fnumber(name.substr(p.size())))
                return extKey(static_cast<std::uint8_t>(first + n - 1));
    }
    if (name.size() == 3 && name.substr(0, 2) == "C-") {
        char c = name[2];
        // Control characters are the letter's place in the alphabet: C-a is 1, C-z is 26. The
        // result is a character key, while the M- forms below give extended ones.
        if (c >= 'a' && c <= 'z') return charKey(static_cast<std::uint8_t>(c - 'a' + 1));
    }
    if (name.size() == 3 && name.substr(0, 2) == "M-") {
        char c = name[2];
        if (c >= 'a' && c <= 'z') return extKey(ALT_LETTER[c - 'a']);
        if (c >= '1' && c <= '9') return extKey(static_cast<std::uint8_t>(scan::ALT_1 + (c - '1')));
        if (c == '0') return extKey(static_cast<std::uint8_t>(scan::ALT_1 + 9));
    }
    return std::nullopt;
}

// Outside angle brackets each character is one key. Throws std::invalid_argument on an unclosed <,
// an unknown name or a character CP866 lacks, so a bad script yields no keys at all.
std::vector<ScriptedKey> parseKeys(std::string_view text) {
    std::vector<ScriptedKey> out;
    // Holds for the next key only and is cleared once that key is stored, unlike pasting, which
    // lasts until </paste>.
    bool ahead = false;
    bool pasting = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close == std::string_view::npos)
                throw std::invalid_argument("unclosed < in key script");
            std::string_view name = text.substr(i + 1, close - i - 1);
            i = close + 1;
            if (name == "ahead") {
                ahead = true;
                continue;
            }
            if (name == "paste" || name == "/paste") {
                pasting = name == "paste";
                continue;
            }
            // A wait is an entry of its own that carries no key from the script. It leaves ahead
            // set, so in "<ahead><wait 1>x" the flag still reaches x.
            if (name.substr(0, 5) == "wait ") {
                ScriptedKey w;
                w.waitSeconds = std::atof(std::string(name.substr(5)).c_str());
                out.push_back(w);
                continue;
            }
            std::optional<Key> k = keyFromName(name);
            if (!k) throw std::invalid_argument("unknown key name <" + std::string(name) + ">");
            ScriptedKey s{*k, ahead, 0};
            s.key.pasted = pasting;
            out.push_back(s);
            ahead = false;
            continue;
        }
        // The call has to move i past the character it reads, as nothing else on this path
        // advances the loop.
        int c = nextUtf8AsCp866(text, i);
        if (c < 0) throw std::invalid_argument("character without a CP866 byte in key script");
        ScriptedKey s{charKey(static_cast<std::uint8_t>(c)), ahead, 0};
        s.key.pasted = pasting;
        out.push_back(s);
        ahead = false;
    }
    return out;
}

} // namespace console
