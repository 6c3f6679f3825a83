/*
 * Feeds byte strings to the key decoder and compares the keys that come out. Time is passed in by
 * the tests, so a Feeder keeps the decoder state, a hand-moved clock and the growing list of keys
 * together, and its methods chain: bytes first, then a pause where something may still wait on a
 * time-out. Large tables hold what terminals send, and many cases run twice, with the bytes in one
 * piece and one at a time, to show that the split does not matter. Further tests cover terminal
 * types, the Ctrl+F latch, pastes, resets and reading the clock.
 */
#include "console/key_decoder.h"

#include "console/terminal_key_tables.h"
#include "key_printing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace console;

namespace {

constexpr double BYTE_GAP = 0.001; // bytes of one key arrive well inside the ESC timeout
constexpr double LONG_PAUSE = 0.2; // longer than the ESC timeout, shorter than a paste's

// A decoder with its own clock.
struct Feeder {
    DecoderState st;
    // Moves when oneByOne, pause or a test adds to it, so results do not depend on how fast the
    // test runs.
    double now = 100.0;
    // Collects over all calls on this Feeder, so an expectation has to list the earlier keys too.
    std::vector<Key> keys;

    // All bytes carry the same time, as if one read had delivered them, so no time-out can fall
    // between them.
    Feeder& all(std::string_view bytes) {
        feedBytes(st, bytes, now, keys);
        return *this;
    }
    // Each byte is a call of its own, 1 ms after the last, so the decoder has to carry a half-read
    // key over in its state.
    Feeder& oneByOne(std::string_view bytes) {
        for (char c : bytes) {
            feedByte(st, static_cast<std::uint8_t>(c), now, keys);
            now += BYTE_GAP;
        }
        return *this;
    }
    // Moving the clock is not enough: feedTimeout is what settles a waiting ESC or drops a
    // half-read sequence when no more bytes come. The default of 0.2 s leaves an open paste open.
    Feeder& pause(double seconds = LONG_PAUSE) {
        now += seconds;
        feedTimeout(st, now, keys);
        return *this;
    }
};

// The pause at the end brings out a key such as a lone ESC. The keys are copied into the result
// before the temporary Feeder is destroyed.
std::vector<Key> decodeAll(std::string_view bytes) { return Feeder{}.all(bytes).pause().keys; }
std::vector<Key> decodeOneByOne(std::string_view bytes) {
    return Feeder{}.oneByOne(bytes).pause().keys;
}

Key ext(std::uint8_t s) { return extKey(s); }
Key ch(std::uint8_t c) { return charKey(c); }
// The codes for function keys 1 to 10 are consecutive, so shiftF(5) is SHIFT_F1 + 4. The tables
// name F11 and F12 by constants of their own instead of passing 11 or 12 here.
Key shiftF(int n) { return extKey(static_cast<std::uint8_t>(scan::SHIFT_F1 + n - 1)); }
Key ctrlF(int n) { return extKey(static_cast<std::uint8_t>(scan::CTRL_F1 + n - 1)); }
Key altF(int n) { return extKey(static_cast<std::uint8_t>(scan::ALT_F1 + n - 1)); }
Key f(int n) { return extKey(static_cast<std::uint8_t>(scan::F1 + n - 1)); }

// Takes code page 866 text, one byte per character, not the UTF-8 that the decoder is fed.
std::vector<Key> pasted(std::string_view cp866) {
    std::vector<Key> keys;
    for (char c : cp866)
        keys.push_back(Key{static_cast<std::uint8_t>(c), 0, true});
    return keys;
}

// True for an empty list as well, so callers pair it with a comparison of the keys.
bool allPasted(const std::vector<Key>& keys) {
    for (const Key& k : keys)
        if (!k.pasted) return false;
    return true;
}

// The terminal name goes into the failure trace alone; the decoder is not told about it.
struct KeyCase {
    const char* terminal;
    std::string bytes;
    Key key;
};

// Every row of what terminals send, key by key.
const std::vector<KeyCase>& terminalCases() {
    // xterm sends modifiers as a parameter of 1 plus Shift 1, Alt 2, Ctrl 4 and Meta 8: in 1;6 it
    // is 1 + 1 + 4, Ctrl+Shift. rxvt changes the final byte instead, $ for Shift, ^ for Ctrl and @
    // for both. Where several are held one wins, Alt before Ctrl before Shift. Some rows spell ESC
    // as \033 because \x1ba would be read as one hex escape, while an octal escape ends after
    // three digits.
    static const std::vector<KeyCase> cases = {
        // xterm, VTE, Windows Terminal
        {"xterm", "\x1bOP", f(1)},
        {"xterm", "\x1bOS", f(4)},
        {"xterm", "\x1b[15~", f(5)},
        {"xterm", "\x1b[17~", f(6)},
        {"xterm", "\x1b[21~", f(10)},
        {"xterm", "\x1b[23~", ext(scan::F11)},
        {"xterm", "\x1b[24~", ext(scan::F12)},
        {"xterm", "\x1b[1;2P", shiftF(1)},
        {"xterm", "\x1b[1;5S", ctrlF(4)},
        {"xterm", "\x1b[1;3R", altF(3)},
        {"xterm", "\x1b[1;6Q", ctrlF(2)}, // Ctrl+Shift: the PC keyboard reports Ctrl
        {"xterm", "\x1b[1;7P", altF(1)},  // Ctrl+Alt: Alt
        {"xterm", "\x1b[1;9P", altF(1)},  // Meta counts as Alt
        {"xterm", "\x1b[15;2~", shiftF(5)},
        {"xterm", "\x1b[18;2~", shiftF(7)},
        {"xterm", "\x1b[20;5~", ctrlF(9)},
        {"xterm", "\x1b[21;3~", altF(10)},
        {"xterm", "\x1b[24;2~", ext(scan::SHIFT_F12)},
        {"xterm", "\x1b[23;5~", ext(scan::CTRL_F11)},
        {"xterm", "\x1b[1;5D", ext(scan::CTRL_LEFT)},
        {"xterm", "\x1b[1;5C", ext(scan::CTRL_RIGHT)},
        {"xterm", "\x1b[1;5A", ext(scan::CTRL_UP)},
        {"xterm", "\x1b[1;5B", ext(scan::CTRL_DOWN)},
        {"xterm", "\x1b[1;5H", ext(scan::CTRL_HOME)},
        {"xterm", "\x1b[1;5F", ext(scan::CTRL_END)},
        {"xterm", "\x1b[5;5~", ext(scan::CTRL_PGUP)},
        {"xterm", "\x1b[6;5~", ext(scan::CTRL_PGDN)},
        {"xterm", "\x1b[3;5~", ext(scan::CTRL_DELETE)},
        {"xterm", "\x1b[1;3A", ext(scan::ALT_UP)},
        {"xterm", "\x1b[1;3F", ext(scan::ALT_END)},
        {"xterm", "\x1b[1;2D", ext(scan::LEFT)}, // Shift+Left: the PC code of Left
        {"xterm", "\x1b[A", ext(scan::UP)},
        {"xterm", "\x1b[B", ext(scan::DOWN)},
        {"xterm", "\x1b[C", ext(scan::RIGHT)},
        {"xterm", "\x1b[D", ext(scan::LEFT)},
        {"xterm", "\x1bOA", ext(scan::UP)},
        {"xterm", "\x1bOD", ext(scan::LEFT)},
        {"xterm", "\x1b[H", ext(scan::HOME)},
        {"xterm", "\x1b[F", ext(scan::END)},
        {"xterm", "\x1bOH", ext(scan::HOME)},
        {"xterm", "\x1bOF", ext(scan::END)},
        {"xterm", "\x1b[2~", ext(scan::INSERT)},
        {"xterm", "\x1b[3~", ext(scan::DELETE)},
        {"xterm", "\x1b[5~", ext(scan::PGUP)},
        {"xterm", "\x1b[6~", ext(scan::PGDN)},
        {"xterm", "\x1b[Z", ext(scan::SHIFT_TAB)},
        {"xterm", "\x1bx", ext(scan::ALT_X)},
        {"xterm", "\x1bOM", ch(code::ENTER)}, // keypad Enter in application mode
        {"xterm", "\x1bOk", ch('+')},
        // Konsole: F1..F4 carry the modifier inside SS3.
        {"konsole", "\x1bO2P", shiftF(1)},
        {"konsole", "\x1bO5Q", ctrlF(2)},
        {"konsole", "\x1bO3S", altF(4)},
        {"konsole", "\x1b[15;2~", shiftF(5)},
        {"konsole", "\x1b[1;5H", ext(scan::CTRL_HOME)},
        {"konsole", "\x1b[1;2F", ext(scan::END)},
        {"konsole", "\x1b[Z", ext(scan::SHIFT_TAB)},
        // tmux 3.3a inside a pane
        {"tmux", "\x1b[1;2P", shiftF(1)},
        {"tmux", "\x1b[20;5~", ctrlF(9)},
        {"tmux", "\x1b[1;3S", altF(4)},
        {"tmux", "\x1b[1;5D", ext(scan::CTRL_LEFT)},
        {"tmux", "\x1b[1~", ext(scan::HOME)},
        {"tmux", "\x1b[4~", ext(scan::END)},
        {"tmux", "\x1b[1;5H", ext(scan::CTRL_HOME)},
        {"tmux", "\x1b[5;5~", ext(scan::CTRL_PGUP)},
        {"tmux", "\x1b[Z", ext(scan::SHIFT_TAB)},
        {"tmux", "\x1bx", ext(scan::ALT_X)},
        // Linux console (without its shift state)
        {"linux", "\x1b[[A", f(1)},
        {"linux", "\x1b[[E", f(5)},
        {"linux", "\x1b[17~", f(6)},
        {"linux", "\x1b[24~", ext(scan::F12)},
        {"linux", "\x1b[25~", shiftF(3)},
        {"linux", "\x1b[26~", shiftF(4)},
        {"linux", "\x1b[28~", shiftF(5)},
        {"linux", "\x1b[29~", shiftF(6)},
        {"linux", "\x1b[31~", shiftF(7)},
        {"linux", "\x1b[32~", shiftF(8)},
        {"linux", "\x1b[33~", shiftF(9)},
        {"linux", "\x1b[34~", shiftF(10)},
        {"linux", "\x1b[1~", ext(scan::HOME)},
        {"linux", "\x1b[4~", ext(scan::END)},
        {"linux", "\x1b\t", ext(scan::SHIFT_TAB)},
        {"linux", "\x1bx", ext(scan::ALT_X)},
        // rxvt / urxvt
        {"rxvt", "\x1b[11~", f(1)},
        {"rxvt", "\x1b[14~", f(4)},
        {"rxvt", "\x1b[25~", shiftF(3)},
        {"rxvt", "\x1b[11^", ctrlF(1)},
        {"rxvt", "\x1b[21^", ctrlF(10)},
        {"rxvt", "\x1b[13@", ctrlF(3)},
        {"rxvt", "\x1b[25^", ctrlF(3)},
        {"rxvt", "\x1b[23$", ext(scan::SHIFT_F11)},
        {"rxvt", "\x1b\x1b[11~", altF(1)},
        {"rxvt", "\x1b\x1b[D", ext(scan::ALT_LEFT)},
        {"rxvt", "\x1b\x1bOP", altF(1)},
        {"rxvt", "\x1bOa", ext(scan::CTRL_UP)},
        {"rxvt", "\x1bOd", ext(scan::CTRL_LEFT)},
        {"rxvt", "\x1bOc", ext(scan::CTRL_RIGHT)},
        {"rxvt", "\x1b[7^", ext(scan::CTRL_HOME)},
        {"rxvt", "\x1b[8^", ext(scan::CTRL_END)},
        {"rxvt", "\x1b[5^", ext(scan::CTRL_PGUP)},
        {"rxvt", "\x1b[6^", ext(scan::CTRL_PGDN)},
        {"rxvt", "\x1b[7~", ext(scan::HOME)},
        {"rxvt", "\x1b[8~", ext(scan::END)},
        {"rxvt", "\x1b[a", ext(scan::UP)},
        {"rxvt", "\x1b[8$", ext(scan::END)},
        {"rxvt", "\x1b[Z", ext(scan::SHIFT_TAB)},
        // Everywhere
        {"any", "\x7f", ch(code::BACKSPACE)},
        {"any", "\x08", ch(code::BACKSPACE)},
        {"any", "\r", ch(code::ENTER)},
        {"any", "\n", ch(code::ENTER)},
        {"any", "\t", ch(code::TAB)},
        {"any", "\x03", ch(code::CTRL_C)},
        {"any", "\x19", ch(code::CTRL_Y)},
        {"any", "\x1a", ch(code::CTRL_Z)},
        {"any", "\x13", ch(19)},
        {"any", "\x01", ch(1)},
        {"any", "a", ch('a')},
        {"any", "~", ch('~')},
        {"any", " ", ch(' ')},
        {"any", "\xd0\x96", ch(0x86)},     // Ж
        {"any", "\xd1\x91", ch(0xF1)},     // ё
        {"any", "\xe2\x84\x96", ch(0xFC)}, // №
        {"any", "\xe2\x96\x91", ch(0xB0)}, // ░
        {"any", "\x1bX", ext(scan::ALT_X)},
        {"any", "\033a", ext(scan::ALT_A)},
        {"any", "\x1bO", ext(scan::ALT_O)}, // ESC O that nothing follows
        {"any", "\x1b-", ext(scan::ALT_MINUS)},
        {"any", "\x1b=", ext(scan::ALT_EQUALS)},
        {"any", "\0331", ext(scan::ALT_1)},
        {"any", "\0330", ext(scan::ALT_1 + 9)},
        {"any", "\x1b\x1b", ch(code::ESC)},
    };
    return cases;
}

// A lone ESC O or ESC ESC is only whole after a pause; every other key is whole at its last byte.
bool wholeWithoutPause(const std::string& bytes) { return bytes != "\x1bO" && bytes != "\x1b\x1b"; }

// Each row is decoded in one piece, byte by byte, and once more with a z behind it, which would
// come out changed or missing if the decoder kept anything of the key.
TEST(KeyDecoder, EveryTerminalKeyGivesItsPcCodeWhateverTheBytesArriveIn) {
    for (const KeyCase& c : terminalCases()) {
        SCOPED_TRACE(std::string(c.terminal) + " " + testing::PrintToString(c.bytes));
        EXPECT_EQ(decodeAll(c.bytes), std::vector<Key>{c.key});
        EXPECT_EQ(decodeOneByOne(c.bytes), std::vector<Key>{c.key});
        // Nothing of the key is left behind to change the next one.
        Feeder next;
        // ESC O needs the pause, since a letter right after it would be taken into the sequence,
        // as k is in ESC O k, the keypad plus.
        if (wholeWithoutPause(c.bytes))
            next.all(c.bytes);
        else
            next.all(c.bytes).pause();
        EXPECT_EQ(next.all("z").keys, (std::vector<Key>{c.key, ch('z')}));
    }
}

TEST(KeyDecoder, AllKeysBackToBackComeOutInOrder) {
    std::string stream;
    std::vector<Key> expected;
    for (const KeyCase& c : terminalCases()) {
        // The two keys that need a pause would run into the next row's bytes: ESC ESC in front of
        // [D, for example, is Alt+Left.
        if (!wholeWithoutPause(c.bytes)) continue;
        stream += c.bytes;
        expected.push_back(c.key);
    }
    EXPECT_EQ(decodeAll(stream), expected);
    EXPECT_EQ(decodeOneByOne(stream), expected);
}

// The modifiers come from a separately supplied shift state when the bytes do not carry them. ESC
// [ 23 ~ is F11 without Shift and Shift+F1 with it, while ESC [ 31 ~ already means Shift+F7 and
// stays so.
TEST(KeyDecoder, LinuxConsoleShiftStateSuppliesTheModifiersItsBytesLack) {
    struct Case {
        std::string bytes;
        std::uint8_t shiftState;
        Key key;
    };
    const std::uint8_t SHIFT = linux_shift::SHIFT, CTRL = linux_shift::CTRL, ALT = linux_shift::ALT;
    const Case cases[] = {
        {"\x1b[23~", SHIFT, shiftF(1)},
        {"\x1b[24~", SHIFT, shiftF(2)},
        {"\x1b[23~", 0, ext(scan::F11)},
        {"\x1b[[A", CTRL, ctrlF(1)},
        {"\x1b[[D", SHIFT, shiftF(4)},
        {"\x1b[20~", CTRL, ctrlF(9)},
        {"\x1b[31~", SHIFT, shiftF(7)},
        {"\x1b[D", CTRL, ext(scan::CTRL_LEFT)},
        {"\x1b[C", CTRL, ext(scan::CTRL_RIGHT)},
        {"\x1b[1~", CTRL, ext(scan::CTRL_HOME)},
        {"\x1b[4~", CTRL, ext(scan::CTRL_END)},
        {"\x1b[5~", CTRL, ext(scan::CTRL_PGUP)},
        {"\x1b[6~", CTRL, ext(scan::CTRL_PGDN)},
        {"\x1b[A", ALT, ext(scan::ALT_UP)},
        {"\x1b[1;2P", CTRL, shiftF(1)}, // modifiers in the bytes win
        {"a", CTRL, ch('a')},           // characters are what they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes) + " shift state " +
                     std::to_string(c.shiftState));
        Feeder fd;
        // Has to be in place before the bytes are decoded.
        setLinuxShiftState(fd.st, c.shiftState);
        EXPECT_EQ(fd.all(c.bytes).pause().keys, std::vector<Key>{c.key});
    }
}

