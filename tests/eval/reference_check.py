"""Formulas with their values computed independently by mpmath at 50 digits.

The generator writes formulas in the program's own written form (digit groups, pi,
exponents, comments, functions, brackets) and computes each value the way the program
defines it: ^ before * and / before + and -, left to right, and every bracket's value
rounded to 15 significant digits when it is written back into the line. Formulas whose
result would depend on the last bits of extended precision (a value close to a
15-digit rounding tie, a cancelling sum, an ill-conditioned function argument) are
discarded and drawn again, so a mismatch always means a wrong result.

  reference_check.py generate DIR   writes DIR/{rad,deg}.formulas and .expected
  reference_check.py compare DIR    compares DIR/{rad,deg}.out with the expectations
"""

import random
import sys

import mpmath
from mpmath import mp, mpf

mp.dps = 50

TIE_MARGIN = mpf("0.02")   # units of the 15th digit kept away from a rounding tie
CANCELLATION = mpf("0.01")  # a sum must keep this share of its largest term
MAX_CONDITION = 10         # |x f'(x) / f(x)| of a function at its argument
TOLERANCE_UNITS = 2        # allowed difference in units of the 15th digit


class Rejected(Exception):
    """The drawn formula is too sensitive to compare digit for digit."""


def units_of_15th_digit(x):
    """x / 10^(e-14) with e the decimal exponent of x: a number in [1e14, 1e15)."""
    e = int(mpmath.floor(mpmath.log10(abs(x))))
    scaled = abs(x) / mpf(10) ** (e - 14)
    if scaled >= mpf(10) ** 15:
        e += 1
        scaled /= 10
    if scaled < mpf(10) ** 14:
        e -= 1
        scaled *= 10
    return scaled, e


def round15(x):
    """The value of the 23-character text the program writes back for x."""
    if x == 0:
        return mpf(0)
    scaled, e = units_of_15th_digit(x)
    frac = scaled - mpmath.floor(scaled)
    if abs(frac - mpf("0.5")) < TIE_MARGIN:
        raise Rejected("close to a rounding tie")
    r = mpmath.floor(scaled + mpf("0.5"))
    return mpmath.sign(x) * r * mpf(10) ** (e - 14)


def condition(f, x):
    fx = f(x)
    if fx == 0:
        return mpf("inf")
    return abs(x * mpmath.diff(f, x) / fx)


DEG = mpmath.pi / 180

FUNCTIONS = {
    # name: (function in radians, function in degrees, argument range check)
    "exp": (mpmath.exp, mpmath.exp, lambda x: abs(x) <= 40),
    "ln": (mpmath.log, mpmath.log, lambda x: x > 0),
    "log": (mpmath.log10, mpmath.log10, lambda x: x > 0),
    "abs": (abs, abs, lambda x: True),
    "sqrt": (mpmath.sqrt, mpmath.sqrt, lambda x: x > 0),
    "sqr": (lambda x: x * x, lambda x: x * x, lambda x: abs(x) < mpf(10) ** 1000),
    "sin": (mpmath.sin, lambda x: mpmath.sin(x * DEG), None),
    "cos": (mpmath.cos, lambda x: mpmath.cos(x * DEG), None),
    "tan": (mpmath.tan, lambda x: mpmath.tan(x * DEG), None),
    "arcsin": (mpmath.asin, lambda x: mpmath.asin(x) / DEG, lambda x: abs(x) < mpf("0.95")),
    "arccos": (mpmath.acos, lambda x: mpmath.acos(x) / DEG, lambda x: abs(x) < mpf("0.95")),
    "arctan": (mpmath.atan, lambda x: mpmath.atan(x) / DEG, lambda x: True),
}
TRIG = ("sin", "cos", "tan")


def glued_minus_anywhere(text):
    """True when some pass would see an "E" 17 places after a "-" (the program takes
    that for its own negative number glued to a number). Each pass replaces the
    innermost bracket and its function name by 23 characters; a written value's own
    "E" can never be 17 places after a typed minus, so the values stand as "#"."""
    while True:
        for i, c in enumerate(text):
            if c == "-" and i + 17 < len(text) and text[i + 17] == "E":
                return True
        close = text.find(")")
        if close < 0:
            return False
        open_ = text.rfind("(", 0, close)
        start = open_
        if start > 0 and text[start - 1] == " ":
            start -= 1
        while start > 0 and text[start - 1].isalpha():
            start -= 1
        if not text[start].isalpha():
            start = open_
        text = text[:start] + "#" * 23 + text[close + 1:]


