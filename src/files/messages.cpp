#include "files/messages.h"

#include "screen/text_fill.h"

#include <array>

namespace files::text {

std::string fillFields(const Message& message, std::initializer_list<FieldValue> values) {
    // Only the message's own fields are filled, each in the width its table gives.
    std::array<screen::Value, MAX_FIELDS> filled{};
    std::size_t count = 0;
    for (const Field& f : message.fields) {
        if (f.name.empty()) continue;
        for (const FieldValue& v : values)
            if (v.name == f.name) filled[count] = screen::Value(f.name, v.value, f.width);
        if (!filled[count].name.empty()) ++count;
    }
    return screen::fillText(message.text, std::span<const screen::Value>(filled.data(), count));
}

} // namespace files::text
