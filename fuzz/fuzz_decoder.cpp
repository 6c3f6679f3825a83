// Arbitrary bytes with arbitrary pauses into the key decoder. It must not crash, must keep
// what it holds of a sequence bounded, must give only keys the program can take, and must
// have settled everything once enough time has passed.
//
// Input: plain bytes are fed as they come. 0xFF is an escape: 0xFF 0xFF feeds 0xFF,
// 0xFF 0xF0 throws type-ahead away (resetDecoder), 0xFF 0xF1 s gives the Linux console
// shift state s, 0xFF n (other n) lets n milliseconds pass.
#include "console/key_decoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint8_t ESCAPE = 0xFF;
constexpr std::uint8_t RESET = 0xF0;
constexpr std::uint8_t SHIFT_STATE = 0xF1;
constexpr double SETTLED_AFTER_SECONDS = 10.0;

void require(bool ok) {
    if (!ok) __builtin_trap();
}

void checkKeys(const std::vector<console::Key>& keys) {
    for (const console::Key& k : keys) {
        require(k.code != 0 || k.scan != 0);
        require(!k.pasted || (k.code >= 32 && k.scan == 0));
        // A mouse report is its own key, and only for a place on the 80x25 screen.
        require(console::isMouse(k) == (k.code == 0 && k.scan == console::scan::MOUSE));
        require(!console::isMouse(k) ||
                (!k.pasted && k.column >= 1 && k.column <= 80 && k.line >= 1 && k.line <= 25));
    }
}

void checkState(const console::DecoderState& st) {
    require(st.parameters.size() <= console::MAX_SEQUENCE_BYTES);
    require(st.utf8Remaining >= 0 && st.utf8Remaining < 4);
    require(console::latchText(st).size() <= 16);
    require(st.latched || st.latchModifiers == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    console::DecoderState st;
    std::vector<console::Key> keys;
    double now = 1000.0;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t b = data[i];
        if (b == ESCAPE && i + 1 < size) {
            std::uint8_t op = data[++i];
            if (op == RESET) {
                console::resetDecoder(st);
            } else if (op == SHIFT_STATE && i + 1 < size) {
                console::setLinuxShiftState(st, data[++i]);
            } else if (op != ESCAPE) {
                now += op / 1000.0;
                console::feedTimeout(st, now, keys);
                std::optional<double> due = console::decoderDeadline(st);
                require(!due || *due > now);
            } else {
                console::feedByte(st, b, now, keys);
            }
        } else {
            console::feedByte(st, b, now, keys);
        }
        checkState(st);
    }
    now += SETTLED_AFTER_SECONDS;
    console::feedTimeout(st, now, keys);
    require(!console::decoderDeadline(st));
    require(st.phase == console::DecoderPhase::Ground && !st.pasting);
    checkKeys(keys);
    return 0;
}
