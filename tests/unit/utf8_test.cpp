#include "form/utf8.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(Utf8, TruncatesWithoutSplittingACharacter) {
    EXPECT_EQ(utf8::truncate("Василий Тёркин", 7), "Василий");
    EXPECT_EQ(utf8::truncate("ab", 5), "ab");
    EXPECT_EQ(utf8::truncate("\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 1), "\xF0\x9F\x98\x80");
}

TEST(Utf8, SanitiseReplacesEveryMalformedByte) {
    EXPECT_EQ(utf8::sanitise("Вася"), "Вася");
    EXPECT_EQ(utf8::sanitise("a\xFFz"), "a\xEF\xBF\xBDz");
    EXPECT_EQ(utf8::sanitise("\xD0"), "\xEF\xBF\xBD");                                  // cut short
    EXPECT_EQ(utf8::sanitise("\xC0\xAF"), "\xEF\xBF\xBD\xEF\xBF\xBD");                  // overlong
    EXPECT_EQ(utf8::sanitise("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // surrogate
}

TEST(Utf8, ValidOnlyWhenEveryByteIsInAWellFormedSequence) {
    EXPECT_TRUE(utf8::valid(""));
    EXPECT_TRUE(utf8::valid("[save1]\nname=Вася \xF0\x9F\x98\x80\n"));
    // "Вася" in Windows-1251, a lone lead byte at the end, an overlong and a surrogate.
    for (const char* bad : {"name=\xC2\xE0\xF1\xFF", "ab\xD0", "\xC0\xAF", "\xED\xA0\x80"}) {
        EXPECT_FALSE(utf8::valid(bad)) << bad;
    }
}

}  // namespace
}  // namespace varnok
