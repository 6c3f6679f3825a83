/*
 * Types bytes into a pseudo-terminal and checks the keys that a TerminalConsole makes of them,
 * together with the modes and the picture it leaves on the terminal. The fixture records the pty's
 * modes, enters the console and feeds what that wrote to a vt::Terminal. From then on a test types
 * with pty.type, often lets waitTyped finish before it looks, and takes keys through nextKey or
 * readKey. Output travels the other way, from pty.output into the emulator, which keeps its state
 * between feeds and so has to be given the pieces in order. The tests of a terminal too small run
 * readKey on a second thread, because it blocks until the size is right again.
 */
#include "console/key_decoder.h"
#include "console/terminal.h"

#include "key_printing.h"
#include "pty_support.h"
#include "vt_emulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <future>
#include <sys/ioctl.h>

using namespace console;

namespace {

// The next key, waiting a bounded time so that a missing key fails instead of hanging.
Key nextKey(TerminalConsole& term) {
    auto end =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(pty_support::PATIENCE_MS);
    // Asking again and again also gives a lone ESC the time it needs to settle as a key.
    while (!term.keyWaiting()) {
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "no key came";
            // The caller gets an empty key and goes on to its own comparison; calling readKey here
            // would block.
            return Key{};
        }
        usleep(2000);
    }
    return term.readKey();
}

class TerminalInput : public ::testing::Test {
  protected:
    pty_support::XtermEnvironment env;
    pty_support::Pty pty;
    // Read while the console has not yet been entered, so these are the modes that leave() must
    // bring back.
    termios before = pty_support::modesOf(pty.slave);
    TerminalConsole term{pty.slave, pty.slave};
    vt::Terminal shown;

    void SetUp() override {
        shown.bce = true; // as xterm-256color erases
        std::string error;
        ASSERT_TRUE(term.enter(error)) << error;
        // Takes the entry sequences out of the pty, so that a later pty.output holds only what
        // came after them.
        vt::feed(shown, pty.output());
    }
    void catchUp() { vt::feed(shown, pty.output()); }
    Key next() { return nextKey(term); }
};

// shown.modes is a running log of mode switches, so the order of the sequences is checked as well
// as their presence.
TEST_F(TerminalInput, EnterTakesRawModeAndTheAlternateScreenAndLeaveGivesThemBack) {
    termios raw = pty_support::modesOf(pty.slave);
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(raw.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | INPCK), 0u);
    EXPECT_EQ(raw.c_oflag & OPOST, 0u);
    EXPECT_EQ(raw.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    // With VMIN 1 and VTIME 0 a read returns as soon as one byte is there and has no timer of its
    // own.
    EXPECT_EQ(raw.c_cc[VMIN], 1);
    EXPECT_EQ(raw.c_cc[VTIME], 0);
    // xterm's mode 1036 is saved before it is set, mouse reports come in the SGR form, and
    // the keypad transmits.
    const std::vector<std::string> entered = {"?1049h", "?2004h", "?1036s", "?1036h",
                                              "?1000h", "?1006h", "?1h",    "ESC ="};
    EXPECT_EQ(shown.modes, entered);
    EXPECT_TRUE(shown.unknown.empty());

    term.leave();
    EXPECT_TRUE(pty_support::sameModes(pty_support::modesOf(pty.slave), before));
    catchUp();
    // The log still holds the entry sequences, so the expected list begins with them and the ones
    // from leave() follow. The alternate screen, first to be taken, is the last to be given back.
    std::vector<std::string> left = entered;
    for (const char* m : {"?1006l", "?1000l", "ESC >", "?1l", "?1036r", "?2004l", "?25h", "?1049l"})
        left.push_back(m);
    EXPECT_EQ(shown.modes, left);
    EXPECT_TRUE(shown.unknown.empty());
    term.leave();
    EXPECT_EQ(pty.output(), "") << "leaving twice gives back once";
}

