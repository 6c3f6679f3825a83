# The formula sets that bench/compare.sh times and bench/differential.sh checks: each a
# list of formulas in quorbel's notation, one a line. Sourced; defines `generate`.
generate() { # set count: the formulas of the set, one a line
  local n=$2
  case $1 in
  trig)
    awk -v n="$n" 'BEGIN {
      srand(9)
      for (i = 0; i < n; i++) {
        a = sprintf("%.3f", rand() * 99 + 1)
        b = sprintf("%.2f", rand() * 10)
        c = sprintf("%.4f", rand() * 2.9 + 0.1)
        print a "*(" b "+sin(" c "))-ln(" a ")/" c
      }
    }' ;;
  mix)
    # Written so that both programs read it alike: no unary minus before a power,
    # exponents whole and small, no chains of powers; only a number is raised, as a
    # bracket may be negative, which quorbel refuses as a base.
    awk -v n="$n" 'BEGIN {
      srand(1234)
      for (i = 0; i < n; i++) print formula(2)
    }
    function number(   k) {
      k = int(rand() * 4)
      if (k == 0) return int(rand() * 1000) + 1
      if (k == 1) return sprintf("%d.%02d", int(rand() * 100), int(rand() * 99) + 1)
      if (k == 2) return sprintf("0.%03d", int(rand() * 999) + 1)
      return sprintf("%d.%d", int(rand() * 10) + 1, int(rand() * 9) + 1)
    }
    function item(depth) {
      if (depth > 0 && rand() < 0.3) return "(" formula(depth - 1) ")"
      return number()
    }
    function power(depth) {
      if (rand() < 0.15) return number() "^" (int(rand() * 3) + 2)
      return item(depth)
    }
    function term(depth,   t, k) {
      t = power(depth)
      for (k = int(rand() * 3); k > 0; k--) t = t (rand() < 0.5 ? "*" : "/") power(depth)
      return t
    }
    function formula(depth,   t, k) {
      t = term(depth)
      for (k = int(rand() * 4); k > 0; k--) t = t (rand() < 0.5 ? "+" : "-") term(depth)
      return t
    }' ;;
  series)
    # c1/1+c2/2+...+c200/200: positive terms, so no answer is a difference of near equals.
    awk -v n="$n" 'BEGIN {
      srand(200)
      for (i = 0; i < n; i++) {
        s = ""
        for (k = 1; k <= 200; k++) s = s (k > 1 ? "+" : "") sprintf("%.2f/%d", rand() * 9 + 1, k)
        print s
      }
    }' ;;
  nested)
    # (((n0+n1)*n2-n3)/n4 ...) fifty brackets deep, the operators in turn; the factors
    # and divisors lie between 1.1 and 2, so the value stays within bounds.
    awk -v n="$n" 'BEGIN {
      srand(50)
      split("+ * - /", op, " ")
      for (i = 0; i < n; i++) {
        s = sprintf("%.2f", rand() * 10)
        for (k = 1; k <= 50; k++) {
          o = op[(k - 1) % 4 + 1]
          v = (o == "*" || o == "/") ? rand() * 0.9 + 1.1 : rand() * 10
          s = "(" s o sprintf("%.2f", v) ")"
        }
        print s
      }
    }' ;;
  bare)
    # ((((...(1)...)))): brackets that hold nothing but brackets, as deep as a full
    # working line allows. The line holds 7300 characters, but quorbel writes the value of
    # the innermost bracket into the line in its place, and one level more leaves no room
    # for that text: 3639 levels is the deepest it accepts.
    awk -v n="$n" -v depth=3639 'BEGIN {
      s = "1"
      for (k = 0; k < depth; k++) s = "(" s ")"
      for (i = 0; i < n; i++) print s
    }' ;;
  esac
}
