// The store's text without a file, as a front end without files uses it.

#include "store/store_text.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

const std::string kTwoSlots = "[save1]\nname=Old\nmoney=200\n\n[save2]\nname=Other\n";

TEST(StoreText, AWriteLandsWholeOrLeavesTheTextAsItWas) {
    struct Case {
        const char* what;
        std::string before;
        std::string section;
        StoreEntries entries;
        StoreOutcome outcome;
    };
    // A comment fills the text to within `slack` bytes of the limit; slot 1's name "Old"
    // then has room to grow by exactly that much.
    const std::size_t slack = 40;
    const std::string nearTheLimit =
        kTwoSlots + "; " + std::string(kMaxStoreBytes - kTwoSlots.size() - 3 - slack, '-') + "\n";
    ASSERT_EQ(nearTheLimit.size(), kMaxStoreBytes - slack);
    const Case cases[] = {
        {"a save", kTwoSlots, "save1", {{"name", "Вася"}, {"money", "-5"}}, StoreOutcome::Done},
        {"a save into an empty text", "", "save2", {{"name", "Вася"}}, StoreOutcome::Done},
        {"a save that just fits", nearTheLimit, "save1", {{"name", std::string(3 + slack, 'x')}}, StoreOutcome::Done},
        {"a save one byte too large",
         nearTheLimit,
         "save1",
         {{"name", std::string(4 + slack, 'x')}},
         StoreOutcome::TooLarge},
        {"a key that names nothing", kTwoSlots, "", {{"", "x"}}, StoreOutcome::NotWritable},
    };
    for (const Case& c : cases) {
        StoreText text(c.before);
        EXPECT_EQ(text.write(c.section, c.entries), c.outcome) << c.what;
        if (c.outcome == StoreOutcome::Done) {
            const StoreText again(text.bytes());
            for (const auto& [key, value] : c.entries) EXPECT_EQ(again.read(c.section, key), value) << c.what;
            EXPECT_LE(text.bytes().size(), kMaxStoreBytes) << c.what;
        } else {
            EXPECT_TRUE(text.bytes() == c.before) << c.what;  // not printed: a megabyte
        }
    }
}

TEST(StoreText, ARemovalLeavesTheOtherKeysByteForByte) {
    StoreText text(kTwoSlots);
    ASSERT_EQ(text.remove("save1", "money"), StoreOutcome::Done);
    EXPECT_EQ(text.bytes(), "[save1]\nname=Old\n\n[save2]\nname=Other\n");
    EXPECT_FALSE(text.read("save1", "money"));
}

}  // namespace
}  // namespace varnok
