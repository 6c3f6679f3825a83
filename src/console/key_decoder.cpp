#include "console/key_decoder.h"

#include "console/cp866.h"
#include "console/mouse_reports.h"
#include "console/terminal_key_tables.h"

#include <algorithm>
#include <array>

namespace console {
namespace {

constexpr std::uint8_t ESC = 0x1B;
constexpr std::uint8_t DEL = 0x7F;
constexpr std::uint8_t LF = 0x0A;
constexpr int PASTE_START = 200;
constexpr int PASTE_END = 201;
constexpr int MAX_PARAMETER_VALUE = 9999;
constexpr int ABSENT = -1;
constexpr int MAX_MODIFIER_PARAMETER = 1 + modifier::ALL;

// What one complete piece of input means, before the paste and the latch have had their say.
struct Event {
    enum class Kind : std::uint8_t {
        Char,
        Special,
        Alt,
        Esc,
        PasteStart,
        PasteEnd,
        NoCp866,
        Mouse
    };
    Kind kind = Kind::Char;
    std::uint8_t code = 0; // Char: the character code; Alt: the byte after ESC
    SpecialKey key = SpecialKey::F1;
    std::uint8_t modifiers = 0;
    bool typed = false; // a character that came as itself, not from a sequence
    Key mouse{};        // Mouse: the report as the program gets it
};

Event charEvent(std::uint8_t c, bool typed) {
    Event e;
    e.code = c;
    e.typed = typed;
    return e;
}

Event kindEvent(Event::Kind k, std::uint8_t c = 0) {
    Event e;
    e.kind = k;
    e.code = c;
    return e;
}

Event mouseEvent(const Key& report) {
    Event e;
    e.kind = Event::Kind::Mouse;
    e.mouse = report;
    return e;
}

Event specialEvent(SpecialKey k, std::uint8_t modifiers) {
    Event e;
    e.kind = Event::Kind::Special;
    e.key = k;
    e.modifiers = modifiers;
    return e;
}

void push(std::vector<Key>& out, std::uint8_t code, std::uint8_t scan) {
    out.push_back(Key{code, scan, false});
}

void pushSpecial(std::vector<Key>& out, SpecialKey k, std::uint8_t modifiers) {
    if (std::uint8_t s = pcScanOf(k, modifiers)) push(out, 0, s);
}

void pushAlt(std::vector<Key>& out, std::uint8_t byte) {
    if (std::uint8_t s = altCharScan(byte)) push(out, 0, s);
}

bool isLatchableKey(SpecialKey k) { return k != SpecialKey::ShiftTab; }

std::uint8_t latchModifierOf(std::uint8_t c) {
    switch (c) {
    case 's':
    case 'S':
        return modifier::SHIFT;
    case 'c':
    case 'C':
        return modifier::CTRL;
    case 'a':
    case 'A':
        return modifier::ALT;
    default:
        return 0;
    }
}

// A key read while the latch waits. Everything but a modifier letter ends the latch.
void latchEvent(DecoderState& st, const Event& e, std::vector<Key>& out) {
    if (e.kind == Event::Kind::Char) {
        std::uint8_t m = latchModifierOf(e.code);
        if (m != 0 && (st.latchModifiers & m) == 0) {
            st.latchModifiers |= m;
            return;
        }
    }
    std::uint8_t mods = st.latchModifiers;
    st.latched = false;
    st.latchModifiers = 0;
    if (e.kind == Event::Kind::Special) {
        if (isLatchableKey(e.key))
            pushSpecial(out, e.key, static_cast<std::uint8_t>(e.modifiers | mods));
        return;
    }
    if (e.kind != Event::Kind::Char)
        return; // ESC drops the latch; Alt keys are swallowed like any other key
    std::uint8_t c = e.code;
    if (c >= '1' && c <= '9')
        pushSpecial(out, static_cast<SpecialKey>(static_cast<int>(SpecialKey::F1) + (c - '1')),
                    mods);
    else if (c == '0')
        pushSpecial(out, SpecialKey::F10, mods);
    else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')
        pushAlt(out, c);
}

void deliver(DecoderState& st, const Event& e, std::vector<Key>& out) {
    switch (e.kind) {
    case Event::Kind::PasteStart:
        st.pasting = true;
        st.latched = false; // a paste is text, not the key the latch waits for
        st.latchModifiers = 0;
        return;
    case Event::Kind::PasteEnd:
        st.pasting = false;
        return;
    default:
        break;
    }
    if (st.pasting) {
        // Pasted text is characters only: line breaks, controls and sequences go.
        if (e.kind == Event::Kind::Char && e.typed && e.code >= code::SPACE)
            out.push_back(Key{e.code, 0, true});
        return;
    }
    if (e.kind == Event::Kind::Mouse) {
        // The latch waits for a key: the mouse neither ends it nor acts while it waits.
        if (!st.latched) out.push_back(e.mouse);
        return;
    }
    if (st.latched) {
        latchEvent(st, e, out);
        return;
    }
    switch (e.kind) {
    case Event::Kind::Char:
        if (e.code == code::CTRL_F) {
            st.latched = true;
            st.latchModifiers = 0;
        } else {
            push(out, e.code, 0);
        }
        return;
    case Event::Kind::Special:
        pushSpecial(out, e.key, e.modifiers);
        return;
    case Event::Kind::Alt:
        pushAlt(out, e.code);
        return;
    case Event::Kind::Esc:
        push(out, code::ESC, 0);
        return;
    case Event::Kind::NoCp866:
        push(out, 0, scan::NO_CP866_CHARACTER);
        return;
    default:
        return;
    }
}

// Up to two decimal parameters separated by ';', each possibly empty. Anything else
// (private markers, sub-parameters, intermediates) is a sequence this program does not know.
std::optional<std::array<int, 2>> parseParameters(std::string_view p) {
    std::array<int, 2> v{ABSENT, ABSENT};
    std::size_t index = 0;
    for (char c : p) {
        if (c == ';') {
            if (++index >= v.size()) return std::nullopt;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        int value = (v[index] == ABSENT ? 0 : v[index]) * 10 + (c - '0');
        if (value > MAX_PARAMETER_VALUE) return std::nullopt;
        v[index] = value;
    }
    return v;
}

// The xterm modifier parameter: absent or 1 is none, 2..16 carry bits, others are broken.
std::optional<std::uint8_t> modifiersOfParameter(int m) {
    if (m == ABSENT || m == 1) return std::uint8_t{0};
    if (m < 1 || m > MAX_MODIFIER_PARAMETER) return std::nullopt;
    return static_cast<std::uint8_t>(m - 1);
}

// A sequence that carried no modifiers of its own, on a terminal that reports held keys,
// takes them from there (the Linux console sends Ctrl+F5 as plain F5).
std::uint8_t heldModifiers(const DecoderState& st, bool explicitModifiers) {
    if (explicitModifiers || !st.linuxShiftState) return 0;
    return modifiersFromLinuxShift(*st.linuxShiftState);
}

void emitSequenceKey(DecoderState& st, SequenceKey k, std::uint8_t modifiers,
                     std::vector<Key>& out) {
    std::uint8_t held = heldModifiers(st, modifiers != 0 || st.altPrefix);
    if (st.altPrefix) modifiers |= modifier::ALT;
    deliver(st,
            specialEvent(k.key, static_cast<std::uint8_t>(modifiers | held | k.impliedModifiers)),
            out);
}

void finishTilde(DecoderState& st, const std::array<int, 2>& p, char final, std::vector<Key>& out) {
    int number = p[0];
    std::optional<std::uint8_t> mods;
    if (final == '~') {
        mods = modifiersOfParameter(p[1]);
        if (!st.altPrefix && (number == PASTE_START || number == PASTE_END) && mods == 0) {
            deliver(
                st,
                kindEvent(number == PASTE_START ? Event::Kind::PasteStart : Event::Kind::PasteEnd),
                out);
            return;
        }
    } else if (p[1] == ABSENT) {
        mods = rxvtFinalModifiers(final);
    }
    std::optional<SequenceKey> k = tildeKey(number, st.dialect);
    if (!mods || !k) return;
    std::uint8_t held = heldModifiers(st, *mods != 0 || st.altPrefix);
    if (held & modifier::SHIFT)
        if (std::optional<SpecialKey> shifted = shiftedTildeKey(number)) k->key = *shifted;
    emitSequenceKey(st, *k, *mods, out);
}

void finishCsi(DecoderState& st, char final, std::vector<Key>& out) {
    if (st.overflow) return;
    if (!st.parameters.empty() && st.parameters[0] == '<') {
        if (std::optional<Key> k = sgrMouseReport(st.parameters, final))
            deliver(st, mouseEvent(*k), out);
        return;
    }
    std::optional<std::array<int, 2>> p = parseParameters(st.parameters);
    if (!p) return;
    if (final == '~' || rxvtFinalModifiers(final)) {
        if ((*p)[0] != ABSENT) finishTilde(st, *p, final, out);
        return;
    }
    std::optional<SequenceKey> k = csiLetterKey(final, st.dialect, st.parameters.empty());
    std::optional<std::uint8_t> mods = modifiersOfParameter((*p)[1]);
    if (!k || !mods || ((*p)[0] != ABSENT && (*p)[0] != 1)) return;
    emitSequenceKey(st, *k, *mods, out);
}

void finishSs3(DecoderState& st, char final, std::vector<Key>& out) {
    if (st.overflow) return;
    std::optional<std::array<int, 2>> p = parseParameters(st.parameters);
    if (!p) return;
    // Konsole puts the modifier alone before the final (SS3 2 P); others write 1;m.
    int m = (*p)[1];
    if (m == ABSENT)
        m = (*p)[0];
    else if ((*p)[0] != ABSENT && (*p)[0] != 1)
        return;
    std::optional<std::uint8_t> mods = modifiersOfParameter(m);
    if (!mods) return;
    if (std::optional<SequenceKey> k = ss3LetterKey(final)) {
        emitSequenceKey(st, *k, *mods, out);
        return;
    }
    std::optional<std::uint8_t> c = ss3KeypadChar(final);
    if (c && st.parameters.empty() && !st.altPrefix) deliver(st, charEvent(*c, false), out);
}

void clearSequence(DecoderState& st) {
    st.phase = DecoderPhase::Ground;
    st.parameters.clear();
    st.overflow = false;
    st.altPrefix = false;
    st.utf8Code = 0;
    st.utf8Remaining = 0;
    st.utf8Length = 0;
    st.utf8AfterEscape = false;
}

void startSequence(DecoderState& st, DecoderPhase phase, bool altPrefix) {
    clearSequence(st);
    st.phase = phase;
    st.altPrefix = altPrefix;
}

void appendParameter(DecoderState& st, std::uint8_t byte) {
    if (st.parameters.size() < MAX_SEQUENCE_BYTES)
        st.parameters.push_back(static_cast<char>(byte));
    else
        st.overflow = true;
}

// Starts a multi-byte character at its lead byte; false when the byte cannot lead one.
bool startUtf8(DecoderState& st, std::uint8_t lead, bool afterEscape) {
    int length = 0;
    char32_t bits = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        bits = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        bits = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        bits = lead & 0x07;
    } else {
        return false;
    }
    clearSequence(st);
    st.phase = DecoderPhase::Utf8;
    st.utf8Code = bits;
    st.utf8Length = length;
    st.utf8Remaining = length - 1;
    st.utf8AfterEscape = afterEscape;
    return true;
}

bool validCodePoint(char32_t cp, int length) {
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    return cp >= SMALLEST[length] && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
}

// A whole typed character: its CP866 byte; failing that, where xterm's 8-bit Alt arrives,
// the Alt key it stands for; failing that, a character the program has no byte for.
Event characterEvent(const DecoderState& st, char32_t cp) {
    if (int c = unicodeToCp866(cp); c >= 0) return charEvent(static_cast<std::uint8_t>(c), true);
    if (st.eightBitMeta)
        if (std::optional<std::uint8_t> k = eightBitAltKey(cp))
            return kindEvent(Event::Kind::Alt, *k);
    return kindEvent(Event::Kind::NoCp866);
}

void groundByte(DecoderState& st, std::uint8_t b, std::vector<Key>& out) {
    if (b == ESC) {
        startSequence(st, DecoderPhase::Escape, false);
        return;
    }
    if (b >= 0x80) {
        startUtf8(st, b, false); // a byte that cannot start a character is dropped
        return;
    }
    if (b == 0) return; // Ctrl+Space: no character code of its own on the PC
    std::uint8_t c = b;
    if (b == DEL)
        c = code::BACKSPACE;
    else if (b == LF)
        c = code::ENTER;
    deliver(st, charEvent(c, true), out);
}

// One byte in the current phase. False when the byte ended what was being read without
// belonging to it: it is then read again from the ground phase.
bool step(DecoderState& st, std::uint8_t b, std::vector<Key>& out) {
    switch (st.phase) {
    case DecoderPhase::Ground:
        groundByte(st, b, out);
        return true;
    case DecoderPhase::Escape:
        if (b == '[' || b == 'O') {
            startSequence(st, b == '[' ? DecoderPhase::Csi : DecoderPhase::Ss3, false);
        } else if (b == ESC) {
            st.phase = DecoderPhase::EscapeEscape;
        } else if (b >= 0x80) {
            if (!startUtf8(st, b, true)) clearSequence(st);
        } else {
            clearSequence(st);
            deliver(st, kindEvent(Event::Kind::Alt, b), out);
        }
        return true;
    case DecoderPhase::EscapeEscape:
        if (b == '[' || b == 'O') {
            startSequence(st, b == '[' ? DecoderPhase::Csi : DecoderPhase::Ss3, true);
            return true;
        }
        clearSequence(st);
        deliver(st, kindEvent(Event::Kind::Esc), out);
        return false;
    case DecoderPhase::Csi:
        if (b == '[' && st.parameters.empty() && !st.overflow) {
            st.phase = DecoderPhase::LinuxFunction;
            return true;
        }
        if (b >= 0x20 && b <= 0x3F && b != '$') {
            appendParameter(st, b);
            return true;
        }
        if (b == 'M' && st.parameters.empty() && !st.overflow && !st.pasting) {
            // The older mouse report: three bytes of any value follow.
            st.phase = DecoderPhase::LegacyMouse;
            return true;
        }
        if ((b >= 0x40 && b <= 0x7E) || b == '$') {
            finishCsi(st, static_cast<char>(b), out);
            clearSequence(st);
            return true;
        }
        clearSequence(st); // a control or non-ASCII byte breaks the sequence
        return false;
    case DecoderPhase::Ss3:
        if ((b >= '0' && b <= '9') || b == ';') {
            appendParameter(st, b);
            return true;
        }
        if (b >= 0x40 && b <= 0x7E) {
            finishSs3(st, static_cast<char>(b), out);
            clearSequence(st);
            return true;
        }
        clearSequence(st);
        return false;
    case DecoderPhase::LinuxFunction:
        if (b >= 0x40 && b <= 0x7E) {
            if (std::optional<SpecialKey> k = linuxFunctionKey(static_cast<char>(b)))
                emitSequenceKey(st, SequenceKey{*k, 0}, 0, out);
            clearSequence(st);
            return true;
        }
        clearSequence(st);
        return false;
    case DecoderPhase::LegacyMouse:
        if (b < LEGACY_MOUSE_OFFSET) {
            clearSequence(st); // no byte of a report: a key breaking into one cut short
            return false;
        }
        st.parameters.push_back(static_cast<char>(b));
        if (st.parameters.size() == LEGACY_MOUSE_BYTES) {
            auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(st.parameters[i]); };
            std::optional<Key> k = legacyMouseReport(at(0), at(1), at(2));
            clearSequence(st);
            if (k) deliver(st, mouseEvent(*k), out);
        }
        return true;
    case DecoderPhase::Utf8:
        if ((b & 0xC0) != 0x80) {
            clearSequence(st);
            return false;
        }
        st.utf8Code = (st.utf8Code << 6) | (b & 0x3F);
        if (--st.utf8Remaining == 0) {
            char32_t cp = st.utf8Code;
            bool keep = !st.utf8AfterEscape && validCodePoint(cp, st.utf8Length);
            clearSequence(st);
            if (keep) deliver(st, characterEvent(st, cp), out);
        }
        return true;
    }
    return true;
}

bool isParameterByte(std::uint8_t b) { return b >= 0x20 && b <= 0x3F && b != '$'; }

// The parameter bytes of a sequence that arrive with it, kept in one step rather than one
// call per byte: a mouse report has more of them than any key. Only where nothing could
// fall due between them (bytes of one arrival share their time). How many were taken.
std::size_t parameterRun(DecoderState& st, std::string_view bytes, double nowSeconds) {
    if (st.phase != DecoderPhase::Csi || st.overflow || st.escTimeoutSeconds <= 0 ||
        (st.pasting && st.pasteIdleSeconds <= 0))
        return 0;
    if (std::optional<double> due = decoderDeadline(st); due && nowSeconds >= *due) return 0;
    std::size_t n = 0;
    while (n < bytes.size() && isParameterByte(static_cast<std::uint8_t>(bytes[n])))
        ++n;
    if (n == 0) return 0;
    std::size_t room = MAX_SEQUENCE_BYTES - st.parameters.size();
    st.parameters.append(bytes.data(), std::min(n, room));
    st.overflow = n > room;
    st.lastByteSeconds = nowSeconds;
    return n;
}

} // namespace

