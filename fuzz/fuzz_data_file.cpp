// Arbitrary bytes read as a data file: counting and loading never read out of bounds or
// hang, and whatever loads is written and loaded again to the same cells, in every line
// format, and can be appended to (data_file_round_trip.h).
#include "data_file_round_trip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const char* fault = data_file_check::roundTripFault(files::Bytes(data, size))) {
        std::fprintf(stderr, "data file round trip: %s\n", fault);
        __builtin_trap();
    }
    return 0;
}
