#include "eval/fraction_digits.h"

#include <array>
#include <cstddef>

namespace eval {
namespace {

constexpr std::array<int, PREFIX_DIGITS + 2> POWERS = [] {
    std::array<int, PREFIX_DIGITS + 2> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// The sums for every prefix of 1..PREFIX_DIGITS digits, one after another by length;
// each length's sums are the shorter ones' with one step more. Filled at run time by the
// steps themselves, so that every entry is the value those steps give.
struct PrefixTable {
    std::array<int, PREFIX_DIGITS + 1> first{}; // where the sums of each length begin
    std::array<Extended, (POWERS[PREFIX_DIGITS + 1] - 10) / 9> sums{};
    PrefixTable() {
        int at = 0;
        for (int count = 1; count <= PREFIX_DIGITS; ++count) {
            first[static_cast<std::size_t>(count)] = at;
            const auto scale = static_cast<Extended>(POWERS[static_cast<std::size_t>(count)]);
            for (int v = 0; v < POWERS[static_cast<std::size_t>(count)]; ++v) {
                const Extended before =
                    count == 1 ? 0
                               : sums[static_cast<std::size_t>(
                                     first[static_cast<std::size_t>(count - 1)] + v / 10)];
                sums[static_cast<std::size_t>(at++)] = addFractionDigit(before, scale, v % 10);
            }
        }
    }
};

const PrefixTable& table() {
    static const PrefixTable t;
    return t;
}

} // namespace

Extended prefixFraction(int count, int digits) {
    const PrefixTable& t = table();
    return t.sums[static_cast<std::size_t>(t.first[static_cast<std::size_t>(count)] + digits)];
}

Extended prefixScale(int count) {
    return static_cast<Extended>(POWERS[static_cast<std::size_t>(count + 1)]);
}

} // namespace eval
