#include "form/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "form/ascii_digit.h"

#ifdef _WIN32
#include <cstdio>
#include <utility>

#include "form/nearest_double.h"
#endif

namespace varnok {

#ifdef _WIN32

// libstdc++'s from_chars is 33 KB of varnok.exe; this reader, exact as it is, a tenth
// of that.
std::optional<double> readDecimal(std::string_view text) { return nearestDouble(text); }

#else

namespace {

// The plain form readDecimal takes, and whether a digit other than 0 is in it.
bool isPlainDecimal(std::string_view text, bool& nonZero) {
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-') ++at;
    bool digits = false;
    nonZero = false;
    const auto skipDigits = [&](bool mantissa) {
        bool any = false;
        for (; at < text.size() && isAsciiDigit(text[at]); ++at) {
            any = true;
            if (mantissa && text[at] != '0') nonZero = true;
        }
        return any;
    };
    digits = skipDigits(true);
    if (at < text.size() && text[at] == '.') {
        ++at;
        digits = skipDigits(true) || digits;
    }
    if (!digits) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!skipDigits(false)) return false;
    }
    return at == text.size();
}

}  // namespace

std::optional<double> readDecimal(std::string_view text) {
    bool nonZero = false;
    if (!isPlainDecimal(text, nonZero)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

#endif

#ifdef _WIN32

// On Windows the C library writes the digits, not libstdc++'s floating to_chars,
// whose tables are about a fifth of varnok.exe. mingw-w64's own printf (libstdc++ asks
// for it with __USE_MINGW_ANSI_STDIO) writes a double's exact digits rounded to
// nearest, and the Windows programs never call setlocale, so the point is ".". Its
// strtod is not used to read them back: it misrounds beside powers of two.

namespace {

bool readsBackAs(std::string_view text, double value) { return nearestDouble(text) == value; }

// The text one unit of its last decimal further from zero: "0.0599" becomes "0.0600".
std::string awayFromZero(std::string text) {
    for (std::size_t at = text.size(); at-- > 0;) {
        if (text[at] == '.') continue;
        if (text[at] == '-') return text.insert(at + 1, "1");
        if (text[at] != '9') {
            ++text[at];
            return text;
        }
        text[at] = '0';
    }
    return text.insert(0, "1");
}

}  // namespace

std::string writeFraction(double value) {
    // A value below 10^-m rounds to zero at fewer than m decimals, so those are skipped;
    // 17 significant digits always read back, so the search ends soon after.
    const double magnitudeBelow = -static_cast<double>(std::ilogb(value) + 1) * 0.30102999566398119521;
    int decimals = magnitudeBelow > 2 ? static_cast<int>(magnitudeBelow) - 1 : 1;
    std::array<char, 400> buffer{};
    for (;; ++decimals) {
        const int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
        if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "nan";
        std::string text(buffer.data(), static_cast<std::size_t>(n));
        if (readsBackAs(text, value)) return text;
        // Beside a power of two the double below is nearer than the one above, and the
        // nearest text may fall out of reach while the one past it still reads back.
        text = awayFromZero(std::move(text));
        if (readsBackAs(text, value)) return text;
    }
}

#else

std::string writeFraction(double value) {
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc()) return "nan";
    return std::string(buffer.data(), end);
}

#endif

}  // namespace varnok
