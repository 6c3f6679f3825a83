/*
 * Takes a search key from the key press to the search in two stages. In the key loop
 * startSearchKey identifies the key, names the command, has the questions asked and turns their
 * result into a KeyFlow. Later runSearch picks the search by the turn's command and relies on the
 * answers left in st.search.
 */
#include "search/search_commands.h"

#include "editor/turns.h"
#include "screen/turn.h"
#include "search/cell_search.h"
#include "search/line_search.h"
#include "search/questions.h"

namespace search {
namespace {

namespace scan = console::scan;

enum class Key { Cells, CellKind, Page, Line };

// The key just read: the key loop keeps it before it runs the key's command.
Key searchKey(const ProgramState& st) {
    // F7's code is reached as F1's code plus 6 within each shifted group. Any other scan code
    // counts as plain F7, so the result has meaning only for a key of this family.
    switch (st.screen.lastScan) {
    case scan::SHIFT_F1 + 6:
        return Key::CellKind;
    case scan::CTRL_F1 + 6:
        return Key::Page;
    case scan::ALT_F1 + 6:
        return Key::Line;
    default:
        return Key::Cells;
    }
}

const char* nameOf(Key key) {
    switch (key) {
    case Key::CellKind:
        return "Shift+F7";
    case Key::Page:
        return "Ctrl+F7";
    case Key::Line:
        return "Alt+F7";
    case Key::Cells:
        break;
    }
    return "F7";
}

Asked ask(ProgramState& st, Key key) {
    switch (key) {
    case Key::Cells:
        return askTextSample(st, true);
    case Key::Line:
        return askTextSample(st, false);
    case Key::CellKind:
        return askCellKind(st);
    case Key::Page:
        return askPage(st);
    }
    return Asked::Cancelled;
}

} // namespace

KeyFlow startSearchKey(ProgramState& st) {
    const Key key = searchKey(st);
    // The questions and the answer line know the command by its name.
    screen::nameCommandKey(st, nameOf(key));
    st.search.state = SearchProgress::Idle;
    switch (ask(st, key)) {
    case Asked::Search:
        // The key name stays set on this path, since the command is still to run; the other two
        // results clear it.
        editor::returnToSavedColumn(st);
        return KeyFlow::Hand;
    case Asked::NoSample:
        // Nothing to search for: the key loop goes on from its entry's redraw.
        screen::clearKeyName(st);
        return KeyFlow::Reenter;
    case Asked::Cancelled:
        break;
    }
    screen::clearKeyName(st);
    screen::cancelCommand(st);
    editor::returnToSavedColumn(st);
    return KeyFlow::Return;
}

void runSearch(ProgramState& st) {
    switch (st.screen.turn.command) {
    case CommandId::SearchCells:
        searchCellsForText(st);
        break;
    case CommandId::SearchCellKind:
        searchCellsOfKind(st);
        break;
    case CommandId::ShowPage:
        showPage(st);
        break;
    case CommandId::SearchLine:
        searchLine(st);
        break;
    // A turn with any other command passes through without effect.
    default:
        break;
    }
}

void resetForTurn(ProgramState& st) { st.search.state = SearchProgress::Idle; }

} // namespace search