class Generator:
    def __init__(self, rng, degrees):
        self.rng = rng
        self.degrees = degrees

    # Numbers in every written form the reader accepts.
    def number(self):
        r = self.rng
        kind = r.randrange(9)
        if kind == 0:
            n = r.randrange(1, 1000)
            return str(n), mpf(n)
        if kind == 1:
            n = r.randrange(1000, 10 ** 7)
            text = f"{n:,}".replace(",", " ")  # digit groups apart by one blank
            return text, mpf(n)
        if kind == 2:
            whole = r.randrange(0, 100)
            frac = r.randrange(1, 10 ** 6)
            digits = f"{frac:06d}".rstrip("0")
            return f"{whole}.{digits}", mpf(f"{whole}.{digits}")
        if kind == 3:
            m = f"{r.randrange(1, 10)}.{r.randrange(0, 10 ** 4):04d}"
            e = r.randrange(-8, 9)
            if e == 0:
                e = 1
            letter = r.choice("eE")
            if r.random() < 0.5:
                etext = f"{'+' if e > 0 else '-'}{abs(e):04d}"  # the standard form
            else:
                etext = str(e) if e > 0 else f"-{-e}"
            return f"{m}{letter}{etext}", mpf(m) * mpf(10) ** e
        if kind == 4:
            return r.choice(["pi", "PI", "Pi", "p{the constant}i"]), mpmath.pi
        if kind == 5:
            n = r.randrange(1, 100)
            return f"{n}{{a note}}", mpf(n)
        if kind == 6:
            return f"0.{r.randrange(1, 10 ** 3):03d} {r.randrange(0, 10 ** 3):03d}", None
        whole = r.randrange(1, 1000)
        frac = r.randrange(1, 100)
        return f"{whole}.{frac:02d}", mpf(f"{whole}.{frac:02d}")

    def literal(self):
        text, value = self.number()
        if value is None:  # 0.ddd ddd: the value of its digits without the blank
            value = mpf(text.replace(" ", ""))
        return text, value

    def item(self, depth):
        r = self.rng
        if depth <= 0 or r.random() < 0.45:
            return self.literal()
        if r.random() < 0.5:
            text, value = self.series(depth - 1, allow_lead_minus=True)
            return f"({text})", round15(value)
        name = r.choice(list(FUNCTIONS))
        radians_f, degrees_f, ok = FUNCTIONS[name]
        f = degrees_f if self.degrees else radians_f
        text, x = self.series(depth - 1, allow_lead_minus=True)
        if name in TRIG:
            limit = 1000 if self.degrees else 20
            if abs(x) > limit:
                raise Rejected("trigonometric argument too large")
            cosine = mpmath.cos(x * DEG if self.degrees else x)
            if name == "tan" and abs(cosine) < mpf("0.05"):
                raise Rejected("tangent near its pole")
        elif not ok(x):
            raise Rejected("outside the function's domain")
        if condition(f, x) > MAX_CONDITION:
            raise Rejected("ill-conditioned function argument")
        spelling = r.choice([name, name.upper(), name.capitalize()])
        blank = " " if r.random() < 0.15 else ""
        return f"{spelling}{blank}({text})", round15(f(x))

    def power(self, depth):
        """Text, value, and whether it is raised to a power (a leading minus may not
        stand before such a base)."""
        text, value = self.item(depth)
        if self.rng.random() < 0.2:
            if value <= 0:
                raise Rejected("the base of a power must be positive")
            etext, evalue = self.item(depth - 1)
            # Both the exponent and its product with ln(base) amplify the last bits.
            if abs(evalue * mpmath.log(value)) > 40 or abs(evalue) > 100:
                raise Rejected("power too large or too sensitive")
            return f"{text}^{etext}", mpmath.power(value, evalue), True
        return text, value, False

    def term(self, depth):
        text, value, raised = self.power(depth)
        for _ in range(self.rng.randrange(0, 3)):
            op = self.rng.choice("*/")
            t, v, _ = self.power(depth)
            if op == "/" and v == 0:
                raise Rejected("division by zero")
            text += op + t
            value = value * v if op == "*" else value / v
        return text, value, raised

    def series(self, depth, allow_lead_minus):
        r = self.rng
        text, value, raised = self.term(depth)
        if allow_lead_minus and not raised and r.random() < 0.2:
            text, value = "-" + text, -value
        largest = abs(value)
        for _ in range(r.randrange(0, 4)):
            op = r.choice("+-")
            t, v, _ = self.term(depth)
            largest = max(largest, abs(v))
            text += (" " if r.random() < 0.2 else "") + op + t
            value = value + v if op == "+" else value - v
        if value == 0 or abs(value) < CANCELLATION * largest:
            raise Rejected("cancelling sum")
        return text, value

    def formula(self):
        while True:
            try:
                text, value = self.series(self.rng.randrange(1, 4), allow_lead_minus=True)
                if len(text) > 7000 or not (mpf(10) ** -4000 < abs(value) < mpf(10) ** 4000):
                    continue
                round15(value)  # the result itself must not sit on a tie
                if glued_minus_anywhere(text):
                    continue
                return text, value
            except (Rejected, ZeroDivisionError, ValueError, OverflowError):
                continue