void configureForTerminal(DecoderState& st, std::string_view term, bool multiplexed) {
    st.dialect = keyDialectOf(term);
    // Inside tmux or screen $TERM names the multiplexer; $TMUX and $STY catch the rest.
    st.eightBitMeta = multiplexed || term.substr(0, 6) == "screen" || term.substr(0, 4) == "tmux";
}

void feedByte(DecoderState& st, std::uint8_t byte, double nowSeconds, std::vector<Key>& out) {
    if (std::optional<double> due = decoderDeadline(st); due && nowSeconds >= *due)
        feedTimeout(st, nowSeconds, out);
    st.lastByteSeconds = nowSeconds;
    if (!step(st, byte, out)) step(st, byte, out);
}

void feedBytes(DecoderState& st, std::string_view bytes, double nowSeconds, std::vector<Key>& out) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (std::size_t run = parameterRun(st, bytes.substr(i), nowSeconds)) {
            i += run;
            continue;
        }
        feedByte(st, static_cast<std::uint8_t>(bytes[i++]), nowSeconds, out);
    }
}

void feedArrivedBytes(DecoderState& st, std::string_view bytes, double (*clock)(),
                      std::vector<Key>& out) {
    if (decoderDeadline(st)) {
        feedBytes(st, bytes, clock(), out);
        return;
    }
    // Nothing waits, so no time-out can fall due among bytes that all share one arrival
    // time; only what they leave waiting needs that time.
    feedBytes(st, bytes, 0, out);
    if (decoderDeadline(st)) st.lastByteSeconds = clock();
}

