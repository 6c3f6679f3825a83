#include "control/batch.h"

#include "cells/memory_screen.h"
#include "console/cp866.h"
#include "console/headless.h"
#include "control/batch_input.h"
#include "control/main_loop.h"
#include "control/messages.h"
#include "eval/evaluator.h"
#include "eval/messages.h"
#include "files/active_file.h"
#include "files/data_directory.h"
#include "files/settings.h"
#include "files/start_values.h"
#include "line/scan.h"
#include "result/format.h"
#include "result/format_dialogue.h"
#include "screen/screen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace control {
namespace {

// Output collects in `pending` and goes out when the input has nothing more waiting (a
// program that feeds formulas one at a time through a pipe gets each result in time), when
// a chunk is full, and at the end: input that is there already costs no write per result.
struct Output {
    int fd = -1;
    std::string pending;
    int error = 0; // errno of the first failed write; nothing is written after it
};

constexpr std::size_t OUTPUT_CHUNK = 65536;

void flush(Output& o) {
    std::size_t done = 0;
    while (o.error == 0 && done < o.pending.size()) {
        ssize_t n = write(o.fd, o.pending.data() + done, o.pending.size() - done);
        if (n >= 0)
            done += static_cast<std::size_t>(n);
        else if (errno != EINTR)
            o.error = errno;
    }
    o.pending.clear();
}

struct Batch {
    const BatchOptions& options;
    console::HeadlessConsole con;
    ProgramState st;
    Output out;
    Output err;
    int status = 0;
    // The working line holds end marks from here on: the next formula clears only below.
    int lineClearFrom = line::END_SLOT + 1;
};

void print(Batch& b, std::string_view line) {
    b.out.pending += line;
    b.out.pending += '\n';
    if (b.out.pending.size() >= OUTPUT_CHUNK) flush(b.out);
}

// "quorbel: line L: position P: text" on standard error; line 0 is a formula of the
// command line, position 0 names none. Said at once, as standard error is.
void refuse(Batch& b, long long line, int position, const std::string& text) {
    std::string message = "quorbel: ";
    if (line > 0) message += "line " + std::to_string(line) + ": ";
    if (position > 0) message += "position " + std::to_string(position) + ": ";
    b.err.pending += message + text + '\n';
    flush(b.out); // in order, when both streams go to one place
    flush(b.err);
    b.status = 1;
}

std::string trim(std::string s) {
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A line of a message as it is printed: without the blanks around it, in UTF-8.
std::string messageText(std::string_view cp866) {
    return console::cp866ToUtf8(trim(std::string(cp866)));
}

// The formula copy as line 22 shows it above a message.
std::string formulaText(const ProgramState& st) {
    std::string s;
    for (std::uint8_t c : st.result.formulaCopy)
        s.push_back(c == line::END_MARK ? ' ' : static_cast<char>(c));
    return messageText(s);
}

void printFault(Batch& b, long long line) {
    const screen::Fault& fault = b.st.screen.fault;
    std::string first = messageText(screen::firstText(fault));
    std::string second = messageText(screen::secondText(fault));
    if (fault.kind() == screen::FaultKind::FormulaUntilExit) {
        // A value without a text form: the screen would wait for Alt+X under the formula,
        // and its lines are printed as they stand there.
        print(b, formulaText(b.st));
        print(b, first);
        print(b, second);
        return;
    }
    refuse(b, line, fault.position, first + (second.empty() ? "" : " ") + second);
}

// The result text in the first page of the line, without the blanks around it. The
// exponential form is the result form itself there (see runBatch).
void printResult(Batch& b) {
    const std::uint8_t* t = b.st.line.text.data();
    int first = 1;
    int end = 1;
    while (end <= result::RESULT_TEXT_LENGTH && t[end] != 0)
        ++end;
    if (end > first && t[first] == ' ') ++first;
    while (end > first && t[end - 1] == ' ')
        --end;
    print(b, std::string_view(reinterpret_cast<const char*>(t + first),
                              static_cast<std::size_t>(end - first)));
}

std::string tooLongText() {
    return screen::fillText(text::BATCH_TOO_LONG, {{"limit", line::LINE_LENGTH}});
}

std::string faultText(const FormulaText& f) {
    switch (f.fault) {
    case FormulaFault::TooLong:
        return tooLongText();
    case FormulaFault::NotUtf8:
        return text::BATCH_NOT_UTF8;
    case FormulaFault::NoCp866:
        return text::BATCH_NO_CP866;
    case FormulaFault::Control: {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", f.control);
        return screen::fillText(text::BATCH_CONTROL, {{"code", std::string_view(code)}});
    }
    case FormulaFault::None:
        break;
    }
    return {};
}

// Blanks and whole comments alone, as the evaluator steps over them: a line with nothing to
// work out gets no answer and is no error, as in other line calculators. A comment left
// open is a fault, and the evaluator names it.
bool nothingToEvaluate(const line::LineText& t) {
    line::ScanCursor s;
    s.position = 1;
    line::skipBlanksForward(t, s);
    if (line::skipCommentsForward(t, s)) return false;
    return t.text[static_cast<std::size_t>(s.position)] == line::END_MARK;
}

void evaluateOne(Batch& b, const std::string& utf8, long long line) {
    // Most formulas are printable ASCII, their own working-line text: no copy is made.
    FormulaText formula;
    std::string_view cp866 = utf8;
    if (!isPlainFormula(utf8)) {
        formula = toFormula(utf8);
        if (formula.fault != FormulaFault::None) {
            // The length is the line's, not a character's: it names no position.
            int position = formula.fault == FormulaFault::TooLong ? 0 : formula.position;
            refuse(b, line, position, faultText(formula));
            return;
        }
        cp866 = formula.cp866;
    }
    ProgramState& st = b.st;
    loadFormula(st, cp866, b.lineClearFrom);
    b.lineClearFrom = line::END_SLOT + 1; // unknown until a trusted reduction says
    if (nothingToEvaluate(st.line)) return;
    eval::trustLoadedLine(st);
    // Nothing here waits for a key: faults and the auth lines are printed from their texts.
    Evaluation outcome = computeFormula(st);
    // Beyond the reduction's reach only the result text, in the first page, was written.
    if (int reach = eval::clearFromAfterReduction(st);
        reach > 0 && outcome != Evaluation::Handed && outcome != Evaluation::Exit)
        b.lineClearFrom = std::max(reach, line::PAGE_LENGTH + 1);
    // The target is known from the first pass on, whatever the rest of the formula did:
    // no correction would make it a formula that -e can carry out.
    if (st.eval.assignmentPending) {
        eval::dropPendingAssignment(st);
        refuse(b, line, st.eval.assignmentPosition, text::BATCH_ASSIGNMENT);
        return;
    }
    switch (outcome) {
    case Evaluation::Complete:
        printResult(b);
        break;
    case Evaluation::Error:
        printFault(b, line);
        break;
    case Evaluation::Message:
        for (const char* about : {eval::text::ABOUT_1, eval::text::ABOUT_2, eval::text::ABOUT_3})
            print(b, messageText(about));
        break;
    case Evaluation::Handed:
    case Evaluation::Exit:
        refuse(b, line, 0, text::BATCH_INTERACTIVE);
        break;
    }
}

void evaluateInput(Batch& b, LineReader& reader) {
    std::string line;
    for (;;) {
        LineRead got = readLine(reader, line);
        if (got == LineRead::End) break;
        if (got == LineRead::TooLong)
            refuse(b, reader.lineNumber, 0, tooLongText());
        else
            evaluateOne(b, line, reader.lineNumber);
        if (b.out.error != 0) return;
    }
    if (reader.error != 0) {
        refuse(b, 0, 0, text::BATCH_CANNOT_READ + std::string(std::strerror(reader.error)));
        reader.error = 0; // said once, however many "-" follow
    }
}

} // namespace

int runBatch(const BatchOptions& options, int inFd, int outFd, int errFd) {
    Batch b{options, {}, {}, {outFd, {}, 0}, {errFd, {}, 0}, 0};
    // Closed descriptors are found before any file is opened, which would take their number.
    if (fcntl(outFd, F_GETFL) == -1) b.out.error = errno;
    LineReader reader;
    reader.fd = inFd;
    reader.beforeWait = [&b] { flush(b.out); };
    if (fcntl(inFd, F_GETFL) == -1) {
        reader.error = errno;
        reader.ended = true;
    }

    ProgramState& st = b.st;
    st.console = &b.con;
    files::useDataDirectory(st, options.dataDirectory);
    initialiseState(st);
    st.control.presentation = Presentation::PrintOnly;
    st.control.writesCells = false;
    files::readSettings(st);
    // Plain texts are the ungrouped form itself, without the zeros that fill a last group.
    if (options.plain) result::setDigitGroups(st, false);
    // The exponential text is then the result text the line holds: worked out once, and
    // no decimal text beside it that is never printed.
    if (options.exponential)
        result::setResultFormat(st, result::ResultForm::Exponential, st.result.digitMode,
                                st.result.digitCount);
    cells::initialiseCells(st);
    if (!options.dataDirectory.empty()) {
        files::settleStartValues(st);
        std::string error;
        int file = options.fileNumber != 0 ? options.fileNumber : st.files.activeFile;
        if (!files::readCellsOnly(st, file, error)) {
            refuse(b, 0, 0, error);
            return b.status;
        }
    }

    for (const std::string& f : options.formulas) {
        if (b.out.error != 0) break;
        if (f == "-")
            evaluateInput(b, reader);
        else
            evaluateOne(b, f, 0);
    }
    flush(b.out);
    if (b.out.error != 0)
        refuse(b, 0, 0, text::BATCH_CANNOT_WRITE + std::string(std::strerror(b.out.error)));
    return b.status;
}

} // namespace control
