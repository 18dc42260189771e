// The exact reader the Windows edition reads decimals with, against the desktop's
// readDecimal (libstdc++'s from_chars): the same double, or the same refusal, for
// awkward texts and for many random ones, halfway points written out in full above all.
#include "form/nearest_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "form/decimal_text.h"

namespace {

// Bit for bit, so that -0 and 0 differ.
std::optional<std::uint64_t> bitsOf(std::optional<double> value) {
    if (!value) return std::nullopt;
    return std::bit_cast<std::uint64_t>(*value);
}

void expectSameAsFromChars(const std::string& text) {
    EXPECT_EQ(bitsOf(varnok::nearestDouble(text)), bitsOf(varnok::readDecimal(text))) << '"' << text << '"';
}

std::string printed(const char* format, long double value) {
    std::vector<char> buffer(2000);
    std::snprintf(buffer.data(), buffer.size(), format, value);
    return buffer.data();
}

TEST(NearestDouble, AwkwardTexts) {
    for (const char* text :
         {"0", "-0", ".5", "5.", "-.5E+1", "0.1e1", "0.000", "00.00e99999", "1e400", "1e-400", "1e-99999",
          "1e99999999999999999999", "2e-320", "2.4e-324", "2.4703282292062328e-324", "2.4703282292062327e-324",
          "2.5e-324", "4.9e-324", "2.2250738585072011e-308", "2.2250738585072014e-308", "1.7976931348623157e308",
          "1.7976931348623158e308", "1.7976931348623159e308", "9007199254740993",
          "9007199254740993.0000000000000000001", "9007199254740992.9999999999999999999", "9007199254740995",
          "123456789012345678901234567890", "0.1", "0.2", "0.3", "12.5", "-2.5", "1e22", "1e23", "4.35",
          "0.000000000000000000001",
          // Not the plain form: refused.
          "", "-", ".", "-.", "e5", "1e", "1e+", "1e-", "+1", " 1", "1 ", "inf", "nan", "0x1p3", "1..2", "--1", "1e5.5",
          "1.2.3", "1,5", "١"}) {
        expectSameAsFromChars(text);
    }
    EXPECT_EQ(bitsOf(varnok::nearestDouble("-0")), bitsOf(-0.0));
    EXPECT_EQ(varnok::nearestDouble("1e-400"), std::nullopt);
}

TEST(NearestDouble, HalfwayPointsAndTheirNeighbours) {
    std::mt19937_64 random(20261225);
    for (int round = 0; round < 4000; ++round) {
        // Any double's bits: every magnitude, subnormals and the largest included.
        const double low = std::fabs(std::bit_cast<double>(random() >> 1));
        const double high = std::nextafter(low, INFINITY);
        if (!std::isfinite(high)) continue;
        // Halfway between two neighbours is exact in a long double, and its digits run
        // to hundreds, past the ones a reader keeps whole.
        const long double half = (static_cast<long double>(low) + high) / 2;
        const std::string exact = printed("%.1100Le", half);
        expectSameAsFromChars(exact);
        const std::size_t e = exact.find('e');
        // Just above it, far out: a digit past the thousandth.
        expectSameAsFromChars(exact.substr(0, e) + "1" + exact.substr(e));
        // Just below it, cut to its first digits.
        expectSameAsFromChars(printed("%.30Le", half));
        expectSameAsFromChars(printed("%.17Le", static_cast<long double>(low)));
        expectSameAsFromChars("-" + printed("%.16Le", static_cast<long double>(high)));
    }
}

TEST(NearestDouble, TheKindTheGameWrites) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 20000; ++round) {
        const auto whole = static_cast<std::int64_t>(random() % 2000000001) - 1000000000;
        const double value = static_cast<double>(whole) / std::pow(10.0, static_cast<double>(random() % 12));
        expectSameAsFromChars(std::to_string(whole));
        std::vector<char> buffer(64);
        std::snprintf(buffer.data(), buffer.size(), "%.*f", static_cast<int>(random() % 20), value);
        expectSameAsFromChars(buffer.data());
    }
}

}  // namespace