// The same bytes must give different keys under different settings: ESC [ P is Delete for
// st-256color and F1 for xterm-256color. The last two cases are Alt keys that arrive as a
// character with the top bit set: U+00F8 is 0x78 ('x') plus 0x80, and U+00AD is 0x2D ('-') plus
// 0x80.
TEST(TerminalType, DecidesTheKeysWhoseBytesDifferBetweenTerminals) {
    struct Case {
        const char* term;
        const char* multiplexer; // $TMUX, or nullptr
        std::string bytes;
        Key key;
    };
    const Case cases[] = {
        {"st-256color", nullptr, "\x1b[P", extKey(scan::DELETE)},
        {"xterm-256color", nullptr, "\x1b[P", extKey(scan::F1)},
        {"rxvt-unicode-256color", nullptr, "\x1b[23~", extKey(scan::SHIFT_F1)},
        {"xterm-256color", nullptr, "\x1b[23~", extKey(scan::F11)},
        {"xterm-256color", nullptr, "\xe2\x82\xac", extKey(scan::NO_CP866_CHARACTER)},
        {"xterm-256color", "/tmp/tmux-0/default,1,0", "\xc3\xb8", extKey(scan::ALT_X)},
        {"tmux-256color", nullptr, "\xc2\xad", extKey(scan::ALT_MINUS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.term) + " " + testing::PrintToString(c.bytes));
        pty_support::XtermEnvironment env(c.term);
        // Set before the console is made, so the variable is in place whenever the console looks
        // at it.
        if (c.multiplexer) setenv("TMUX", c.multiplexer, 1);
        pty_support::Pty pty;
        TerminalConsole term(pty.slave, pty.slave);
        std::string error;
        ASSERT_TRUE(term.enter(error)) << error;
        pty.type(c.bytes);
        EXPECT_EQ(nextKey(term), c.key);
        term.leave();
    }
}

TEST(TerminalType, TheLinuxConsoleKeepsItsKeypadAsItIs) {
    // In application mode its keypad sends the sequences of the digits even for the cursor
    // keys that NumLock off gives it.
    pty_support::XtermEnvironment env("linux");
    pty_support::Pty pty;
    TerminalConsole term(pty.slave, pty.slave);
    std::string error;
    ASSERT_TRUE(term.enter(error)) << error;
    term.leave();
    vt::Terminal shown;
    vt::feed(shown, pty.output());
    // Neither "?1h" and "ESC =" on entry nor "ESC >" and "?1l" on leaving may appear, which makes
    // 12 switches in place of the 16 for xterm.
    EXPECT_EQ(shown.modes,
              (std::vector<std::string>{"?1049h", "?2004h", "?1036s", "?1036h", "?1000h", "?1006h",
                                        "?1006l", "?1000l", "?1036r", "?2004l", "?25h", "?1049l"}));
}

TEST(TerminalMouse, WithoutTheMouseTheTerminalKeepsItAndItsReportsAreNotAskedFor) {
    pty_support::XtermEnvironment env;
    for (bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "no mouse");
        pty_support::Pty pty;
        TerminalConsole term(pty.slave, pty.slave);
        // Comes before enter, which is what sends the requests for mouse reports.
        term.wantMouse(mouse);
        std::string error;
        ASSERT_TRUE(term.enter(error)) << error;
        pty.type("\x1b[<0;30;25M");
        EXPECT_EQ(nextKey(term), mouseKey(MouseAction::Click, 30, 25));
        term.leave();
        vt::Terminal shown;
        vt::feed(shown, pty.output());
        int asked = 0;
        for (const std::string& m : shown.modes)
            asked += m == "?1000h" || m == "?1006h" || m == "?1006l" || m == "?1000l";
        // Four is two modes switched on by enter and the same two switched off by leave.
        EXPECT_EQ(asked, mouse ? 4 : 0);
        EXPECT_TRUE(shown.unknown.empty());
    }
}

