#include "console/character_shift.h"

#include <algorithm>
#include <cstdint>

namespace console {

CharacterShift findCharacterShift(const ScreenRow& shown, const ScreenRow& want, ScreenCell made) {
    constexpr int N = SCREEN_COLUMNS;
    // A cell as one number, as the search compares thousands of pairs.
    auto packed = [](const ScreenCell& c) {
        return static_cast<std::uint32_t>(c.ch) | static_cast<std::uint32_t>(c.fg) << 8 |
               static_cast<std::uint32_t>(c.bg) << 16;
    };
    std::uint32_t a[N], w[N];
    for (int j = 0; j < N; ++j) {
        a[j] = packed(shown[j]);
        w[j] = packed(want[j]);
    }
    // before[i]: cells 0..i-1 that match where they are; madeBefore likewise for a made cell.
    int before[N + 1] = {};
    int madeBefore[N + 1] = {};
    for (int j = 0; j < N; ++j) {
        before[j + 1] = before[j] + (a[j] == w[j]);
        madeBefore[j + 1] = madeBefore[j] + (w[j] == packed(made));
    }
    CharacterShift best;
    for (int k = 1; k <= MAX_CHARACTER_SHIFT; ++k) {
        // moved[i]: cells i..N-1 of `want` matched by the shown cells moved by k, right for
        // an insert (the cell from j - k), left for a delete (from j + k).
        int right[N + 1] = {};
        int left[N + 1] = {};
        for (int j = N - 1; j >= 0; --j) {
            right[j] = right[j + 1] + (j >= k && a[j - k] == w[j]);
            left[j] = left[j + 1] + (j + k < N && a[j + k] == w[j]);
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
