// A whole program on the headless console: keys in, screen out. Tests type keys in the
// transcript notation (console/key_names.h), run the main loop until the script runs out,
// and read lines, cursor and colours.
#pragma once

#include "console/headless.h"
#include "console/screen.h"
#include "control/main_loop.h"
#include "editor/working_line.h"
#include "program_state.h"
#include "screen/screen.h"

#include <string>
#include <string_view>

namespace testing_support {

class Harness {
  public:
    Harness() {
        st.console = &con;
        control::initialiseState(st);
    }
    // Start-up as the program does it, without a data directory (no files are touched).
    void start() { control::startUp(st); }
    // Types the keys and runs the main loop until they are used up or the program ends.
    // Returns true when the program left through its exit path.
    bool run(std::string_view keys) {
        con.type(keys);
        try {
            control::mainLoop(st);
            return true;
        } catch (const console::ScriptEnded&) {
            return false;
        }
    }
    // Screen line as UTF-8, trailing blanks removed.
    std::string line(int n) const {
        std::string s = console::lineText(con.screen(), n);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        return s;
    }
    // Screen line as UTF-8, all 80 columns.
    std::string fullLine(int n) const { return console::lineText(con.screen(), n); }
    int cursorColumn() const { return con.screen().cursorColumn; }
    int cursorLine() const { return con.screen().cursorLine; }
    const console::ScreenCell& cell(int column, int line) const {
        return console::cellAt(con.screen(), column, line);
    }
    // A formula fault with these texts at `position`, recorded and shown as the main loop
    // shows the fault an evaluation ends with.
    void showFormulaError(std::string_view first, std::string_view second, int position) {
        testMessage_ = screen::Message{first, second};
        screen::recordFault(st, screen::makeFault(testMessage_, position));
        editor::showFault(st);
    }
    // Working-line text from position 1 to the end mark.
    std::string workingText() const {
        std::string s;
        for (int p = 1; p <= editor::LINE_LENGTH && st.line.text[p] != 0; ++p)
            s.push_back(static_cast<char>(st.line.text[p]));
        return s;
    }

    console::HeadlessConsole con;
    ProgramState st;

  private:
    screen::Message testMessage_;
};

} // namespace testing_support
