#include "json/json_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

#include "json/json_object.h"

namespace varnok::testing {
namespace {

using namespace std::string_view_literals;

// What RFC 8259 requires escaped is: the quote, the backslash and U+0000 to U+001F;
// every other character, U+2028 and U+2029 among them, may stand as its UTF-8 bytes
// (JSON.parse reads them so, and the page reads the form with it).
TEST(JsonText, StringsEscapeWhatJsonRequiresAndKeepTheRest) {
    struct Case {
        std::string_view text;
        std::string_view written;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(a\b)", R"("a\\b")"},
        {"a/b", R"("a/b")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"\0"sv, R"("\u0000")"},
        {"\x01 \x1b \x1f", R"("\u0001 \u001b \u001f")"},
        {"\x7f", "\"\x7f\""},
        {"Вася\nПетя", "\"Вася\\nПетя\""},
        {"\u2028 and \u2029", "\"\u2028 and \u2029\""},
        {"\U0001F600", "\"\U0001F600\""},
        {"\"\\\x01", R"("\"\\\u0001")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonText out;
        out.string(c.text);
        EXPECT_EQ(out.str(), c.written);
        EXPECT_EQ(json::quote(c.text), c.written);
    }
}

// Whole numbers without a point, fractions in their fewest digits, never an exponent;
// JSON has no NaN or infinity.
TEST(JsonText, NumbersAsTheGameWritesThem) {
    struct Case {
        double value;
        std::string_view written;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {42, "42"},
        {-7, "-7"},
        {123456788922, "123456788922"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {8.25, "8.25"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        JsonText out;
        out.number(c.value);
        EXPECT_EQ(out.str(), c.written);
    }
}

TEST(JsonObject, FieldsInOrderOnOneLine) {
    EXPECT_EQ(json::Object().str(), "{}");
    EXPECT_EQ(json::Object()
                  .add("text", "a\"b")
                  .add("left", 480)
                  .add("points", 8.25)
                  .add("queued", std::size_t{3})
                  .add("visible", true)
                  .add("enabled", false)
                  .addNull("value")
                  .add("ключ\n", "Вася")
                  .str(),
              R"({"text":"a\"b","left":480,"points":8.25,"queued":3,"visible":true,"enabled":false,"value":null,)"
              "\"ключ\\n\":\"Вася\"}");
}

}  // namespace
}  // namespace varnok::testing