TEST(KeyDecoder, EscTimeoutSeparatesTheEscKeyFromWhatFollows) {
    Feeder late;
    // A pause of 0.05 s is past the default time-out, so the ESC is already out when x comes, and
    // x is a plain character.
    late.all("\x1b").pause(0.05).all("x");
    EXPECT_EQ(late.keys, (std::vector<Key>{ch(code::ESC), ch('x')}));

    // The next byte coming too late settles the ESC by itself, without a feedTimeout.
    Feeder noTimeoutCall;
    noTimeoutCall.all("\x1b");
    noTimeoutCall.now += 0.05;
    // The x carries a time 0.05 s after the ESC, and that difference alone is enough to part them.
    noTimeoutCall.all("x");
    EXPECT_EQ(noTimeoutCall.keys, (std::vector<Key>{ch(code::ESC), ch('x')}));

    Feeder quick;
    quick.all("\x1b");
    // Within the time-out the two bytes are one key, Alt+X.
    quick.now += 0.01;
    quick.all("x");
    EXPECT_EQ(quick.keys, std::vector<Key>{ext(scan::ALT_X)});

    // Two ESC keys pressed one after the other are two ESC keys.
    EXPECT_EQ(Feeder{}.all("\x1b").pause().all("\x1b").pause().keys,
              (std::vector<Key>{ch(code::ESC), ch(code::ESC)}));
    // ESC ESC gives a single ESC key when x follows, and x stays a character rather than becoming
    // Alt+X. With three, the first two give one ESC and the last gives another after the pause.
    EXPECT_EQ(decodeAll("\x1b\x1bx"), (std::vector<Key>{ch(code::ESC), ch('x')}));
    EXPECT_EQ(decodeAll("\x1b\x1b\x1b"), (std::vector<Key>{ch(code::ESC), ch(code::ESC)}));
}