TEST_F(TerminalInput, EnterRefusesWhatIsNotATerminal) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // Both ends of a pipe are valid descriptors but no terminal, so the refusal must come from
    // that and not from a bad descriptor.
    TerminalConsole piped(fds[0], fds[1]);
    std::string error;
    EXPECT_FALSE(piped.enter(error));
    EXPECT_NE(error.find("terminal"), std::string::npos);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(TerminalInput, KeysArriveDecodedAndControlKeysAreJustKeys) {
    struct Case {
        std::string bytes;
        Key key;
    };
    // In the cursor sequences the modifier is one more than its bits: 5 is 1 + 4 for Ctrl, 3 is 1
    // + 2 for Alt, and the final S stands for F4, three after F1. The bytes D0 96 are the UTF-8
    // form of a Cyrillic letter whose CP866 code is 0x86.
    const Case cases[] = {
        {"\x1b[1;5D", extKey(scan::CTRL_LEFT)},
        {"\x1b[1;3S", extKey(scan::ALT_F1 + 3)},
        {"\x03", charKey(code::CTRL_C)},
        {"\x1a", charKey(code::CTRL_Z)},
        {"\x13", charKey(19)},
        {"\x19", charKey(code::CTRL_Y)},
        {"\r", charKey(code::ENTER)},
        {"\xd0\x96", charKey(0x86)},
        {"\x1b", charKey(code::ESC)}, // alone: the ESC key once its time-out has passed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        pty.type(c.bytes);
        EXPECT_EQ(next(), c.key);
    }
    // No case may leave a spare key behind, such as the tail of a sequence taken for text.
    EXPECT_FALSE(term.keyWaiting());
}

TEST_F(TerminalInput, ReadKeyShowsTheScreenBeforeItWaits) {
    writeText(term.screen(), "drawn before the wait");
    pty.type("x");
    pty.waitTyped();
    // There is no call of present() in this test, so the text can reach the terminal only through
    // readKey.
    EXPECT_EQ(term.readKey(), charKey('x')); // the key is there: readKey does not wait
    catchUp();
    EXPECT_EQ(vt::lineText(shown, 1).substr(0, 21), "drawn before the wait");
}

// Line 1 as the terminal shows it while the latch waits.
std::string latchLine(const std::string& latch) {
    std::string line = latch + "  S C A modifier, 1-9 0 F-key, letter Alt+letter, arrow, ESC drops";
    // The fixed part takes 66 columns, so "Ctrl+F _" gets 6 blanks and "Ctrl+F S C A _" gets none.
    // A latch longer than 14 characters would make the unsigned subtraction wrap round.
    return line + std::string(80 - line.size(), ' ');
}