void feedTimeout(DecoderState& st, double nowSeconds, std::vector<Key>& out) {
    if (st.phase != DecoderPhase::Ground &&
        nowSeconds >= st.lastByteSeconds + st.escTimeoutSeconds) {
        DecoderPhase phase = st.phase;
        bool lone = st.parameters.empty() && !st.overflow;
        bool alt = st.altPrefix;
        clearSequence(st);
        if (phase == DecoderPhase::Escape || phase == DecoderPhase::EscapeEscape) {
            deliver(st, kindEvent(Event::Kind::Esc), out);
        } else if (phase == DecoderPhase::Ss3 && lone) {
            // ESC O that nothing followed is Alt+Shift+O.
            if (alt) deliver(st, kindEvent(Event::Kind::Esc), out);
            deliver(st, kindEvent(Event::Kind::Alt, 'O'), out);
        }
    }
    if (st.pasting && nowSeconds >= st.lastByteSeconds + st.pasteIdleSeconds) st.pasting = false;
}

std::optional<double> decoderDeadline(const DecoderState& st) {
    std::optional<double> due;
    if (st.phase != DecoderPhase::Ground) due = st.lastByteSeconds + st.escTimeoutSeconds;
    if (st.pasting) {
        double pasteDue = st.lastByteSeconds + st.pasteIdleSeconds;
        due = due ? std::min(*due, pasteDue) : pasteDue;
    }
    return due;
}

void resetDecoder(DecoderState& st) { clearSequence(st); }

void setLinuxShiftState(DecoderState& st, std::optional<std::uint8_t> shiftState) {
    st.linuxShiftState = shiftState;
}

std::string latchText(const DecoderState& st) {
    if (!st.latched) return {};
    std::string t = "Ctrl+F";
    if (st.latchModifiers & modifier::SHIFT) t += " S";
    if (st.latchModifiers & modifier::CTRL) t += " C";
    if (st.latchModifiers & modifier::ALT) t += " A";
    return t + " _";
}

} // namespace console