TEST(KeyDecoder, DeadlineFollowsTheConfiguredTimeout) {
    Feeder fd;
    // An empty deadline means that nothing waits on time.
    EXPECT_FALSE(decoderDeadline(fd.st));
    fd.all("\x1b");
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(decoderDeadline(fd.st));
    EXPECT_DOUBLE_EQ(*decoderDeadline(fd.st), fd.now + DEFAULT_ESC_TIMEOUT_SECONDS);
    feedTimeout(fd.st, fd.now + DEFAULT_ESC_TIMEOUT_SECONDS / 2, fd.keys);
    EXPECT_TRUE(fd.keys.empty());
    // A time exactly at the deadline already counts as expired.
    feedTimeout(fd.st, *decoderDeadline(fd.st), fd.keys);
    EXPECT_EQ(fd.keys, std::vector<Key>{ch(code::ESC)});
    EXPECT_FALSE(decoderDeadline(fd.st));

    Feeder slow;
    // The gap of 0.05 s that parted ESC and x under the default time-out now joins them into
    // Alt+X.
    slow.st.escTimeoutSeconds = 0.1;
    slow.all("\x1b");
    slow.now += 0.05;
    slow.all("x");
    EXPECT_EQ(slow.keys, std::vector<Key>{ext(scan::ALT_X)});
}

