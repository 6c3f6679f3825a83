#include "files/messages.h"

#include <algorithm>
#include <cstdio>

namespace files::text {

std::string fillFields(const Message& message, std::initializer_list<FieldValue> values) {
    std::string out;
    std::string_view t = message.text;
    std::size_t i = 0;
    while (i < t.size()) {
        const Field* field = nullptr;
        if (t[i] == '%')
            for (const Field& f : message.fields)
                if (!f.name.empty() && t.substr(i + 1, f.name.size()) == f.name &&
                    (!field || f.name.size() > field->name.size()))
                    field = &f;
        const FieldValue* value = nullptr;
        if (field)
            for (const FieldValue& v : values)
                if (v.name == field->name) value = &v;
        if (!value) {
            out.push_back(t[i++]);
            continue;
        }
        char number[32];
        int length = std::snprintf(number, sizeof number, "%*ld", field->width, value->value);
        if (length > 0)
            out.append(number, std::min(static_cast<std::size_t>(length), sizeof number - 1));
        i += 1 + field->name.size();
    }
    return out;
}

} // namespace files::text
