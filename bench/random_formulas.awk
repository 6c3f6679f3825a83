# Random formulas for bench/differential.sh: mostly well formed, with the things the
# number reader and the passes treat apart (comments between and inside numbers, blanks
# between digit groups, long fractions, exponents in every form, the program's own
# 23-character texts, functions, cell labels, unary minus), and a share of them damaged
# afterwards so that every kind of refusal is met too.
# Usage: awk -v n=COUNT -v seed=SEED -f bench/random_formulas.awk
function pick(s,   a, k) {
    k = split(s, a, "|")
    return a[int(rand() * k) + 1]
}
function chance(p) { return rand() < p }
function digits(k,   s) {
    s = ""
    while (k-- > 0) s = s int(rand() * 10)
    return s
}
function comment(   s) {
    s = pick("{}|{c}|{ x }|{a{b}c}|{1.5}|{(}|{)}|{m3}|{e}|{ }")
    if (chance(0.2)) s = s " "
    if (chance(0.05)) s = " " s
    return s
}
# Between two characters of a number: mostly nothing, sometimes a comment or blanks.
function joint() {
    if (!chance(messy * 0.15)) return ""
    return pick("{c}| |  |{c} | {c}|{}|{x}{y}| {a} ")
}
function group(s,   out, k) {
    # digits with one blank every three from the right, as grouped results are written
    out = ""
    for (k = length(s); k > 3; k -= 3) out = " " substr(s, k - 2, 3) out
    return substr(s, 1, k) out
}
function withJoints(s,   out, k) {
    out = substr(s, 1, 1)
    for (k = 2; k <= length(s); k++) out = out joint() substr(s, k, 1)
    return out
}
function written(signed,   neg, m, e) {
    # the program's own 23-character form; a negative one only where a sign may stand
    neg = signed && chance(0.5) ? "-" : " "
    m = (int(rand() * 9) + 1) "." digits(14)
    e = sprintf("%04d", int(rand() * (chance(0.9) ? 30 : 4950)))
    return neg m "E" (chance(0.5) ? "-" : "+") e
}
function exponent(   k) {
    k = int(rand() * 9)
    if (k == 0) return "e" int(rand() * 30)
    if (k == 1) return "E-" (int(rand() * 20) + 1)
    if (k == 2) return "e+" sprintf("%04d", int(rand() * 5000))
    if (k == 3) return "E-" sprintf("%04d", int(rand() * 5000))
    if (k == 4) return "e" pick("0|05|4901|100000|+5|-05|+|-")
    if (k == 5) return "E" joint() (int(rand() * 9) + 1)
    if (k == 6) return " e3"
    if (k == 7) return "e" pick("{c}5|5{c}|-{c}3|+0{c}003")
    return "e-" sprintf("%04d", int(rand() * 30))
}
function plain(   k) {
    k = int(rand() * 5)
    if (k == 0) return int(rand() * 1000) + 1
    if (k == 1) return sprintf("%d.%02d", int(rand() * 100), int(rand() * 100))
    if (k == 2) return "0." digits(int(rand() * 17) + 1)
    if (k == 3) return written(0)
    return sprintf("%.3f", rand() * 99 + 1) (chance(0.3) ? "e" int(rand() * 9 + 1) : "")
}
function number(   k, s, w, f) {
    k = int(rand() * 16)
    if (k == 0) return int(rand() * 1000)
    if (k == 1) return sprintf("%d.%02d", int(rand() * 100), int(rand() * 100))
    if (k == 2) return "0." digits(int(rand() * 25) + 1)
    if (k == 3) return digits(int(rand() * 5) + 1) "." digits(int(rand() * 22) + 1)
    if (k == 4) return withJoints(digits(int(rand() * 4) + 1) "." digits(int(rand() * 18) + 1))
    if (k == 5) return group((int(rand() * 9) + 1) digits(int(rand() * 10))) "." group(digits(int(rand() * 9) + 1))
    if (k == 6) return written(0)
    if (k == 7) return pick("pi|PI|Pi|pI|p i|p{c}i|pie|pi5")
    if (k == 8) return (int(rand() * 99) + 1) exponent()
    if (k == 9) return sprintf("%d.%d", int(rand() * 10), int(rand() * 1000)) exponent()
    if (k == 10) return withJoints((int(rand() * 9) + 1) digits(int(rand() * 25)))
    if (k == 11) return pick("0|00|01|0.|.5|5.|0 .5|0. 5|0.{c}5|1.{c} 5|0{c}.5|1 .5|1. 5|007")
    if (k == 12) return digits(1) "." digits(int(rand() * 30) + 20)
    if (k == 13) return (int(rand() * 9) + 1) digits(int(rand() * 30) + 15)
    if (k == 14) {
        s = (int(rand() * 9) + 1) digits(int(rand() * 3))
        w = "." digits(3) pick(" | |  |{c}|{c} | {c}") digits(3)
        return s w
    }
    return written(0)
}
function cell() {
    # the cells of bench/differential.sh's data file that hold a number, or a formula of them
    return pick("1|2|4|5|7|10|12|13|14|16|19|20|22|23|24|25|26|27|29|30|17")
}
function label(   k) {
    k = int(rand() * 10)
    if (k < 5) return "m" cell()
    if (k == 5) return "m[" cell() "," (int(rand() * 4)) "]"
    if (k == 6) return pick("M5|m 5|m0|m501|m[3,2]|m[ 3 , 2 ]|m{c}2|m2{c}|m1m2|m1 m2|m[3|m[x]|m12345")
    if (k == 7) return "m" cell() (chance(0.5) ? " " : "") "m" cell()
    if (k == 8) return "m[" cell() "]"
    if (chance(0.1)) return "m" pick("8|9|3|6|11|15|18|21")
    return "M" cell()
}
function fname() {
    return pick("sin|cos|tan|ln|exp|sqrt|sqr|abs|log|arctan|arcsin|arccos|SIN|Sin|Ln|EXP|foo|sinh|s in|sin{c}|sum|auth|arcsinus")
}
function item(depth,   k, s) {
    k = rand()
    if (depth > 0 && k < 0.25) {
        s = "(" formula(depth - 1) ")"
        if (chance(0.35)) s = fname() (chance(0.1) ? " " : "") s
        return s
    }
    if (k < 0.32) return label()
    if (!chance(messy)) return plain()
    return number()
}
function sp() {
    if (!chance(messy * 0.3)) return ""
    return pick(" |  |{c}| {c} |{c}{d}| {x}")
}
function term(depth,   t, k, op) {
    t = item(depth)
    for (k = int(rand() * 3); k > 0; k--) {
        op = pick("*|/|^|*|/")
        t = t sp() op sp() (chance(messy * 0.1) ? "-" : "") item(depth)
    }
    return t
}
function formula(depth,   t, k) {
    t = chance(0.1) ? written(1) : (chance(0.15) ? pick("-|-|+|- |--") : "") term(depth)
    for (k = int(rand() * 3); k > 0; k--) t = t sp() pick("+|-") sp() term(depth)
    return t
}
function nested(   s, k, d) {
    s = number()
    d = int(rand() * 40) + 2
    for (k = 1; k <= d; k++) s = "(" s pick("+|-|*|/") number() ")"
    return s
}
function damage(s,   k, at, c) {
    k = int(rand() * 8)
    at = int(rand() * (length(s) + 1))
    c = pick("(|)|+|*|^|.| |  |{|}|x|,|[|]|:|=|e|E|0|;|#|m|i|p|-|:=|'")
    if (k <= 3) return substr(s, 1, at) c substr(s, at + 1)
    if (k <= 5) return substr(s, 1, at) substr(s, at + 2)
    if (k == 6) return pick("m5:=|m[2,1]:=|m3 :=|m4:|") s
    return substr(s, 1, at) comment() substr(s, at + 1)
}
BEGIN {
    srand(seed)
    for (i = 0; i < n; i++) {
        messy = pick("0|0|0|0.3|1")
        r = rand()
        if (r < 0.08) s = nested()
        else if (r < 0.12) s = written(1) pick("+|-|*|/|^") written(0)
        else if (r < 0.14) s = pick("auth(42)|sum(3)|auth(41)|(|)|{|}| |{c}|m|")
        else s = formula(int(rand() * 4))
        if (chance(0.1)) s = comment() s
        if (chance(0.05)) s = s comment()
        if (chance(0.05)) s = " " s " "
        while (chance(0.2)) s = damage(s)
        print s
    }
}