// Two demands on each input: no key comes out, whether it arrives whole or byte by byte, and a z
// after the pause is read as a plain z. Input that is cut short relies on that pause to be
// dropped.
TEST(KeyDecoder, UnknownBrokenAndUnmappableInputGivesNothingAndLeavesNothingBehind) {
    // Held as std::string because the last entry is a single zero byte, at which a plain literal
    // would end. Overlong forms must not be accepted by their value: E0 81 81 would work out as 1
    // * 64 + 1 = 65, the letter A.
    const std::string cases[] = {
        "\x1b[99~",    // no such key
        "\x1b[1;2;3A", // too many parameters
        "\x1b[2;5A",   // a letter key's first parameter is 1
        "\x1b[1;99A",  // modifier out of range
        "\x1b[1;0A",
        "\x1b[?1;2c",    // a terminal's answer to a query
        "\x1b[<0;10;5m", // a mouse button let go
        "\x1b[I",        // focus in
        "\x1b[O",        // focus out
        "\x1b[E",        // keypad 5
        "\x1b[27;5;9~",  // modifyOtherKeys
        "\x1b[12345~",   // parameter too large
        "\x1b[200;5~",
        "\x1b[11;5^", // rxvt finals take no modifier parameter
        "\x1b[^",
        "\x1b[1:5A",                          // sub-parameters
        "\x1b[" + std::string(40, '1') + "~", // longer than any key
        "\x1b[[Z",
        "\x1bO5",   // cut short
        "\x1b[1;5", // cut short
        "\x1b]",    // Alt with a key without a PC code
        "\x1b\x7f",
        "\x1b\r",
        "\x1b\xd0\x96",     // Alt+Ж
        "\x80",             // stray continuation byte
        "\xc0\x80",         // overlong
        "\xe0\x81\x81",     // overlong A
        "\xf0\x80\x90\x96", // overlong Ж
        "\xe0\x80\x80",
        "\xed\xa0\x80",     // surrogate
        "\xf4\x90\x80\x80", // beyond Unicode
        "\xf5\x80",
        "\xff",
        "\xc3", // cut short
        std::string(1, '\0'),
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_TRUE(decodeAll(bytes).empty());
        EXPECT_TRUE(decodeOneByOne(bytes).empty());
        EXPECT_EQ(Feeder{}.all(bytes).pause().all("z").keys, std::vector<Key>{ch('z')});
    }
}

