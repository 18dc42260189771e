/*
 * Exercises IniFileStore on real files in a temporary folder. A test puts bytes or values at one
 * path, then asks a store what it reads back. A second store opened on the same path stands for a
 * new run of the game, so what it returns must have come through the file. Failures are staged by
 * changing what lies at the path.
 */
#include "store/ini_file_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varnok {
namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "k" + std::to_string(i).
std::string key(std::size_t i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

// GoogleTest builds a new fixture object for each test, so the folder starts empty and no file
// carries over.
class IniFileStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Varnok.conf")); }

    // A failed ASSERT here leaves only this helper, not the test that called it.
    void writeFile(const QByteArray& content) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(IniFileStoreTest, TextsComeBackExactlyInANewRun) {
    const char* texts[] = {
        "Вася Пупкин",  "",   " lead",        "trail ", "a, b", "semi;colon", "q\"u", "back\\slash", "@Variant(x)",
        "= #1 [save2]", "-5", "123456788922", "-none-"};
    {
        // The inner scope ends this store before the second one opens the file.
        IniFileStore store(path());
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            ASSERT_TRUE(store.write("save1", {{key(i), texts[i]}}));
        }
    }
    IniFileStore again(path());
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(again.read("save1", key(i)), texts[i]) << texts[i];
    }
    // A missing key gives no value, unlike k1 above, whose stored text is empty.
    EXPECT_FALSE(again.read("save1", "absent"));
    EXPECT_FALSE(again.read("save2", "k0"));
}

TEST_F(IniFileStoreTest, AWriteThatCannotBeMadeLastingLeavesNothingBehind) {
    // A store whose folder cannot be made: its parent is a plain file. This holds
    // even for root, who may write anywhere else.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniFileStore store(dir.filePath(QStringLiteral("blocker/Varnok/Varnok.conf")));

    EXPECT_FALSE(store.write("save1", {{"name", "Fighter"}, {"money", "200"}}));
    EXPECT_FALSE(store.read("save1", "name"));
    EXPECT_FALSE(store.read("save1", "money"));
    EXPECT_FALSE(store.write("save1", {{"name", "again"}}));  // each attempt is judged afresh
}

TEST_F(IniFileStoreTest, AFailedWriteKeepsTheOldValues) {
    {
        IniFileStore store(path());
        ASSERT_TRUE(store.write("save1", {{"name", "Old"}}));
    }
    // Opened before the file is swapped for a folder, so "Old" can afterwards come only from what
    // this store already holds.
    IniFileStore store(path());
    // The file is replaced by a folder of the same name: the next write cannot land.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkdir(path()));
    EXPECT_FALSE(store.write("save1", {{"name", "New"}, {"str", "9"}}));
    EXPECT_EQ(store.read("save1", "name"), "Old");
    EXPECT_FALSE(store.read("save1", "str"));
}

TEST_F(IniFileStoreTest, ADamagedFileIsReadAsFarAsItGoesAndKeptBeforeAWrite) {
    // The name after the broken "[save2" header must not replace Bob in save1.
    const QByteArray damaged =
        "[save1]\nname=Bob\nstr=5\n[save2\nname=Al,ice\ngarbage without equals\n\xff\xfe=1\n"
        "kill=\"unterminated\n[save2]\nhea1=7\n";
    writeFile(damaged);
    IniFileStore store(path());
    EXPECT_EQ(store.read("save1", "name"), "Bob");
    EXPECT_EQ(store.read("save1", "str"), "5");

    ASSERT_TRUE(store.write("save1", {{"money", "10"}}));
    ASSERT_FALSE(store.damagedCopy().isEmpty());
    QFile copy(store.damagedCopy());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // Byte for byte, including the bytes that are not valid UTF-8.
    EXPECT_EQ(copy.readAll(), damaged);

    IniFileStore again(path());
    EXPECT_EQ(again.read("save1", "name"), "Bob");
    EXPECT_EQ(again.read("save1", "money"), "10");
    EXPECT_TRUE(again.write("save2", {{"name", "Next"}}));  // the repaired file takes writes as usual
}

TEST_F(IniFileStoreTest, AHandWrittenListReadsAsOneText) {
    writeFile("[save1]\nname=Al,ice\n");
    IniFileStore store(path());
    EXPECT_EQ(store.read("save1", "name"), "Al, ice");
}

}  // namespace
}  // namespace varnok