TEST_F(TerminalInput, LatchReplacesLineOneOnTheTerminalOnlyUntilItEnds) {
    Screen& s = term.screen();
    // Colours unlike the black on grey of the latch line, so that a cell left over from either one
    // shows up as a difference.
    setColours(s, colour::YELLOW, colour::BLUE);
    writeText(s, "ESC -cancel, F1 -Help, F4 -cell into formula, F5 -formula to cell, Alt+X - Exit");
    term.present();
    catchUp();
    const ScreenGrid before = s.cells;
    auto lineOneIsTheProgramsAgain = [&](const char* when) {
        SCOPED_TRACE(when);
        catchUp();
        EXPECT_EQ(vt::differences(shown, s.cells), 0);
    };

    pty.type("\x06");
    pty.waitTyped();
    EXPECT_FALSE(term.keyWaiting()) << "the latch is no key yet";
    catchUp();
    EXPECT_EQ(vt::lineText(shown, 1), latchLine("Ctrl+F _"));
    EXPECT_EQ(std::count_if(shown.cells[0].begin(), shown.cells[0].end(),
                            [](const vt::Cell& c) { return c.fg != 30 || c.bg != 47; }),
              0)
        << "black on grey, the whole line";
    pty.type("a");
    pty.waitTyped();
    EXPECT_FALSE(term.keyWaiting());
    catchUp();
    EXPECT_EQ(vt::lineText(shown, 1), latchLine("Ctrl+F A _"));
    EXPECT_EQ(s.cells, before) << "the program's screen knows nothing of it";

    pty.type("4");
    pty.waitTyped();
    // Ctrl+F, then A, then 4 make the single key Alt+F4; the three bytes give no keys of their
    // own.
    EXPECT_EQ(term.readKey(), extKey(scan::ALT_F1 + 3));
    lineOneIsTheProgramsAgain("after the latched key, before the program draws anything");

    pty.type("\x06"
             "sca");
    pty.waitTyped();
    EXPECT_FALSE(term.keyWaiting());
    catchUp();
    EXPECT_EQ(vt::lineText(shown, 1), latchLine("Ctrl+F S C A _")) << "the longest still fits";
    pty.type("\x1b");
    pty.waitTyped();
    for (int i = 0; i < 2; ++i) { // read, then settled as the ESC key once its time-out is over
        EXPECT_FALSE(term.keyWaiting()) << "ESC drops the latch and is no key";
        // Sleeps for twice the ESC time-out, 2e6 being two seconds' worth of microseconds, so that
        // the second look comes when a lone ESC would have become a key.
        usleep(static_cast<useconds_t>(DEFAULT_ESC_TIMEOUT_SECONDS * 2e6));
    }
    lineOneIsTheProgramsAgain("after ESC");
}

TEST_F(TerminalInput, DiscardingTypeAheadKeepsPastedText) {
    pty.type("abc\x1b[200~xy\x1b[201~");
    pty.waitTyped();
    // Makes the console read and decode the bytes first, so that the discarding has to pick among
    // keys it already holds.
    EXPECT_TRUE(term.keyWaiting());
    term.discardTypeAhead();
    pty.type("q");
    // The three initialisers run from left to right, so the names follow the order of arrival.
    Key x = next(), y = next(), q = next();
    EXPECT_EQ(x, charKey('x'));
    // The comparison with charKey('x') holds for a pasted key too, so the mark has to be checked
    // by itself.
    EXPECT_TRUE(x.pasted);
    EXPECT_EQ(y, charKey('y'));
    EXPECT_TRUE(y.pasted);
    EXPECT_EQ(q, charKey('q'));
    EXPECT_FALSE(q.pasted);
}

TEST_F(TerminalInput, DiscardingTypeAheadDropsUnreadBytesToo) {
    pty.type("typed ahead");
    pty.waitTyped();
    // No keyWaiting call comes before this one, so the console has not been asked to read the
    // bytes yet.
    term.discardTypeAhead();
    EXPECT_FALSE(term.keyWaiting());
    pty.type("z");
    EXPECT_EQ(next(), charKey('z'));
}

void resizeTo(const pty_support::Pty& pty, int columns, int lines) {
    pty.resize(columns, lines);
    // raise delivers the signal to the calling thread, so it does not itself interrupt a readKey
    // waiting on another one.
    raise(SIGWINCH); // the pty is not this process's terminal: the kernel tells nobody
}

// Waits until the console has read everything typed on the pty.
void waitAllRead(const pty_support::Pty& pty) {
    auto patience = std::chrono::milliseconds(pty_support::PATIENCE_MS);
    auto end = std::chrono::steady_clock::now() + patience;
    int waiting = 1;
    // FIONREAD gives the number of bytes not yet read from the slave. The loop ends at zero, when
    // the call fails or when patience runs out.
    while (std::chrono::steady_clock::now() < end && ioctl(pty.slave, FIONREAD, &waiting) == 0 &&
           waiting > 0)
        usleep(2000);
    // Bytes that have left the pty may still be on their way through the decoder, hence the pause.
    usleep(pty_support::QUIET_MS * 1000);
}