TEST(KeyDecoder, ACharacterWithoutACp866ByteIsAKeyOfItsOwnNotNothing) {
    // Stands for a well-formed character that code page 866 cannot hold. Broken UTF-8, by
    // contrast, gives no key at all.
    const Key refused = ext(scan::NO_CP866_CHARACTER);
    const std::string cases[] = {
        "\xc3\xa9",         // é
        "\xe2\x82\xac",     // €
        "\xf0\x9f\x98\x80", // an emoji
        "\xc2\x85",         // a C1 control
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(decodeAll(bytes), std::vector<Key>{refused});
        EXPECT_EQ(decodeOneByOne(bytes), std::vector<Key>{refused});
        // One key for the whole character, not one per byte, and the z behind it is intact.
        EXPECT_EQ(decodeAll(bytes + "z"), (std::vector<Key>{refused, ch('z')}));
    }
    // Pasted text stays characters only, and Alt with such a character is no key.
    EXPECT_EQ(decodeAll("\x1b[200~a\xe2\x82\xac\x1b[201~"), pasted("a"));
    EXPECT_TRUE(decodeAll("\x1b\xc3\xa9").empty());
}

// A decoder set up for a terminal type, with its own clock.
Feeder on(std::string_view term, bool multiplexed = false) {
    // The type is set on a fresh decoder before the first byte, and each call returns a new
    // Feeder, so cases cannot influence one another.
    Feeder fd;
    configureForTerminal(fd.st, term, multiplexed);
    return fd;
}

