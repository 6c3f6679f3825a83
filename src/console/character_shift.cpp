#include "console/character_shift.h"

#include <algorithm>

namespace console {

CharacterShift findCharacterShift(const ScreenRow& shown, const ScreenRow& want, ScreenCell made) {
    constexpr int N = SCREEN_COLUMNS;
    // before[i]: cells 0..i-1 that match where they are; madeBefore likewise for a made cell.
    int before[N + 1] = {};
    int madeBefore[N + 1] = {};
    for (int j = 0; j < N; ++j) {
        before[j + 1] = before[j] + (shown[j] == want[j]);
        madeBefore[j + 1] = madeBefore[j] + (want[j] == made);
    }
    CharacterShift best;
    for (int k = 1; k <= MAX_CHARACTER_SHIFT; ++k) {
        // moved[i]: cells i..N-1 of `want` matched by the shown cells moved by k, right for
        // an insert (the cell from j - k), left for a delete (from j + k).
        int right[N + 1] = {};
        int left[N + 1] = {};
        for (int j = N - 1; j >= 0; --j) {
            right[j] = right[j + 1] + (j >= k && shown[j - k] == want[j]);
            left[j] = left[j + 1] + (j + k < N && shown[j + k] == want[j]);
        }
        for (int p = 0; p + k < N; ++p) {
            int insert = before[p] + madeBefore[p + k] - madeBefore[p] + right[p + k];
            int remove = before[p] + left[p] + madeBefore[N] - madeBefore[N - k];
            for (auto [matched, by] : {std::pair{insert, k}, std::pair{remove, -k}}) {
                int gain = matched - before[N];
                if (gain > best.gain) best = CharacterShift{p + 1, by, gain};
            }
        }
    }
    return best;
}

void applyCharacterShift(ScreenRow& row, const CharacterShift& shift, ScreenCell made) {
    auto at = row.begin() + (shift.column - 1);
    if (shift.by > 0) {
        std::move_backward(at, row.end() - shift.by, row.end());
        std::fill(at, at + shift.by, made);
    } else {
        std::move(at - shift.by, row.end(), at);
        std::fill(row.end() + shift.by, row.end(), made);
    }
}

} // namespace console
