// The result options and what the display keeps of the last calculation.
#pragma once

#include "extended.h"

#include <array>
#include <cstdint>

namespace result {

constexpr int FORMULA_COPY_LENGTH = 73;
constexpr int RESULT_TEXT_LENGTH = 73;
constexpr int EXPONENTIAL_LENGTH = 23;
constexpr int MAX_DIGITS = 15;

enum class ResultForm { Decimal, Exponential };
enum class DigitMode { AfterPoint, Significant };

struct ResultState {
    ResultForm resultForm = ResultForm::Decimal;
    DigitMode digitMode = DigitMode::AfterPoint;
    int digitCount = 15;     // 0..15 after the point, 1..15 significant
    bool digitGroups = true; // blanks between groups of three digits
    std::array<std::uint8_t, FORMULA_COPY_LENGTH> formulaCopy{};    // first 73 positions at ENTER
    std::array<std::uint8_t, FORMULA_COPY_LENGTH> resultCellCopy{}; // copy for writeResultToCell
    int formulaLength = 0;    // column of the window's last non-blank character at ENTER
    Extended resultValue = 0; // value of the last complete calculation
};

} // namespace result