// ESC [ P is Delete on st but F1 on xterm. The rows for stterm and stv52 mark out how names are
// matched: the first counts as st, the second does not. On rxvt, 23 and 24 are Shift+F1 and
// Shift+F2, and a Ctrl or Alt added to them takes the place of the Shift.
TEST(KeyDecoder, TheTerminalTypeGivesTheBytesThatDifferBetweenTerminalsTheirMeaning) {
    struct Case {
        const char* term;
        std::string bytes;
        Key key;
    };
    const Case cases[] = {
        // st with its keypad not in transmit mode
        {"st-256color", "\x1b[P", ext(scan::DELETE)},
        {"st", "\x1b[P", ext(scan::DELETE)},
        {"stterm-256color", "\x1b[P", ext(scan::DELETE)},
        {"st-256color", "\x1b[J", ext(scan::CTRL_END)},
        {"st-256color", "\x1b[H", ext(scan::HOME)},
        // st in keypad transmit mode, and its keys that are the same everywhere
        {"st-256color", "\x1b[3~", ext(scan::DELETE)},
        {"st-256color", "\x1b[1;5F", ext(scan::CTRL_END)},
        {"st-256color", "\x1bOP", f(1)},
        {"st-256color", "\x1b[1;2P", shiftF(1)},
        {"st-256color", "\x1b[1;5P", ctrlF(1)},
        {"st-256color", "\x1bOA", ext(scan::UP)},
        // xterm's tables elsewhere
        {"xterm-256color", "\x1b[P", f(1)},
        {"stv52", "\x1b[P", f(1)},
        {"xterm-256color", "\x1b[J", {}},
        // rxvt: its Shift+F1 and Shift+F2 are F11 and F12 elsewhere
        {"rxvt-unicode-256color", "\x1b[23~", shiftF(1)},
        {"rxvt-unicode", "\x1b[24~", shiftF(2)},
        {"rxvt", "\x1b[23~", shiftF(1)},
        {"rxvt-unicode", "\x1b[23^", ctrlF(1)}, // Ctrl+Shift+F1: Ctrl, as on the PC
        {"rxvt-unicode", "\x1b\x1b[24~", altF(2)},
        {"rxvt-unicode", "\x1b[11~", f(1)},
        {"xterm-256color", "\x1b[23~", ext(scan::F11)},
        {"linux", "\x1b[24~", ext(scan::F12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " " + testing::PrintToString(c.bytes));
        std::vector<Key> want;
        // An empty Key in the table means that no key is expected.
        if (!(c.key == Key{})) want.push_back(c.key);
        EXPECT_EQ(on(c.term).all(c.bytes).pause().keys, want);
        EXPECT_EQ(on(c.term).oneByOne(c.bytes).pause().keys, want);
    }
}

TEST(KeyDecoder, NoOtherKeyChangesItsMeaningWithTheTerminalType) {
    // The only sequences that a terminal type reads otherwise.
    auto redefined = [](std::string_view term, const std::string& bytes) {
        if (term.starts_with("st")) return bytes == "\x1b[P" || bytes == "\x1b[J";
        // Goes by prefix, so forms with a modifier such as ESC [ 23 ; 5 ~ and ESC [ 23 $ are left
        // out as well.
        if (term.starts_with("rxvt"))
            return bytes.starts_with("\x1b[23") || bytes.starts_with("\x1b[24");
        return false;
    };
    // The tmux type has no exceptions in redefined, so it runs through the whole table.
    for (const char* term : {"st-256color", "rxvt-unicode-256color", "tmux-256color"}) {
        for (const KeyCase& c : terminalCases()) {
            if (redefined(term, c.bytes)) continue;
            SCOPED_TRACE(std::string(term) + " " + testing::PrintToString(c.bytes));
            EXPECT_EQ(on(term).all(c.bytes).pause().keys, std::vector<Key>{c.key});
        }
    }
}

// Alt with a letter can arrive as the character 0x80 + letter, encoded in UTF-8. C3 B8 is 3 * 64 +
// 56 = 0xF8, and 0xF8 - 0x80 = 0x78 is x. The reading applies where code page 866 has no such
// character, so the degree sign remains text.
TEST(KeyDecoder, InsideAMultiplexerXtermsEightBitAltIsAltLetterAndAltMinus) {
    const Key refused = ext(scan::NO_CP866_CHARACTER);
    struct Case {
        std::string bytes;
        Key key;
    };
    // The refused rows include the neighbours of the letter ranges: ` comes just before a, { just
    // after z and @ just before A.
    const Case cases[] = {
        {"\xc3\xb8", ext(scan::ALT_X)}, // U+00F8 = 0x80 | 'x'
        {"\xc2\xad", ext(scan::ALT_MINUS)},
        {"\xc3\xa1", ext(scan::ALT_A)},
        {"\xc3\xba", ext(scan::ALT_Z)},
        {"\xc3\x81", ext(scan::ALT_A)}, // Alt+Shift+A
        {"\xc3\x9a", ext(scan::ALT_Z)},
        {"\xc3\xa0", refused}, // 0x80 | '`'
        {"\xc3\xbb", refused}, // 0x80 | '{'
        {"\xc3\x80", refused}, // 0x80 | '@'
        {"\xc2\xbd", refused}, // 0x80 | '=': the program has no use for Alt+=
        // What code page 866 has stays a character.
        {"\xc2\xb0", ch(0xF8)}, // °
        {"\xc2\xa0", ch(0xFF)}, // no-break space
        {"\xc2\xb7", ch(0xFA)}, // ·
        {"\xd0\x96", ch(0x86)}, // Ж
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        // No pause here: the key must be out as soon as its last byte is in.
        EXPECT_EQ(on("tmux-256color", true).all(c.bytes).keys, std::vector<Key>{c.key});
        EXPECT_EQ(on("tmux-256color", true).oneByOne(c.bytes).keys, std::vector<Key>{c.key});
    }
    // Pasted, they are text: a character code page 866 lacks is left out.
    EXPECT_EQ(on("screen", true)
                  .all("\x1b[200~\xc3\xb8"
                       "a\x1b[201~")
                  .keys,
              pasted("a"));

    // The last field is the expected outcome. A terminal name such as tmux-256color or the
    // multiplexed flag is enough by itself; plain xterm without the flag gets the refused key.
    struct Where {
        const char* term;
        bool multiplexed;
        bool eightBitAlt;
    };
    for (Where w :
         {Where{"tmux-256color", false, true}, Where{"screen.xterm-256color", false, true},
          Where{"xterm-256color", true, true}, Where{"xterm-256color", false, false},
          Where{"st-256color", false, false}}) {
        SCOPED_TRACE(std::string(w.term) + (w.multiplexed ? " in a multiplexer" : ""));
        EXPECT_EQ(on(w.term, w.multiplexed).all("\xc3\xb8").keys,
                  std::vector<Key>{w.eightBitAlt ? ext(scan::ALT_X) : refused});
    }
}

// The unfinished part is dropped without a key, but the byte that broke it off is read afresh and
// not lost: after ESC [ 1 ; 5 a new ESC [ A is still Up. ESC O followed by a carriage return gives
// Enter alone, with no Alt+O before it.
TEST(KeyDecoder, ASequenceBrokenOffByAnotherKeyGivesOnlyThatKey) {
    struct Case {
        std::string bytes;
        std::vector<Key> keys;
    };
    // clang-format off
    const Case cases[] = {
        {"\x1b[1;5\x1b[A", {ext(scan::UP)}},
        {"\x1b[1;5\x03", {ch(code::CTRL_C)}},
        {"\x1bO\r", {ch(code::ENTER)}},
        {"\xd0" "a", {ch('a')}},
        {"\xe2\x84\x1bx", {ext(scan::ALT_X)}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(decodeAll(c.bytes), c.keys);
        EXPECT_EQ(decodeOneByOne(c.bytes), c.keys);
    }
}

// Byte 06 is Ctrl+F and opens the latch. After it a, c and s, in either case, add Alt, Ctrl and
// Shift; digits 1 to 9 and 0 choose F1 to F10; and cursor keys take the added modifiers. So 06 a 4
// is Alt+F4, and 06 c followed by ESC [ D is Ctrl+Left. A letter that is no modifier, such as x,
// means Alt with that letter.
TEST(KeyDecoder, LatchGivesTheKeysThatDesktopsKeep) {
    struct Case {
        std::string latch;
        std::string real; // what a terminal sends for the key, where one does
        Key key;
    };
    // clang-format off
    const Case cases[] = {
        {"\x06" "a4", "\x1b[1;3S", altF(4)},
        {"\x06" "A4", "\x1b[1;3S", altF(4)},
        {"\x06" "c9", "\x1b[20;5~", ctrlF(9)},
        {"\x06" "s7", "\x1b[18;2~", shiftF(7)},
        {"\x06" "C1", "\x1b[1;5P", ctrlF(1)},
        {"\x06" "1", "\x1bOP", f(1)},
        {"\x06" "0", "\x1b[21~", f(10)},
        {"\x06" "a0", "\x1b[21;3~", altF(10)},
        {"\x06" "x", "\x1bx", ext(scan::ALT_X)},
        {"\x06" "X", "\x1bX", ext(scan::ALT_X)},
        {"\x06" "-", "\x1b-", ext(scan::ALT_MINUS)},
        {"\x06" "c\x1b[D", "\x1b[1;5D", ext(scan::CTRL_LEFT)},
        {"\x06" "c\x1b[C", "\x1b[1;5C", ext(scan::CTRL_RIGHT)},
        {"\x06" "C\x1b[H", "\x1b[1;5H", ext(scan::CTRL_HOME)},
        {"\x06" "c\x1b[4~", "\x1b[1;5F", ext(scan::CTRL_END)},
        {"\x06" "c\x1b[5~", "\x1b[5;5~", ext(scan::CTRL_PGUP)},
        {"\x06" "c\x1b[6~", "\x1b[6;5~", ext(scan::CTRL_PGDN)},
        {"\x06" "a\x1b[A", "\x1b[1;3A", ext(scan::ALT_UP)},
        {"\x06" "\x1b[H", "\x1b[H", ext(scan::HOME)},
        {"\x06" "c\x1bOP", "\x1b[1;5P", ctrlF(1)}, // a real F-key takes the latched modifiers
        {"\x06" "sc5", "\x1b[15;6~", ctrlF(5)},     // Ctrl wins over Shift, as on the PC
        {"\x06" "aa", "\033a", ext(scan::ALT_A)}, // a modifier given twice is the letter
        {"\x06" "ss", "\x1bs", ext(scan::ALT_S)},
        {"\x06" "cc", "\x1b" "c", ext(scan::ALT_C)},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.latch));
        EXPECT_EQ(decodeAll(c.latch), std::vector<Key>{c.key});
        EXPECT_EQ(decodeOneByOne(c.latch), std::vector<Key>{c.key});
        // Sends the real bytes through the decoder too, so the latch and the key it replaces are
        // held to the same result.
        EXPECT_EQ(decodeAll(c.real), decodeAll(c.latch));
    }
}

