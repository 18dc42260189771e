#pragma once

#include <cstdint>
#include <span>

namespace varnok::win32 {

// Unpacks a raw DEFLATE stream (RFC 1951, no zlib or gzip wrapper) into `out`, which it
// must fill exactly: true only then. A stream that is damaged, ends early, runs past
// `out` or stops short of filling it is refused; `out` then holds nothing to rely on.
// Plain C++, so that the tests on every platform can feed it whatever they like.
bool inflate(std::span<const std::uint8_t> packed, std::span<std::uint8_t> out);

}  // namespace varnok::win32
