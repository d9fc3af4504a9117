// AMF 3 (Action Message Format 3), the self-describing binary encoding of the save files: one Value to
// bytes and back, with no header or trailer.
//
// Writing: ints in the 29-bit signed range use the integer marker, other numbers the double marker;
// repeated texts, shared arrays and records are written by reference, and records are anonymous
// dynamic objects sharing one traits entry. An undefined value in an array's dense part is written
// like an unset slot (AMF 3 has no difference) and reads back unset. An empty key cannot be written
// (it ends a member list) and is left out.
//
// Reading accepts what other AMF 3 writers produce: all three reference tables, traits references,
// sealed members (which come first in the record, then the dynamic ones), typed objects (read as
// records; the class name is dropped). A date, XML, byte array or vector of numbers reads as an
// Opaque value that is written back in its own kind; a vector of objects or a dictionary is read
// through and kept as an Opaque without payload, written back as undefined. An externalizable object
// cannot be read through and fails the read.
//
// A bad input is an error, never a crash: truncation, an unknown marker, a reference out of range,
// a length beyond the bytes left, nesting deeper than kMaxDepth, bytes after the value, and a
// reference to an object whose reading has not finished. The last is how a cyclic input shows
// itself; it is rejected, so a decoded value never holds a cycle (which would leak). Texts copied
// through references are capped at a multiple of the input size, so a small input cannot expand into
// an unbounded amount of memory.
#pragma once

#include "platform/core/result.h"
#include "platform/core/value.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::amf3 {

inline constexpr int kMaxDepth = 256;

using Bytes = std::vector<std::uint8_t>;

// Fails only for values AMF 3 cannot hold: nesting deeper than kMaxDepth, or a text or list longer
// than 2^28 - 1.
Result<Bytes> encode(const Value& value);

Result<Value> decode(std::span<const std::uint8_t> bytes);

// Markers of the published format.
enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDocument = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

} // namespace platform::amf3
