// Keys in test failure messages by the name --test-keys would show, with the code pair.
#pragma once

#include "console/keys.h"

#include <ostream>
#include <string>

namespace console {

inline void PrintTo(const Key& k, std::ostream* os) {
    *os << keyDisplayName(k) << " (" << int(k.code) << "," << int(k.scan)
        << (k.pasted ? ", pasted)" : ")");
}

} // namespace console
