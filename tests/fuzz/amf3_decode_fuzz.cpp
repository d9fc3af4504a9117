// Any input either fails to decode with an error or decodes to a value whose encoding is stable:
// writing it, reading that back and writing again gives the same bytes.
#include "platform/core/amf3.h"
#include "platform/core/value_json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    auto decoded = amf3::decode(std::span(data, size));
    if (!decoded) {
        return 0;
    }
    auto first = amf3::encode(decoded.value());
    if (!first) {
        std::abort(); // what was read must be writable
    }
    auto again = amf3::decode(first.value());
    if (!again) {
        std::abort();
    }
    auto second = amf3::encode(again.value());
    if (!second || second.value() != first.value()) {
        std::abort();
    }
    (void)valueToJsonText(decoded.value());
    return 0;
}
