/*
 * Builds the table of fraction sums on the first call and publishes its address, so that
 * prefixFraction later reads it without calling fill.
 */
#include "eval/fraction_digits.h"

namespace eval::prefix {
namespace {

Sums filled() {
    Sums t{};
    std::size_t at = 0;
    for (int count = 1; count <= PREFIX_DIGITS; ++count) {
        const auto scale = static_cast<Extended>(POWERS[static_cast<std::size_t>(count)]);
        for (int v = 0; v < POWERS[static_cast<std::size_t>(count)]; ++v) {
            // Each length's sums are the shorter ones' with one step more.
            const Extended before = count == 1
                                        ? 0
                                        : t[static_cast<std::size_t>(
                                              FIRST[static_cast<std::size_t>(count - 1)] + v / 10)];
            // Slots fill in FIRST's order: "25" (count 2, v 25) goes to 10 + 25 = 35, from t[2] =
            // 0.2 as (5 + 100 x 0.2) / 100 = 0.25.
            t[at++] = addFractionDigit(before, scale, v % 10);
        }
    }
    return t;
}

} // namespace

const Sums* sums = nullptr;

const Sums& fill() {
    static const Sums t = filled();
    sums = &t;
    return t;
}

} // namespace eval::prefix