// Each input here ends the latch without producing a key. ESC is the way out and is not itself
// reported; a second Ctrl+F, Alt+X and Shift+Tab are swallowed.
TEST(KeyDecoder, LatchEndsOnEscAndSwallowsKeysItHasNoUseFor) {
    // clang-format off
    const std::string cases[] = {"\x06\x1b", "\x06=", "\x06\r", "\x06\t", "\x06\x1b[Z",
                                 "\x06\x06", "\x06 ", "\x06\x1bx", "\x06\xd0\x96", "\x06" "a\x7f"};
    // clang-format on
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        Feeder fd;
        // The ESC that ends the first case has nothing behind it and needs the time-out to settle.
        fd.all(bytes).pause();
        EXPECT_TRUE(fd.keys.empty());
        EXPECT_EQ(latchText(fd.st), "");
        // With the latch still open this 4 would become F4.
        EXPECT_EQ(fd.all("4").keys, std::vector<Key>{ch('4')});
    }
}

TEST(KeyDecoder, LatchTextShowsWhatIsLatched) {
    Feeder fd;
    EXPECT_EQ(latchText(fd.st), "");
    fd.all("\x06");
    EXPECT_EQ(latchText(fd.st), "Ctrl+F _");
    fd.all("a");
    EXPECT_EQ(latchText(fd.st), "Ctrl+F A _");
    fd.all("S").all("c");
    // The modifiers are shown in the fixed order S, C, A, although they were typed as a, S, c.
    EXPECT_EQ(latchText(fd.st), "Ctrl+F S C A _");
    // Throwing away type-ahead keeps the latch.
    resetDecoder(fd.st);
    EXPECT_EQ(latchText(fd.st), "Ctrl+F S C A _");
    fd.all("4");
    EXPECT_EQ(latchText(fd.st), "");
    // With all three modifiers latched, Alt wins. The list holds one key, so the bytes that set
    // the latch produced none of their own.
    EXPECT_EQ(fd.keys, std::vector<Key>{altF(4)});
}

// Control bytes, tabs and line ends vanish without a replacement, so a, CR, LF, b becomes ab.
// Escape sequences go as a whole: x, ESC [ 31 m, y gives xy with no stray 31m between them.
TEST(KeyDecoder, PasteIsTypedTextWithoutLineBreaksControlsOrSequences) {
    struct Case {
        std::string bytes;
        std::string text; // CP866
    };
    const Case cases[] = {
        {"12.5", "12.5"},
        {"a\r\nb\tc\x03\x7f\x08", "abc"},
        {"\xd0\x96\xd1\x91", "\x86\xF1"},
        {"x\x1b[31my\x1b[A\x1bOPz", "xyz"},
        {"\x06"
         "4",
         "4"},               // Ctrl+F in a paste is no latch
        {"\x1b[200~q", "q"}, // a stray second start changes nothing
        {"\xc3\xa9!", "!"},  // no CP866 byte
    };
    for (const Case& c : cases) {
        std::string bytes = "\x1b[200~" + c.bytes + "\x1b[201~";
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Splitting the bytes must not let a bracket or an inner sequence leak into the text.
        for (const std::vector<Key>& keys : {decodeAll(bytes), decodeOneByOne(bytes)}) {
            EXPECT_EQ(keys, pasted(c.text));
            EXPECT_TRUE(allPasted(keys));
        }
    }
}

