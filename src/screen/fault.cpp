/*
 * Packs a message and its values into a fault and later fills the message's placeholders from
 * them; the fault keeps only the message's address, so the message must outlive it.
 */
#include "screen/fault.h"

#include <span>

namespace screen {
namespace {

std::span<const Value> valuesOf(const Fault& f) {
    return std::span<const Value>(f.values.data(), static_cast<std::size_t>(f.valueCount));
}

} // namespace

Fault makeFault(const Message& message, int position, std::initializer_list<Value> values) {
    Fault f;
    f.message = &message;
    f.position = position;
    for (const Value& v : values) {
        // Stopping here keeps valueCount within the array; of four values given, the fourth is
        // dropped.
        if (f.valueCount == MAX_FAULT_VALUES) break;
        f.values[static_cast<std::size_t>(f.valueCount++)] = v;
    }
    return f;
}

std::string firstText(const Fault& fault) {
    if (!fault.message) return {};
    return fillText(fault.message->first, valuesOf(fault));
}

std::string secondText(const Fault& fault) {
    if (!fault.message || fault.kind() == FaultKind::FormulaFirstLine) return {};
    return fillText(fault.message->second, valuesOf(fault));
}

} // namespace screen
