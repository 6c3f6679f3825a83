/*
 * Turns the distinguishing part of a key's escape sequence, a number or a final letter, into a key
 * with the modifiers it implies, and a key with modifiers into a one-byte PC code. The dialect
 * from keyDialectOf makes tildeKey and csiLetterKey try that terminal's own table before the
 * common one. pcScanOf then picks a PC code by key and modifiers, while Alt with a character key
 * goes straight through altCharScan. The tables are constant and the functions depend on their
 * arguments alone, so they keep no state between calls.
 */
#include "console/terminal_key_tables.h"

#include "console/keys.h"

#include <array>
#include <string>

namespace console {
namespace {

using SK = SpecialKey;
// Rows below that name neither leave impliedModifiers at its default of 0.
constexpr std::uint8_t S = modifier::SHIFT, C = modifier::CTRL;

struct TildeEntry {
    int number;
    SequenceKey key;
};

// xterm, VTE, tmux, the Linux console and rxvt together. 1/4 and 7/8 are both Home/End:
// the first pair is the VT220 and Linux console form, the second rxvt's.
constexpr TildeEntry TILDE[] = {
    {1, {SK::Home}},   {2, {SK::Insert}}, {3, {SK::Delete}},  {4, {SK::End}},    {5, {SK::PgUp}},
    {6, {SK::PgDn}},   {7, {SK::Home}},   {8, {SK::End}},     {11, {SK::F1}},    {12, {SK::F2}},
    {13, {SK::F3}},    {14, {SK::F4}},    {15, {SK::F5}},     {17, {SK::F6}},    {18, {SK::F7}},
    {19, {SK::F8}},    {20, {SK::F9}},    {21, {SK::F10}},    {23, {SK::F11}},   {24, {SK::F12}},
    {25, {SK::F3, S}}, {26, {SK::F4, S}}, {28, {SK::F5, S}},  {29, {SK::F6, S}}, {31, {SK::F7, S}},
    {32, {SK::F8, S}}, {33, {SK::F9, S}}, {34, {SK::F10, S}},
};

// rxvt's Shift+F1 and Shift+F2, which are F11 and F12 elsewhere.
constexpr TildeEntry RXVT_TILDE[] = {{23, {SK::F1, S}}, {24, {SK::F2, S}}};

struct LetterEntry {
    char final;
    SequenceKey key;
};

// st's Delete and Ctrl+End while its keypad is not in transmit mode (CSI P is F1 elsewhere).
constexpr LetterEntry ST_BARE_CSI[] = {{'P', {SK::Delete}}, {'J', {SK::End, C}}};

// clang-format off
constexpr LetterEntry CSI_LETTERS[] = {
    {'A', {SK::Up}},      {'B', {SK::Down}},    {'C', {SK::Right}},   {'D', {SK::Left}},
    {'H', {SK::Home}},    {'F', {SK::End}},     {'P', {SK::F1}},      {'Q', {SK::F2}},
    {'R', {SK::F3}},      {'S', {SK::F4}},      {'Z', {SK::ShiftTab}},
    // rxvt's Shift+arrows.
    {'a', {SK::Up, S}},   {'b', {SK::Down, S}}, {'c', {SK::Right, S}}, {'d', {SK::Left, S}},
};

// Kept apart from the CSI letters because the same lower-case letter differs: 'a' is Ctrl+Up here
// and Shift+Up there.
constexpr LetterEntry SS3_LETTERS[] = {
    {'A', {SK::Up}},      {'B', {SK::Down}},    {'C', {SK::Right}},   {'D', {SK::Left}},
    {'H', {SK::Home}},    {'F', {SK::End}},     {'P', {SK::F1}},      {'Q', {SK::F2}},
    {'R', {SK::F3}},      {'S', {SK::F4}},
    // rxvt's Ctrl+arrows.
    {'a', {SK::Up, C}},   {'b', {SK::Down, C}}, {'c', {SK::Right, C}}, {'d', {SK::Left, C}},
};
// clang-format on

constexpr std::pair<char, std::uint8_t> SS3_KEYPAD[] = {
    {'M', code::ENTER}, {'j', '*'}, {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'},
    {'o', '/'},         {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'},
    {'u', '5'},         {'v', '6'}, {'w', '7'}, {'x', '8'}, {'y', '9'}, {'X', '='},
};

// The rows of PC_CODES fill these by position, so the order of the fields must match the columns
// there.
struct PcCodes {
    std::uint8_t plain, shift, ctrl, alt;
};

// PC codes not named in keys.h because the program has no use for them; they are here so
// that these keys arrive as themselves and not as something else.
constexpr std::uint8_t CTRL_INSERT = 146, ALT_INSERT = 162;

// Indexed by SpecialKey. Shift with a cursor key gives the plain code on the PC keyboard.
constexpr PcCodes PC_CODES[] = {
    {scan::F1, scan::SHIFT_F1 + 0, scan::CTRL_F1 + 0, scan::ALT_F1 + 0},
    {scan::F2, scan::SHIFT_F1 + 1, scan::CTRL_F1 + 1, scan::ALT_F1 + 1},
    {scan::F3, scan::SHIFT_F1 + 2, scan::CTRL_F1 + 2, scan::ALT_F1 + 2},
    {scan::F4, scan::SHIFT_F1 + 3, scan::CTRL_F1 + 3, scan::ALT_F1 + 3},
    {scan::F5, scan::SHIFT_F1 + 4, scan::CTRL_F1 + 4, scan::ALT_F1 + 4},
    {scan::F6, scan::SHIFT_F1 + 5, scan::CTRL_F1 + 5, scan::ALT_F1 + 5},
    {scan::F7, scan::SHIFT_F1 + 6, scan::CTRL_F1 + 6, scan::ALT_F1 + 6},
    {scan::F8, scan::SHIFT_F1 + 7, scan::CTRL_F1 + 7, scan::ALT_F1 + 7},
    {scan::F9, scan::SHIFT_F1 + 8, scan::CTRL_F1 + 8, scan::ALT_F1 + 8},
    {scan::F10, scan::SHIFT_F1 + 9, scan::CTRL_F1 + 9, scan::ALT_F1 + 9},
    {scan::F11, scan::SHIFT_F11, scan::CTRL_F11, scan::ALT_F11},
    {scan::F12, scan::SHIFT_F12, scan::CTRL_F12, scan::ALT_F12},
    {scan::UP, scan::UP, scan::CTRL_UP, scan::ALT_UP},
    {scan::DOWN, scan::DOWN, scan::CTRL_DOWN, scan::ALT_DOWN},
    {scan::LEFT, scan::LEFT, scan::CTRL_LEFT, scan::ALT_LEFT},
    {scan::RIGHT, scan::RIGHT, scan::CTRL_RIGHT, scan::ALT_RIGHT},
    {scan::HOME, scan::HOME, scan::CTRL_HOME, scan::ALT_HOME},
    {scan::END, scan::END, scan::CTRL_END, scan::ALT_END},
    {scan::PGUP, scan::PGUP, scan::CTRL_PGUP, scan::ALT_PGUP},
    {scan::PGDN, scan::PGDN, scan::CTRL_PGDN, scan::ALT_PGDN},
    {scan::INSERT, scan::INSERT, CTRL_INSERT, ALT_INSERT},
    {scan::DELETE, scan::DELETE, scan::CTRL_DELETE, scan::ALT_DELETE},
    {scan::SHIFT_TAB, scan::SHIFT_TAB, scan::SHIFT_TAB, scan::SHIFT_TAB},
};
// Catches a row missing or left over when SpecialKey changes, as long as ShiftTab stays the last
// enumerator (22, so 23 rows). It cannot catch two rows that are swapped.
static_assert(std::size(PC_CODES) == static_cast<std::size_t>(SK::ShiftTab) + 1);

// Spelled out letter by letter because PC scan codes follow the rows of the keyboard, not the
// alphabet, so they cannot be computed from Alt+A.
constexpr std::array<std::uint8_t, 26> ALT_LETTERS = {
    scan::ALT_A, scan::ALT_B, scan::ALT_C, scan::ALT_D, scan::ALT_E, scan::ALT_F, scan::ALT_G,
    scan::ALT_H, scan::ALT_I, scan::ALT_J, scan::ALT_K, scan::ALT_L, scan::ALT_M, scan::ALT_N,
    scan::ALT_O, scan::ALT_P, scan::ALT_Q, scan::ALT_R, scan::ALT_S, scan::ALT_T, scan::ALT_U,
    scan::ALT_V, scan::ALT_W, scan::ALT_X, scan::ALT_Y, scan::ALT_Z};

// A template so that tables of different lengths can be passed as arrays. Case matters: 'A' and
// 'a' are different entries.
template <typename Table> std::optional<SequenceKey> findLetter(const Table& table, char final) {
    for (const LetterEntry& e : table)
        if (e.final == final) return e.key;
    return std::nullopt;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr shortens itself to what is there, so a string shorter than the prefix compares
    // unequal.
    return s.substr(0, prefix.size()) == prefix;
}

// A terminal type or one of its variants ("st" or "st-256color", not "stv52").
bool isTypeOrVariant(std::string_view term, std::string_view name) {
    // string_view has no operator+, hence the temporary string, which lives until startsWith
    // returns.
    return term == name || startsWith(term, std::string(name) + "-");
}

} // namespace

// "stterm" needs its own test, as no hyphen follows its "st". For rxvt the bare prefix is enough.
// An empty type is Common.
KeyDialect keyDialectOf(std::string_view term) {
    if (isTypeOrVariant(term, "st") || isTypeOrVariant(term, "stterm")) return KeyDialect::St;
    if (startsWith(term, "rxvt")) return KeyDialect::Rxvt;
    return KeyDialect::Common;
}

std::optional<SequenceKey> tildeKey(int number, KeyDialect dialect) {
    // Must come before the common table, which would answer 23 with F11. Numbers without an rxvt
    // entry fall through, so 25 is Shift+F3 in every dialect.
    if (dialect == KeyDialect::Rxvt)
        for (const TildeEntry& e : RXVT_TILDE)
            if (e.number == number) return e.key;
    for (const TildeEntry& e : TILDE)
        if (e.number == number) return e.key;
    return std::nullopt;
}

// Gives the key without Shift in it: the caller passes the Shift it knows of to pcScanOf, or gets
// the plain F1 code.
std::optional<SpecialKey> shiftedTildeKey(int number) {
    if (number == 23) return SK::F1;
    if (number == 24) return SK::F2;
    return std::nullopt;
}

std::optional<SequenceKey> csiLetterKey(char final, KeyDialect dialect, bool bare) {
    // With parameters, 'P' is F1 on st too; only the bare form is Delete. Other bare letters fall
    // through to the common table.
    if (dialect == KeyDialect::St && bare)
        if (std::optional<SequenceKey> k = findLetter(ST_BARE_CSI, final)) return k;
    return findLetter(CSI_LETTERS, final);
}

std::optional<SequenceKey> ss3LetterKey(char final) { return findLetter(SS3_LETTERS, final); }

// No letter here is also in SS3_LETTERS, so it does not matter which of the two look-ups is asked
// first.
std::optional<std::uint8_t> ss3KeypadChar(char final) {
    for (auto [f, c] : SS3_KEYPAD)
        if (f == final) return c;
    return std::nullopt;
}

std::optional<SpecialKey> linuxFunctionKey(char final) {
    // Relies on F1 to F5 being consecutive in SpecialKey: 'C' is F1 + 2, which is F3.
    if (final >= 'A' && final <= 'E')
        return static_cast<SpecialKey>(static_cast<int>(SK::F1) + (final - 'A'));
    return std::nullopt;
}

std::optional<std::uint8_t> rxvtFinalModifiers(char final) {
    switch (final) {
    case '^':
        return modifier::CTRL;
    case '@':
        return static_cast<std::uint8_t>(modifier::CTRL | modifier::SHIFT);
    case '$':
        return modifier::SHIFT;
    default:
        // Not the same as 0 modifiers: it says that the final byte, '~' for one, is not of this
        // form.
        return std::nullopt;
    }
}

std::optional<std::uint8_t> eightBitAltKey(char32_t cp) {
    constexpr char32_t EIGHTH_BIT = 0x80;
    if (cp < EIGHTH_BIT) return std::nullopt;
    // Subtracted, not masked with 0x7F: U+0161 becomes 0xE1 and is refused, where a mask would
    // make it 'a'. U+00AD becomes 0x2D, the '-'.
    char32_t key = cp - EIGHTH_BIT;
    if (key == '-' || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'))
        return static_cast<std::uint8_t>(key);
    return std::nullopt;
}

std::uint8_t pcScanOf(SpecialKey key, std::uint8_t modifiers) {
    // The index is not checked, so the key must be a real enumerator.
    const PcCodes& c = PC_CODES[static_cast<std::size_t>(key)];
    // The PC keyboard has no Meta; terminals that report it separately mean Alt.
    if (modifiers & (modifier::ALT | modifier::META)) return c.alt;
    // Ctrl+Shift+F5 has bits 4 + 1 and returns here with CTRL_F1 + 4, before Shift is looked at.
    if (modifiers & modifier::CTRL) return c.ctrl;
    if (modifiers & modifier::SHIFT) return c.shift;
    return c.plain;
}

// Both cases of a letter give the same code; 0 means that the byte has none.
std::uint8_t altCharScan(std::uint8_t byte) {
    if (byte >= 'a' && byte <= 'z') return ALT_LETTERS[byte - 'a'];
    if (byte >= 'A' && byte <= 'Z') return ALT_LETTERS[byte - 'A'];
    if (byte >= '1' && byte <= '9') return static_cast<std::uint8_t>(scan::ALT_1 + (byte - '1'));
    // The 0 key comes after 9 in the codes, as on the keyboard: '9' is ALT_1 + 8 and '0' is ALT_1
    // + 9.
    if (byte == '0') return static_cast<std::uint8_t>(scan::ALT_1 + 9);
    if (byte == '-') return scan::ALT_MINUS;
    if (byte == '=') return scan::ALT_EQUALS;
    // The Linux console sends Shift+Tab, with some key maps, as ESC TAB.
    if (byte == code::TAB) return scan::SHIFT_TAB;
    return 0;
}

// The bits must be translated, not copied: Alt is 8 in the shift state, which is META among the
// modifiers. Ctrl+Alt, 12, becomes 4 + 2 = 6; bits not tested here are dropped.
std::uint8_t modifiersFromLinuxShift(std::uint8_t shiftState) {
    std::uint8_t m = 0;
    if (shiftState & linux_shift::SHIFT) m |= modifier::SHIFT;
    if (shiftState & linux_shift::CTRL) m |= modifier::CTRL;
    if (shiftState & linux_shift::ALT) m |= modifier::ALT;
    return m;
}

} // namespace console