TEST(KeyDecoder, PasteEndsAtItsBracketOrAfterSilence) {
    Feeder fd;
    // The c follows the closing bracket at once and is an ordinary key again.
    fd.all("\x1b[200~ab\x1b[201~c");
    ASSERT_EQ(fd.keys.size(), 3u);
    EXPECT_TRUE(fd.keys[1].pasted);
    EXPECT_FALSE(fd.keys[2].pasted);

    // A latch waiting when the paste starts does not take its first character.
    Feeder latched;
    // Were the latch still open inside the paste, x would come out as Alt+X.
    latched.all("\x06\x1b[200~x\x1b[201~");
    EXPECT_EQ(latched.keys, pasted("x"));
    EXPECT_TRUE(latched.keys[0].pasted);

    // Throwing away type-ahead in the middle of a paste keeps the paste.
    Feeder kept;
    kept.all("\x1b[200~ab");
    // Were the paste forgotten here, the c that follows would count as typed.
    resetDecoder(kept.st);
    kept.all("c\x1b[201~");
    EXPECT_EQ(kept.keys, pasted("abc"));
    EXPECT_TRUE(allPasted(kept.keys));

    // A lost closing bracket does not make every later key pasted text.
    Feeder lost;
    lost.all("\x1b[200~a");
    // An open paste has a deadline even though its characters are already out, which lets a caller
    // notice the silence.
    ASSERT_TRUE(decoderDeadline(lost.st));
    // Waits 0.1 s beyond the idle limit, which ends the paste, so the b counts as typed.
    lost.pause(DEFAULT_PASTE_IDLE_SECONDS + 0.1).all("b");
    ASSERT_EQ(lost.keys.size(), 2u);
    EXPECT_TRUE(lost.keys[0].pasted);
    EXPECT_FALSE(lost.keys[1].pasted);
}

TEST(KeyDecoder, ResetDropsAHalfReadSequence) {
    Feeder fd;
    fd.all("\x1b[1;");
    // Forgets ESC [ 1 ; together with its deadline, so 5D is read as two characters. Without the
    // reset those bytes would complete Ctrl+Left.
    resetDecoder(fd.st);
    EXPECT_FALSE(decoderDeadline(fd.st));
    fd.all("5D");
    EXPECT_EQ(fd.keys, (std::vector<Key>{ch('5'), ch('D')}));
}

// The clock function takes no arguments, so the time it returns and the count of its calls are
// kept here. The test sets both anew for each case.
int g_clockReads = 0;
double g_clockNow = 0;
double countedClock() {
    ++g_clockReads;
    return g_clockNow;
}

// feedArrivedBytes is given a clock function instead of a time. For a plain 7 or a complete ESC [
// D the clock must not be read; when something waits before the bytes or after them, it must be.
TEST(KeyDecoder, ArrivedBytesAreTimedOnlyWhenSomethingWaitsOnTime) {
    struct Case {
        const char* before; // fed first, just before the bytes arrive
        const char* arrived;
        std::vector<Key> keys; // from both feeds, before any time-out
        bool clockRead;
        double deadline; // 0: nothing waits afterwards
    };
    const double esc = DEFAULT_ESC_TIMEOUT_SECONDS, paste = DEFAULT_PASTE_IDLE_SECONDS;
    // Deadlines count from the clock's 5, the arrival of the latest bytes. After ESC and then [
    // the limit is 5 + esc, not a time counted from the earlier ESC.
    const Case cases[] = {
        {"", "7", {ch('7')}, false, 0},
        {"", "\x1b[D", {ext(scan::LEFT)}, false, 0},
        {"", "\x1b", {}, true, 5 + esc},
        {"", "ab\x1b[1;", {ch('a'), ch('b')}, true, 5 + esc},
        {"", "\x1b[200~ab", pasted("ab"), true, 5 + paste},
        {"\x1b", "x", {ext(scan::ALT_X)}, true, 0},
        {"\x1b", "[", {}, true, 5 + esc},
        {"\x1b[200~a", "b\x1b[201~", pasted("ab"), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.before) + "|" + c.arrived));
        DecoderState st;
        std::vector<Key> keys;
        g_clockNow = 5;
        // Half a time-out before the clock's 5, so a waiting ESC is still open when the next bytes
        // arrive and an x then makes Alt+X.
        feedBytes(st, c.before, g_clockNow - esc / 2, keys);
        g_clockReads = 0;
        feedArrivedBytes(st, c.arrived, countedClock, keys);
        EXPECT_EQ(keys, c.keys);
        // Checks whether the clock was read, not how often.
        EXPECT_EQ(g_clockReads > 0, c.clockRead);
        std::optional<double> due = decoderDeadline(st);
        // Zero can stand for no deadline because the real ones in this table lie after 5.
        EXPECT_EQ(due.has_value(), c.deadline != 0);
        if (due) {
            EXPECT_DOUBLE_EQ(*due, c.deadline);
        }
    }
}

} // namespace
