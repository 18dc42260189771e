#pragma once

// The floating-point std::from_chars and std::to_chars (fixed) that the libc++ of
// Debian's Emscripten 3.1.6 lacks, so the core compiles to WebAssembly unchanged. Built
// on the C library's strtod and printf, which are exact: the same digits, the same
// values as the desktop's standard library gives. Forced into every source of the web
// build; the desktop never sees it.

#if defined(__EMSCRIPTEN__) && defined(__cplusplus)

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace std {

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    // The longest prefix of the form -?digits[.digits][(e|E)[+-]digits], or inf/nan.
    const char* at = first;
    if (at != last && *at == '-') ++at;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto startsWith = [&](const char* word) {
        const size_t length = strlen(word);
        if (static_cast<size_t>(last - at) < length) return false;
        for (size_t i = 0; i < length; ++i) {
            if ((at[i] | 0x20) != word[i]) return false;
        }
        return true;
    };
    if (startsWith("inf") || startsWith("nan")) {
        const bool infinite = startsWith("inf");
        at += startsWith("infinity") ? 8 : 3;
        value = infinite ? (*first == '-' ? -HUGE_VAL : HUGE_VAL) : (*first == '-' ? -NAN : NAN);
        return {at, errc()};
    }
    const char* digits = at;
    while (at != last && isDigit(*at)) ++at;
    bool any = at != digits;
    if (at != last && *at == '.') {
        const char* fraction = ++at;
        while (at != last && isDigit(*at)) ++at;
        any = any || at != fraction;
    }
    if (!any) return {first, errc::invalid_argument};
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponentDigits = exponent;
        while (exponent != last && isDigit(*exponent)) ++exponent;
        if (exponent != exponentDigits) at = exponent;
    }
    const string text(first, at);
    errno = 0;
    const double read = strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (read == 0 || isinf(read))) return {at, errc::result_out_of_range};
    value = read;
    return {at, errc()};
}

// Positional notation in the fewest significant digits that read back as the value.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format) {
    // A whole number is its every digit, as the standard library writes it.
    if (value == floor(value)) {
        char digits[320];
        const int length = snprintf(digits, sizeof digits, "%.0f", value);
        if (length > last - first) return {last, errc::value_too_large};
        memcpy(first, digits, static_cast<size_t>(length));
        return {first + length, errc()};
    }
    // The game's fractions (a face's 8.25 points, a bar's width) have a few decimals: a
    // value that is a whole number of millionths, exactly, is those digits. Below 2^33
    // its neighbours are under a millionth away, so no other text of six decimals or
    // fewer reads back as it.
    const double millionths = value * 1e6;
    if (fabs(value) < 0x1p33 && millionths == floor(millionths) && millionths / 1e6 == value) {
        char digits[24];
        const long long scaled = static_cast<long long>(fabs(millionths));
        int length =
            snprintf(digits, sizeof digits, "%s%lld.%06lld", value < 0 ? "-" : "", scaled / 1000000, scaled % 1000000);
        while (digits[length - 1] == '0') --length;
        if (digits[length - 1] == '.') --length;
        if (length > last - first) return {last, errc::value_too_large};
        memcpy(first, digits, static_cast<size_t>(length));
        return {first + length, errc()};
    }
    // A value that 15 digits hold reads back from them, and its fewest digits are those
    // 15 without their trailing zeros; the others need 16 or 17.
    char scientific[32];
    for (int precision = 15; precision <= 17; ++precision) {
        snprintf(scientific, sizeof scientific, "%.*e", precision - 1, value);
        if (strtod(scientific, nullptr) == value) break;
    }

    // "-d.ddde+XX": the sign, the significant digits without trailing zeros, the exponent.
    const char* at = scientific;
    string out;
    if (*at == '-') out += *at++;
    string significant;
    for (; *at != 'e'; ++at) {
        if (*at != '.') significant += *at;
    }
    const int exponent = atoi(at + 1);
    while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += significant;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (significant.size() <= whole) {
            out += significant;
            out.append(whole - significant.size(), '0');
        } else {
            out.append(significant, 0, whole);
            out += '.';
            out.append(significant, whole, string::npos);
        }
    }
    if (out.size() > static_cast<size_t>(last - first)) return {last, errc::value_too_large};
    memcpy(first, out.data(), out.size());
    return {first + out.size(), errc()};
}

}  // namespace std

#endif
