// quorbel --test-keys: shows what each key arrives as, so that a user can see which keys
// their terminal and desktop let through and reach the others with the Ctrl+F latch.
#include "console/terminal.h"

#include <cstdio>
#include <string>

namespace console {
namespace {

constexpr int TITLE_LINE = 1;
constexpr int HINT_LINE = 2;
constexpr int LATEST_LINE = 3;
constexpr int LIST_HEADER_LINE = 4;
constexpr int LIST_FIRST_LINE = 5;

constexpr std::size_t NAME_WIDTH = 14;

// The key's name in CP866, as the screen holds text: a typed character is its own byte
// (keyDisplayName gives it as UTF-8, for terminals and logs).
std::string cp866Name(const Key& k) {
    if (k.code >= 128) return std::string(1, static_cast<char>(k.code));
    return keyDisplayName(k);
}

std::string describe(const Key& k) {
    char pair[64];
    std::snprintf(pair, sizeof pair, "code %3d  scan %3d", k.code, k.scan);
    std::string name = cp866Name(k);
    std::string text =
        name + std::string(name.size() < NAME_WIDTH ? NAME_WIDTH - name.size() : 1, ' ') + pair;
    if (k.pasted) text += "  pasted";
    return text;
}

void writeLine(Screen& s, int line, const std::string& cp866, std::uint8_t fg, std::uint8_t bg) {
    setColours(s, fg, bg);
    gotoXY(s, 1, line);
    for (int i = 0; i < SCREEN_COLUMNS; ++i)
        writeChar(s, ' ');
    gotoXY(s, 1, line);
    writeText(s, cp866.substr(0, SCREEN_COLUMNS));
}

void writeKeyLine(Screen& s, int line, const std::string& prefix, const Key& k) {
    writeLine(s, line, prefix + describe(k), colour::WHITE, colour::BLUE);
}

void drawFrame(Screen& s) {
    setColours(s, colour::LIGHT_GREY, colour::BLUE);
    clearScreen(s);
    s.cursorVisible = false;
    writeLine(s, TITLE_LINE, "quorbel --test-keys: each key as the program receives it",
              colour::YELLOW, colour::BLUE);
    writeLine(s, HINT_LINE, "press keys; ESC twice in a row ends", colour::LIGHT_GREY,
              colour::BLUE);
    writeLine(s, LATEST_LINE, "key:", colour::WHITE, colour::BLUE);
    writeLine(s, LIST_HEADER_LINE,
              "earlier keys (Ctrl+F, then S C A, then a digit, letter or arrow: latched keys)",
              colour::LIGHT_CYAN, colour::BLUE);
}

} // namespace

int runTestKeys(TerminalConsole& terminal) {
    Screen& s = terminal.screen();
    drawFrame(s);
    bool lastWasEsc = false;
    for (;;) {
        Key k = terminal.readKey();
        bool esc = k.code == code::ESC;
        writeKeyLine(s, LATEST_LINE, "key: ", k);
        setColours(s, colour::LIGHT_GREY, colour::BLUE);
        insertLine(s, LIST_FIRST_LINE);
        writeKeyLine(s, LIST_FIRST_LINE, "", k);
        if (esc && lastWasEsc) break;
        lastWasEsc = esc;
    }
    terminal.present();
    return 0;
}

} // namespace console
