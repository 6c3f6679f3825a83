// ProgramState: the one record of everything the program knows. Each subsystem owns a
// plain sub-struct of it (declared in that subsystem's *_state.h) and its free functions
// take the whole record first, so any operation can see what it needs and every effect
// is a field that the caller can test afterwards. Only the console is a resource, held by
// pointer: the real terminal while running, a headless one in tests and scripts.
#pragma once

#include "cells/cell_state.h"
#include "cells/commands/runner_state.h"
#include "console/console.h"
#include "control/control_state.h"
#include "cycles/cycle_state.h"
#include "editor/editor_state.h"
#include "eval/eval_state.h"
#include "files/files_state.h"
#include "help/help_state.h"
#include "line/line_state.h"
#include "options/options_state.h"
#include "prompt/prompt_state.h"
#include "result/result_state.h"
#include "screen/screen_state.h"
#include "search/search_state.h"

struct ProgramState {
    console::Console* console = nullptr; // screen, keys, tone, clock
    control::ControlState control;       // main loop and message protocol
    line::LineText line;                 // the working line's text: edited by the editor,
                                         // rewritten by the evaluator and the results
    editor::EditorState editor;          // window, cursor, selection and key loop
    eval::EvalState eval;                // evaluator work area
    result::ResultState result;          // result options and last result
    cells::CellState cells;              // cell store and memory screen
    cells::commands::RunnerState runner; // the cell command being carried out
    options::OptionsState options;       // user options
    files::FilesState files;             // data directory and active file
    cycles::CycleState cycles;           // F9-family cycles
    help::HelpState help;                // help pages
    search::SearchState search;          // search commands
    prompt::PromptState prompt;          // answer line
    screen::ScreenState screen;          // message protocol: the last key, the error page
};

inline console::Screen& screenOf(ProgramState& st) { return st.console->screen(); }
