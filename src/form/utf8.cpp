/*
 * Cuts, repairs and checks UTF-8 text. All three walk it from the start with one decoder, which
 * gives the length of the sequence at a position or 0 for a malformed one; each function decides
 * what a 0 means for it.
 */
#include "form/utf8.h"

namespace varnok::utf8 {
namespace {

// Length of the well-formed sequence starting at `at`, or 0 if there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out, as they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The narrower range for the second byte refuses overlong forms.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        // Nothing above U+10FFFF.
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed.
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        const unsigned char min = i == 1 ? low : 0x80;
        const unsigned char max = i == 1 ? high : 0xBF;
        if (next < min || next > max) return 0;
    }
    return length;
}

}  // namespace

std::string truncate(std::string_view text, std::size_t characters) {
    std::size_t at = 0;
    for (std::size_t count = 0; at < text.size() && count < characters; ++count) {
        const std::size_t n = sequenceLength(text, at);
        // A malformed byte counts as one character, so the walk always moves on and a well-formed
        // sequence is never split.
        at += n == 0 ? 1 : n;
    }
    return std::string(text.substr(0, at));
}

std::string sanitise(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = sequenceLength(text, at);
        if (n == 0) {
            // U+FFFD, one for each malformed byte: a lone "\xE2\x82" becomes two of them.
            clean += "\xEF\xBF\xBD";
            ++at;
        } else {
            clean.append(text.substr(at, n));
            at += n;
        }
    }
    return clean;
}

bool valid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = sequenceLength(text, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

}  // namespace varnok::utf8
