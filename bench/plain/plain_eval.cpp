// The least any evaluator does, as a yardstick for quorbel's non-interactive mode in
// bench/compare.sh: formulas one a line on standard input, each read by a plain
// recursive-descent parser in long double and its value printed on a line of its own in
// the form of `quorbel --exponential` (15 digits, a four-digit exponent). No caching and
// no cleverness, but no needless work either: one buffer for the lines, strtold for the
// numbers, the C library for the functions, and one printf a line.
//
//   formula := term { ('+' | '-') term }
//   term    := unary { ('*' | '/') unary }
//   unary   := '-' unary | power
//   power   := primary [ '^' unary ]          (to the right: 2^3^2 is 2^9)
//   primary := number | '(' formula ')' | name '(' formula ')'
//
// A line it cannot read, or whose value is not finite, prints "error".
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int MANTISSA_DECIMALS = 14; // after the point: 15 significant digits, as quorbel

// A function a formula may name, and the long double routine that computes it.
struct Function {
    const char* name;                  // as written, before its bracket
    long double (*apply)(long double); // the C library's routine
};

constexpr Function FUNCTIONS[] = {
    {"sin", sinl}, {"cos", cosl}, {"tan", tanl}, {"ln", logl}, {"exp", expl}, {"sqrt", sqrtl},
};

// The place a formula is read at, and whether it has read well so far.
struct Reader {
    const char* at; // the next character to read
    bool ok;        // false from the first thing that cannot be read
};

long double formula(Reader& r);

void skip_blanks(Reader& r) {
    while (*r.at == ' ' || *r.at == '\t')
        ++r.at;
}

bool take(Reader& r, char c) {
    skip_blanks(r);
    if (*r.at != c) return false;
    ++r.at;
    return true;
}

long double fail(Reader& r) {
    r.ok = false;
    return 0.0L;
}

long double bracket(Reader& r) {
    long double v = formula(r);
    if (!take(r, ')')) return fail(r);
    return v;
}

long double function_call(Reader& r) {
    const char* start = r.at;
    while (std::isalpha(static_cast<unsigned char>(*r.at)))
        ++r.at;
    auto length = static_cast<std::size_t>(r.at - start);
    for (const Function& f : FUNCTIONS) {
        if (std::strlen(f.name) == length && std::strncmp(f.name, start, length) == 0) {
            if (!take(r, '(')) return fail(r);
            return f.apply(bracket(r));
        }
    }
    return fail(r);
}

long double primary(Reader& r) {
    skip_blanks(r);
    char c = *r.at;
    if (c == '(') {
        ++r.at;
        return bracket(r);
    }
    if (std::isalpha(static_cast<unsigned char>(c))) return function_call(r);
    // Only a digit or a point starts a number: strtold alone would also read "inf", hex
    // and a sign.
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return fail(r);
    char* end = nullptr;
    long double v = std::strtold(r.at, &end);
    if (end == r.at) return fail(r);
    r.at = end;
    return v;
}

long double unary(Reader& r);

long double power(Reader& r) {
    long double base = primary(r);
    if (!take(r, '^')) return base;
    return powl(base, unary(r));
}

long double unary(Reader& r) {
    if (take(r, '-')) return -unary(r);
    return power(r);
}

long double term(Reader& r) {
    long double v = unary(r);
    while (r.ok) {
        if (take(r, '*')) {
            v *= unary(r);
        } else if (take(r, '/')) {
            v /= unary(r);
        } else {
            break;
        }
    }
    return v;
}

long double formula(Reader& r) {
    long double v = term(r);
    while (r.ok) {
        if (take(r, '+')) {
            v += term(r);
        } else if (take(r, '-')) {
            v -= term(r);
        } else {
            break;
        }
    }
    return v;
}

// v as quorbel's exponential form writes it: "-1.23456789012346E-0007". printf gives the
// digits; its exponent has two digits at least, quorbel's four.
void print_value(long double v) {
    char text[64];
    // + 0 turns -0 into 0, which quorbel writes without a sign.
    int n = std::snprintf(text, sizeof text, "%.*LE", MANTISSA_DECIMALS, v + 0.0L);
    char* e = static_cast<char*>(std::memchr(text, 'E', static_cast<std::size_t>(n)));
    *e = '\0';
    std::printf("%sE%c%04ld\n", text, e[1], std::strtol(e + 2, nullptr, 10));
}

} // namespace

int main() {
    char* line = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&line, &capacity, stdin)) >= 0) {
        if (length > 0 && line[length - 1] == '\n') line[--length] = '\0';
        if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
        Reader r{line, true};
        long double v = formula(r);
        skip_blanks(r);
        if (r.ok && *r.at == '\0' && std::isfinite(v)) {
            print_value(v);
        } else {
            std::fputs("error\n", stdout);
        }
    }
    std::free(line);
    return 0;
}
