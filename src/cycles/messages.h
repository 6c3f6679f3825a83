// Texts of the calculation cycles: their questions (line 23, then line 24, where the
// answer follows), the step prompts and the lines a step leaves. A "%name" with its field
// width is where a value goes (screen::fillText): %cells the cells from the first one shown
// to cell 500, %last the last text position or the last target cell, %cell a target cell.
#pragma once

#include "screen/fault.h"

namespace cycles::text {

using screen::Message;

// Shift+F9, before its count: ENTER the typed data, SPACEBAR formulas with their results.
inline constexpr Message TYPED_CHOICE{
    "to copy in turn data or only formulas press ENTER, but if you want",
    "to copy to cells formulas toghether with results, press key SPACEBAR."};

// The count questions.
inline constexpr Message COUNT_DATA{
    "", "type number of cells to copy formulas or data (1-%3cells) and- ENTER: "};
inline constexpr Message COUNT_WITH_RESULTS{
    "", "type number of cells to copy formulas with results (1-%3cells) and- ENTER: "};
inline constexpr Message COUNT_RESULTS{
    "", "type the number of cells to copy in turn results (1-%3cells) and- ENTER: "};
inline constexpr Message COUNT_AUTOMATIC{
    "", "type number of cells to copy results automatically (1-%3cells) and- ENTER: "};

// The position questions: F9, Ctrl+F9 and Alt+F9 (an empty answer: only the assignment
// writes), and Shift+F9.
inline constexpr Message POSITION_OR_ASSIGNMENT{
    "if only assignment operator must be done, press ENTER, or type 1-st position",
    "of copies (1-%2last) or column number (0|,1|,..), then press ENTER: "};
inline constexpr Message POSITION{
    "type number from 1 up to%3last -1-st position of copy (its end - delimiter | ",
    "or end of cell), or type column number (0|,1|,2|..), then - ENTER: "};

// The step prompts: the first step of Ctrl+F9, and every step of the others.
inline constexpr Message AUTOMATIC_FIRST{
    "type formula and press ENTER: results will be written in cells from %3cell to %3last",
    "the value of i in array m[i+const,..] will change from %3cell to %3last; any key-stop"};
inline constexpr const char* AUTOMATIC_ASSIGNMENT_FIRST =
    "type formula and - ENTER, results will be written in these cells: m[  ]:=...,";
inline constexpr const char* AUTOMATIC_STOP_HINT =
    "one can cancel repetition of account using F9, and during autom.process-any key";
inline constexpr Message REPRODUCING{
    "type a formula and - ENTER: the result will be typed in cell number %3cell",
    "the value of i in array m[i+const,...] is equal to %3cell; to stop writing - F9."};
inline constexpr const char* REPRODUCING_ASSIGNMENT =
    "type formula and - ENTER, results will be typed in the cell: m[  ]:=...,";
inline constexpr Message DATA{
    "type number or formula and - ENTER: they will be written in cell number %3cell",
    "repetion of data copying into cells can be cancelled by pressing F9."};
// F9 and Shift+F9 with formulas and results: line 23 as for Alt+F9.
inline constexpr const char* OTHER_SECOND =
    "the value of i in array m[i+const,...] is equal to %3cell; to stop typing - F9.";

// Alt+F9 after a step: the formula is back in the line for the next cell.
inline constexpr Message REPRODUCING_NEXT{
    "press ENTER and the result will be written in cell number %3cell; canceling - F9",
    "formula may be changed and terms m[i+const,..] may be introduced, where i=%3cell"};
inline constexpr const char* REPRODUCING_NEXT_ASSIGNMENT =
    "press ENTER and the result will be in operator (m[ ]:=...) cell, canceling - F9";

} // namespace cycles::text
