// The answer line on which commands read numbers and texts.
#pragma once

#include <string>

namespace prompt {

constexpr int ANSWER_LENGTH = 78;

struct PromptState {
    std::string answer;  // typed answer, at most ANSWER_LENGTH characters
    int promptState = 1; // set to 1 at every main-loop turn
};

} // namespace prompt
