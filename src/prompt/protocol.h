// The screen layout and message protocol that the answer line draws through, under one
// name, so that this subsystem names its home in one place only.
#pragma once

#include "screen/screen.h"

namespace prompt {
namespace protocol = screen;
} // namespace prompt