// Makes the terminal big enough again and gives the key that a readKey running meanwhile
// returns. Should it not return, a key is typed so that the test fails instead of hanging.
Key keyOnceBigEnough(const pty_support::Pty& pty, std::future<Key>& reading) {
    resizeTo(pty, 80, 25);
    if (reading.wait_for(std::chrono::milliseconds(pty_support::PATIENCE_MS)) !=
        std::future_status::ready) {
        ADD_FAILURE() << "no key came once the terminal was big enough";
        // The key ends the blocked readKey; without it get() would wait for ever.
        pty.type("q");
    }
    return reading.get();
}

TEST_F(TerminalInput, KeysWhileTheTerminalIsTooSmallWaitUntilItIsBigEnoughAndAllComeInOrder) {
    writeText(term.screen(), "drawn before the shrink");
    pty.type("a");
    EXPECT_EQ(next(), charKey('a'));
    pty.type("b");
    // The 'b' is on the pty but unread when the size changes, so it belongs with the held keys,
    // ahead of 'c'.
    pty.waitTyped();
    resizeTo(pty, 60, 20);
    // Five more keys: c, Enter, the pasted x and y, and ESC x, which is Alt+X.
    pty.type("c\r\x1b[200~xy\x1b[201~\x1bx");
    pty.waitTyped();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(term.keyWaiting()) << "a key acted on now would be acted on blind";
        term.discardTypeAhead(); // the key loop throws type-ahead away before each key
    }
    // The console belongs to this second thread until get() returns; meanwhile the test touches
    // only the pty and the emulator.
    std::future<Key> first = std::async(std::launch::async, [this] { return term.readKey(); });
    EXPECT_EQ(first.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "readKey waits while the terminal is too small";
    catchUp();
    EXPECT_NE(vt::lineText(shown, 10).find("80x25"), std::string::npos) << "the size message";

    std::vector<Key> got{keyOnceBigEnough(pty, first)};
    catchUp();
    EXPECT_EQ(vt::lineText(shown, 1).substr(0, 23), "drawn before the shrink")
        << "the screen is back before the first held key changes it";
    while (got.size() < 6) {
        // Held keys must outlast this call too, although 'b', 'c', Enter and Alt+X were not
        // pasted.
        term.discardTypeAhead();
        got.push_back(next());
    }
    const std::vector<Key> want = {charKey('b'), charKey('c'), charKey(code::ENTER),
                                   charKey('x'), charKey('y'), extKey(scan::ALT_X)};
    EXPECT_EQ(got, want);
    EXPECT_TRUE(got[3].pasted && got[4].pasted);
    EXPECT_FALSE(got[1].pasted || got[5].pasted);
    term.discardTypeAhead();
    EXPECT_FALSE(term.keyWaiting());
}

TEST_F(TerminalInput, KeysHeldWhileTheTerminalIsTooSmallAreBounded) {
    resizeTo(pty, 40, 10);
    // The wait reads everything typed meanwhile, however much it is.
    std::future<Key> first = std::async(std::launch::async, [this] { return term.readKey(); });
    std::string paste = "\x1b[200~" + std::string(MAX_HELD_KEYS + 1000, 'p') + "\x1b[201~z";
    EXPECT_TRUE(pty.typeWhileRead(paste));
    waitAllRead(pty);
    // The comparison counts as 1 or 0, so the key that ended the wait is included in the total.
    std::size_t count = keyOnceBigEnough(pty, first) == charKey('p');
    bool onlyThePaste = true;
    while (term.keyWaiting()) {
        Key k = term.readKey();
        // The 'z' typed behind the paste would turn this false if it got through.
        onlyThePaste = onlyThePaste && k == charKey('p') && k.pasted;
        ++count;
    }
    EXPECT_EQ(count, MAX_HELD_KEYS);
    EXPECT_TRUE(onlyThePaste) << "what came after the bound is dropped";
}

} // namespace