def extreme_literals(rng, count):
    """Numbers across the whole exponent range, 18 digits each: reader and writer."""
    out = []
    while len(out) < count:
        digits = str(rng.randrange(10 ** 17, 10 ** 18))
        e = rng.randrange(-4890, 4890)
        text = f"{digits[0]}.{digits[1:]}e{'+' if e >= 0 else '-'}{abs(e):04d}"
        if rng.random() < 0.3:
            text = "-" + text
        value = mpf(text.replace("e", "E"))
        try:
            round15(value)
        except Rejected:
            continue
        out.append((text, value))
    return out


def generate(directory):
    rng = random.Random(20240611)
    rad = Generator(rng, degrees=False)
    deg = Generator(rng, degrees=True)
    cases = {
        "rad": [rad.formula() for _ in range(400)] + extreme_literals(rng, 150),
        "deg": [],
    }
    # Degrees: every formula holds at least one function of an angle.
    while len(cases["deg"]) < 120:
        text, value = deg.formula()
        if any(name in text.lower() for name in ("sin", "cos", "tan", "arc")):
            cases["deg"].append((text, value))
    for unit, rows in cases.items():
        with open(f"{directory}/{unit}.formulas", "w", encoding="utf-8") as f:
            for text, _ in rows:
                f.write(text + "\n")
        with open(f"{directory}/{unit}.expected", "w", encoding="utf-8") as f:
            for _, value in rows:
                f.write(mpmath.nstr(value, 30, min_fixed=1, max_fixed=0) + "\n")


def compare(directory):
    passed = failed = 0
    for unit in ("rad", "deg"):
        formulas = open(f"{directory}/{unit}.formulas", encoding="utf-8").read().splitlines()
        expected = open(f"{directory}/{unit}.expected", encoding="utf-8").read().splitlines()
        results = open(f"{directory}/{unit}.out", encoding="utf-8").read().splitlines()
        results += ["(no output)"] * (len(formulas) - len(results))
        for formula, want, got in zip(formulas, expected, results):
            want = mpf(want)
            try:
                value = mpf(got.strip())
            except (ValueError, TypeError):
                value = None
            ok = False
            if value is not None and want != 0:
                _, e = units_of_15th_digit(want)
                units = abs(value - want) / mpf(10) ** (e - 14)
                ok = units <= TOLERANCE_UNITS
            if ok:
                passed += 1
            else:
                failed += 1
                print(f"FAIL [{unit}] {formula}\n     got {got}\n     want {mpmath.nstr(want, 20)}")
    print(f"{passed} {failed}")


if __name__ == "__main__":
    {"generate": generate, "compare": compare}[sys.argv[1]](sys.argv[2])
