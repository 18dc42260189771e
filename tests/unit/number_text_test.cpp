/*
 * Checks the two directions between a double and the text of a sheet field. Writing gives plain
 * digits without an exponent, as short as still reads back to the same double; reading accepts a
 * wider range of forms and gives nothing for text that is no number. The last test joins the two
 * and demands exact equality.
 */
#include "character/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace varnok {
namespace {

// Negative zero loses its sign, and 1e20 is past the range of a 64-bit integer, so going through
// one would not give these digits.
TEST(FormatNumber, WholeNumbersArePlainDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {200, "200"},
        {0, "0"},
        {-0.0, "0"},
        {-5, "-5"},
        {110, "110"},
        {123456789012.0 - 90, "123456788922"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

TEST(FormatNumber, FractionsKeepTheirDigitsAndNeverAnExponent) {
    EXPECT_EQ(formatNumber(2.5), "2.5");
    EXPECT_EQ(formatNumber(-0.1), "-0.1");
    EXPECT_EQ(formatNumber(1e-7), "0.0000001");
    // The shortest text that reads back, not the nearest: beside a power of two the
    // nearest 16-digit text reads back as the double below.
    EXPECT_EQ(formatNumber(std::ldexp(1.0, -24)), "0.00000005960464477539063");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0.30000000000000004");
    // Just below 2^52 neighbouring doubles are 0.5 apart, so this is about the largest size at
    // which a fraction still exists.
    EXPECT_EQ(formatNumber(-4503599627370495.5), "-4503599627370495.5");
}

TEST(FormatNumber, NoFiniteValueOverflowsIntoText) {
    EXPECT_FALSE(parseNumber(formatNumber(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(parseNumber(formatNumber(-std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(parseNumber(formatNumber(std::nan(""))));
    // The largest double is about 1.8e308, which takes 309 digits when written without an
    // exponent.
    EXPECT_EQ(formatNumber(std::numeric_limits<double>::max()).size(), 309u);
}

TEST(ParseNumber, ReadsWhatTheGameWritesAndALittleMore) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"200", 200}, {"0", 0},     {"-5", -5},    {"123456788922", 123456788922.0},
        {" 7 ", 7},   {"+3", 3},    {"2.5", 2.5},  {"2,5", 2.5},
        {".5", 0.5},  {"5.", 5},    {"1e3", 1000}, {"-1.5E-1", -0.15},
        {"007", 7},   {"\t12", 12},
    };
    for (const auto& c : cases) {
        const auto parsed = parseNumber(c.text);
        ASSERT_TRUE(parsed) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(*parsed, c.value) << '"' << c.text << '"';
    }
}

// Spaces are accepted around a number but not inside it, and 1e400 is refused as too large instead
// of becoming infinity.
TEST(ParseNumber, TextThatIsNoNumber) {
    for (const char* text : {"", " ", "-", "+", ".", "abc", "12abc", "1 2", "1e", "1e+", "--1", "inf", "nan", "0x10",
                             "1e400", "Fighter", "١٢"}) {
        EXPECT_FALSE(parseNumber(text)) << '"' << text << '"';
    }
}

TEST(ParseNumber, EveryWrittenWholeNumberReadsBack) {
    for (double value : {0.0, 1.0, -1.0, 90.0, -140.0, 123456788922.0, 9007199254740992.0, -1e300}) {
        // A refused text fails here too, since an empty optional equals no value.
        EXPECT_EQ(parseNumber(formatNumber(value)), value) << value;
    }
}

}  // namespace
}  // namespace varnok
