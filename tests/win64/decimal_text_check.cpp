// The Windows edition writes fractions with the C library's printf, the others with
// libstdc++'s to_chars: this checks under Wine that both give the same bytes, and that
// the plain reader takes what from_chars takes, over awkward values and millions of
// random ones.
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "form/decimal_text.h"

namespace {

int faults = 0;
long writes = 0;
long reads = 0;

std::string expectedText(double value) {
    std::array<char, 400> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return error == std::errc() ? std::string(buffer.data(), end) : "nan";
}

std::optional<double> expectedValue(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void checkWrite(double value) {
    if (!std::isfinite(value) || value == std::floor(value)) return;
    ++writes;
    const std::string got = varnok::writeFraction(value);
    const std::string want = expectedText(value);
    if (got != want && ++faults <= 20)
        std::printf("write %a: \"%s\", to_chars \"%s\"\n", value, got.c_str(), want.c_str());
}

void checkRead(const std::string& text) {
    ++reads;
    const std::optional<double> got = varnok::readDecimal(text);
    const std::optional<double> want = expectedValue(text);
    const bool same = got.has_value() == want.has_value() &&
                      (!got || std::bit_cast<std::uint64_t>(*got) == std::bit_cast<std::uint64_t>(*want));
    if (!same && ++faults <= 20) {
        std::printf("read \"%s\": %a, from_chars %a\n", text.c_str(), got ? *got : -1.0, want ? *want : -1.0);
    }
}

double fromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::atol(argv[1]) : 1000000;

    for (const double value : {0.1,
                               -0.1,
                               0.5,
                               2.5,
                               1e-7,
                               123456.789,
                               0.3,
                               2.0 / 3,
                               1.0 / 3,
                               4503599627370495.5,
                               -4503599627370495.5,
                               0.1 + 0.2,
                               1e-300,
                               5e-324,
                               -5e-324,
                               2.2250738585072014e-308,
                               9007199254740.993,
                               0.000123456789012345678,
                               99.99999999999999,
                               0.9999999999999999}) {
        checkWrite(value);
        checkRead(varnok::writeFraction(value));
    }
    // Every power of two with a fraction: the one place a double's neighbours are not
    // equally far, where the nearest text may not be the shortest.
    for (int k = 1; k <= 1074; ++k) {
        checkWrite(std::ldexp(1.0, -k));
        checkWrite(std::ldexp(-3.0, -k));
    }
    for (const char* text : {"0", "-0", ".5", "5.", "1e400", "1e-400", "2e-320", "2.4e-324", "2.5e-324", "4.9e-324",
                             "1.7976931348623157e308", "1.7976931348623159e308", "0.000", "00.00e99999", "1e-99999",
                             "9007199254740993", "9007199254740993.0000000000000000001", "0.1e1", "-.5E+1"}) {
        checkRead(text);
    }

    std::mt19937_64 random(20261225);
    std::array<char, 128> buffer{};
    for (long round = 0; round < rounds; ++round) {
        // Any double at all, by its bits: every magnitude equally often.
        const double any = fromBits(random());
        checkWrite(any);
        // The kind the game meets: a few decimals, near x.5 boundaries too.
        const double few = static_cast<double>(static_cast<std::int64_t>(random() % 2000000001) - 1000000000) /
                           std::pow(10.0, static_cast<double>(random() % 12));
        checkWrite(few);
        checkWrite(std::nextafter(few, 0.0));
        checkWrite(std::nextafter(few, 1e300));
        if (round % 4 == 0) {
            checkRead(varnok::writeFraction(few + 0.5));
            // Halfway between two neighbours, written out exactly: where a reader that
            // rounds badly goes wrong.
            const double low = std::fabs(fromBits(random() >> 2));
            const long double half = (static_cast<long double>(low) + std::nextafter(low, 1e308)) / 2;
            std::snprintf(buffer.data(), buffer.size(), "%.40Le", half);
            checkRead(buffer.data());
            std::snprintf(buffer.data(), buffer.size(), "%.17g", any);
            checkRead(buffer.data());
        }
    }
    std::printf("%d faults in %ld fractions written and %ld texts read\n", faults, writes, reads);
    return faults == 0 ? 0 : 1;
}
