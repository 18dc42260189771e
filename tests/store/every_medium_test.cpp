// What every medium of the store keeps alike: texts come back exactly, a write that cannot
// land leaves the old values, a damaged text is read as far as it goes and keeps its
// original, hand-written values read as they always did.

#include <QDir>

#include "store_media.h"

namespace varnok::testing {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "k" + std::to_string(i).
std::string key(std::size_t i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

using OnEveryMedium = OnMedium;

TEST_P(OnEveryMedium, TextsComeBackExactlyInANewRun) {
    const char* texts[] = {
        "Вася Пупкин",  "",   " lead",        "trail ", "a, b", "semi;colon", "q\"u", "back\\slash", "@Variant(x)",
        "= #1 [save2]", "-5", "123456788922", "-none-"};
    {
        const auto store = open();
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            ASSERT_EQ(store->write("save1", {{key(i), texts[i]}}), StoreOutcome::Done);
        }
    }
    const auto again = open();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(again->read("save1", key(i)), texts[i]) << texts[i];
    }
    EXPECT_FALSE(again->read("save1", "absent"));
    EXPECT_FALSE(again->read("save2", "k0"));
}

TEST_P(OnEveryMedium, AWriteThatCannotBeMadeLastingLeavesNothingBehind) {
    // A store whose folder cannot be made: its parent is a plain file. This holds
    // even for root, who may write anywhere else.
    putFile(path("blocker"), "");
    const auto store = open(path("blocker/Varnok/Varnok.conf"));

    EXPECT_EQ(store->write("save1", {{"name", "Fighter"}, {"money", "200"}}), StoreOutcome::NotWritable);
    EXPECT_FALSE(store->read("save1", "name"));
    EXPECT_FALSE(store->read("save1", "money"));
    EXPECT_EQ(store->write("save1", {{"name", "again"}}), StoreOutcome::NotWritable);  // each attempt is judged afresh
}

TEST_P(OnEveryMedium, AFailedWriteKeepsTheOldValues) {
    ASSERT_EQ(open()->write("save1", {{"name", "Old"}}), StoreOutcome::Done);
    const auto store = open();
    // The file is replaced by a folder of the same name: the next write cannot land.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_EQ(store->write("save1", {{"name", "New"}, {"str", "9"}}), StoreOutcome::Unreadable);
    EXPECT_EQ(store->read("save1", "name"), "Old");
    EXPECT_FALSE(store->read("save1", "str"));
}

TEST_P(OnEveryMedium, ADamagedFileIsReadAsFarAsItGoesAndItsOriginalKept) {
    const QByteArray damaged =
        "[save1]\nname=Bob\nstr=5\n[save2\nname=Al,ice\ngarbage without equals\n\xff\xfe=1\n"
        "kill=\"unterminated\n[save2]\nhea1=7\n";
    putFile(path(), damaged);
    const auto store = open();
    EXPECT_EQ(store->read("save1", "name"), "Bob");
    EXPECT_EQ(store->read("save1", "str"), "5");

    ASSERT_EQ(store->write("save1", {{"money", "10"}}), StoreOutcome::Done);
    if (GetParam().isFile) {
        // Copied beside it, then mended.
        EXPECT_EQ(fileBytes(path("Varnok.conf.damaged")), damaged);
        EXPECT_FALSE(fileBytes(path()).contains("garbage without equals"));
    } else {
        // No place beside it: the damage stays where it was.
        EXPECT_TRUE(fileBytes(path()).contains("garbage without equals\n"));
        EXPECT_FALSE(QFile::exists(path("Varnok.conf.damaged")));
    }

    const auto again = open();
    EXPECT_EQ(again->read("save1", "name"), "Bob");
    EXPECT_EQ(again->read("save1", "money"), "10");
    EXPECT_EQ(again->write("save2", {{"name", "Next"}}), StoreOutcome::Done);  // and takes writes as usual
}

TEST_P(OnEveryMedium, AHandWrittenListReadsAsOneText) {
    putFile(path(), "[save1]\nname=Al,ice\n");
    EXPECT_EQ(open()->read("save1", "name"), "Al, ice");
}

INSTANTIATE_TEST_SUITE_P(Media, OnEveryMedium, ::testing::ValuesIn(kEveryMedium), mediumName);

}  // namespace
}  // namespace varnok::testing
