#include "control/batch.h"

#include "cells/memory_screen.h"
#include "console/cp866.h"
#include "console/headless.h"
#include "control/main_loop.h"
#include "files/settings.h"
#include "result/format.h"
#include "screen/screen.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace control {
namespace {

std::string trim(std::string s) {
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    std::size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// Line 24 as the message left it, without the "]" edge that a cleared line carries.
std::string messageLine24(const console::Screen& s) {
    std::string bytes = console::lineBytes(s, screen::MESSAGE_LINE_2);
    if (bytes[screen::MESSAGE_EDGE_COLUMN - 1] == ']' &&
        bytes[screen::MESSAGE_EDGE_COLUMN - 2] == ' ' &&
        bytes.substr(screen::MESSAGE_EDGE_COLUMN).find_first_not_of(' ') == std::string::npos)
        bytes[screen::MESSAGE_EDGE_COLUMN - 1] = ' ';
    return console::cp866ToUtf8(trim(bytes));
}

// UTF-8 text to CP866 bytes; false when a character has no CP866 byte.
bool toCp866(const std::string& utf8, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        int c = console::nextUtf8AsCp866(utf8, i);
        if (c < 0)
            return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

std::string resultLine(ProgramState& st, const BatchOptions& options) {
    std::string text;
    if (options.exponential) {
        result::FormatOutcome f = result::formatResult(st.result, st.result.resultValue);
        text.assign(f.exponential.chars.data(), f.exponential.length);
    } else {
        for (int p = 1; p <= result::RESULT_TEXT_LENGTH && st.editor.line.text[p] != 0; ++p)
            text.push_back(static_cast<char>(st.editor.line.text[p]));
    }
    if (!text.empty() && text[0] == ' ')
        text.erase(0, 1);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

int runBatch(const BatchOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    console::HeadlessConsole con;
    ProgramState st;
    st.console = &con;
    st.files.dataDirectory = options.dataDirectory;
    initialiseState(st);
    files::readSettings(st);
    // Plain texts are the ungrouped form itself, without the zeros that fill a last group.
    if (options.plain)
        st.result.digitGroups = false;
    cells::initialiseCells(st);
    int status = 0;

    auto evaluateOne = [&](const std::string& formula) {
        std::string cp866;
        if (!toCp866(formula, cp866)) {
            err << "quorbel: a character of the formula has no code-page-866 form\n";
            status = 1;
            return;
        }
        if (static_cast<int>(cp866.size()) > line::LINE_LENGTH) {
            err << "quorbel: the formula is longer than " << line::LINE_LENGTH << " characters\n";
            status = 1;
            return;
        }
        loadFormula(st, cp866);
        Evaluation outcome;
        try {
            outcome = evaluateFormula(st);
        } catch (const console::ScriptEnded&) {
            // Only a message that waits for a key gets here: print it like the screen shows it.
            outcome = Evaluation::Message;
        }
        const console::Screen& s = con.screen();
        switch (outcome) {
        case Evaluation::Complete:
            out << resultLine(st, options) << '\n';
            break;
        case Evaluation::Error: {
            std::string first = trim(console::lineText(s, screen::MESSAGE_LINE_1));
            std::string second = messageLine24(s);
            err << "quorbel: position " << st.control.errorPosition << ": " << first
                << (second.empty() ? "" : " ") << second << '\n';
            status = 1;
            break;
        }
        case Evaluation::Message:
            out << trim(console::lineText(s, screen::FORMULA_LINE)) << '\n'
                << trim(console::lineText(s, screen::MESSAGE_LINE_1)) << '\n'
                << messageLine24(s) << '\n';
            break;
        case Evaluation::Handed:
        case Evaluation::Exit:
            err << "quorbel: this formula needs the interactive program\n";
            status = 1;
            break;
        }
    };

    for (const std::string& f : options.formulas) {
        if (f == "-") {
            std::string line;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                evaluateOne(line);
            }
        } else {
            evaluateOne(f);
        }
    }
    return status;
}

} // namespace control
