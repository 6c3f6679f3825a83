// Alt+F2, inside the key loop: the save option of the active file (the file rewritten in
// it at once), the save option and pipes of the files Shift+F2 writes first, and the
// autosave interval.
#include "cells/cell_store.h"
#include "console/keys.h"
#include "editor/turns.h"
#include "files/autosave.h"
#include "files/file_command_support.h"
#include "files/file_commands.h"
#include "files/save.h"
#include "prompt/answer_line.h"
#include "prompt/checks.h"
#include "screen/screen.h"
#include "screen/turn.h"

namespace files {
namespace {

namespace code = console::code;

enum class Choice { ActiveFile, NewFiles, Autosave, End };

Choice askChoice(ProgramState& st) {
    screen::showMessage(st, text::OPTIONS_1.text, text::OPTIONS_2.text);
    for (;;) {
        screen::waitCommandKey(st);
        const std::uint8_t c = st.screen.lastCode;
        if (c == code::ENTER) return Choice::ActiveFile;
        if (c == code::SPACE) return Choice::NewFiles;
        if (c == code::ESC) return Choice::End;
        if (c == 0 && st.screen.lastScan == console::scan::ALT_S) return Choice::Autosave;
    }
}

int validOption(int option) {
    return option >= OPTION_MARKS && option <= OPTION_BLANK ? option : OPTION_MARKS;
}

// The values the dialogue starts from, each made one that it offers.
void settleValues(ProgramState& st) {
    FilesState& f = st.files;
    const int minutes = f.autosaveInterval;
    if (minutes != AUTOSAVE_OFF && (minutes < 1 || minutes > AUTOSAVE_MOST_MINUTES))
        f.autosaveInterval = AUTOSAVE_MINUTES;
    f.autosaveOn = f.autosaveInterval != AUTOSAVE_OFF;
    f.saveOption = validOption(f.saveOption);
    f.newFileSaveOption = validOption(f.newFileSaveOption);
}

// A save option asked by its current value: the digit typed, 0 for "keep it", or -1 when
// ESC ended the command. A lone 0 keeps the option too: there is no option 0.
int askSaveOption(ProgramState& st, int current, bool activeFile) {
    static constexpr const text::Message* ACTIVE[] = {
        &text::ACTIVE_OPTION_1, &text::ACTIVE_OPTION_2, &text::ACTIVE_OPTION_3};
    static constexpr const text::Message* NEW[] = {&text::NEW_OPTION_1, &text::NEW_OPTION_2,
                                                   &text::NEW_OPTION_3};
    static constexpr const text::Message* CHOICE[] = {
        &text::OPTION_CHOICE_1, &text::OPTION_CHOICE_2, &text::OPTION_CHOICE_3};
    const int i = current - 1;
    const text::Message& first = activeFile ? *ACTIVE[i] : *NEW[i];
    if (prompt::ask(st, CHOICE[i]->text, first.text) != prompt::AnswerKey::Enter) return -1;
    prompt::CheckOutcome checked = prompt::settleOption(
        st, activeFile ? prompt::OptionMode::SaveOption : prompt::OptionMode::NewFileSaveOption);
    if (checked.verdict == prompt::Verdict::Refused) return -1;
    return checked.verdict == prompt::Verdict::Number ? checked.value : 0;
}

// True when the active file was rewritten in the option typed.
bool activeFileOption(ProgramState& st) {
    FilesState& f = st.files;
    const int option = askSaveOption(st, f.saveOption, true);
    if (option <= 0) return false;
    // No file is written over that is not a data file.
    TargetFile current = readTargetFile(st, f.activeFile);
    if (current.status == ReadStatus::Failed || !isDataFileOrReport(st, f.activeFile, current))
        return false;
    f.pipesKept = true;
    return saveActiveFileAs(st, option) == SaveOutcome::Saved;
}

void newFileOptions(ProgramState& st) {
    FilesState& f = st.files;
    const int option = askSaveOption(st, f.newFileSaveOption, false);
    if (option < 0) return;
    if (option > 0) f.newFileSaveOption = option;
    const bool kept = f.newFilePipesKept;
    int key =
        askFileQuestion(st, kept ? text::NEW_PIPES_KEPT_1 : text::NEW_PIPES_DELETED_1,
                        kept ? text::NEW_PIPES_KEPT_2 : text::NEW_PIPES_DELETED_2, ENTER_SPACE_ESC);
    if (key == code::SPACE) f.newFilePipesKept = !kept;
}

// A number of minutes after the question; an empty answer (or 0) keeps the interval.
void askMinutes(ProgramState& st, const text::Message& first, const text::Message& second) {
    FilesState& f = st.files;
    const std::string question = text::fillFields(second, {{"most", AUTOSAVE_MOST_MINUTES}});
    const std::string line23 =
        text::fillFields(first, {{"minutes", f.autosaveInterval}, {"most", AUTOSAVE_MOST_MINUTES}});
    if (prompt::ask(st, question, line23) != prompt::AnswerKey::Enter) return;
    prompt::CheckOutcome checked = prompt::settleOption(st, prompt::OptionMode::Minutes);
    if (checked.verdict == prompt::Verdict::Refused) return;
    const bool typed = checked.verdict == prompt::Verdict::Number && checked.value > 0;
    setAutosaveInterval(st, typed ? checked.value : f.autosaveInterval);
}

void autosaveOptions(ProgramState& st) {
    if (st.files.autosaveOn) {
        int key = askFileQuestion(st, text::AUTOSAVE_ON_1, text::AUTOSAVE_ON_2, ENTER_SPACE_ESC);
        if (key == code::SPACE) setAutosaveInterval(st, AUTOSAVE_OFF);
        if (key == code::ENTER) askMinutes(st, text::AUTOSAVE_EVERY_1, text::AUTOSAVE_EVERY_2);
        return;
    }
    int key = askFileQuestion(st, text::AUTOSAVE_OFF_1, text::AUTOSAVE_OFF_2, ENTER_SPACE_ESC);
    if (key == code::SPACE) askMinutes(st, text::AUTOSAVE_MINUTES_1, text::AUTOSAVE_MINUTES_2);
}

} // namespace

KeyFlow fileOptionsKey(ProgramState& st) {
    const int column = st.editor.cursorColumn;
    settleValues(st);
    bool rewritten = false;
    switch (askChoice(st)) {
    case Choice::ActiveFile:
        rewritten = activeFileOption(st);
        break;
    case Choice::NewFiles:
        newFileOptions(st);
        break;
    case Choice::Autosave:
        autosaveOptions(st);
        break;
    case Choice::End:
        break;
    }
    st.files.pipesKept = true;
    screen::setCommandWaiting(st, false);
    screen::drawHintLine(st);
    if (rewritten) {
        screen::clearSecondMessageLine(st);
        screen::clearFirstMessageLine(st);
        console::writeText(screenOf(st),
                           text::fillFields(text::REWRITTEN, {{"file", st.files.activeFile},
                                                              {"option", st.files.saveOption}}));
    } else {
        screen::showInputHint(st);
    }
    prompt::emptyAnswer(st);
    screen::setCommandKeyFlag(st, false);
    // A cancel inside the dialogue is its own: the next ENTER still calculates.
    screen::forgetCancel(st);
    // The ENTER or ESC that answered is no key of the editor's any more.
    screen::rememberKey(st, console::charKey(code::SPACE));
    screen::cursorToWorkingRow(st, column);
    return KeyFlow::Continue;
}

} // namespace files
