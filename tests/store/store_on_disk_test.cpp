// The store on real files, against what a failing machine, a kill, a hostile file and a
// second running game do to it.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <vector>

#include "character/save_slots.h"
#include "game_fixture.h"
#include "store/ini_file_store.h"
#include "store_files.h"

namespace varnok::testing {
namespace {

const QByteArray kTwoSlots =
    "[save1]\nname=Old\nstr=3\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=200\n\n"
    "[save2]\nname=Other\nstr=4\nhea1=10\nhea2=10\nheals=10\nexp=0\nkill=0\nmoney=100\n";

StoreEntries longRecord() {
    const std::string name(300, 'x');
    return {{"name", name},  {"str", "5"}, {"hea1", "10"}, {"hea2", "10"},
            {"heals", "10"}, {"exp", "0"}, {"kill", "0"},  {"money", "1"}};
}

// In a child whose files may not grow past `limit` bytes, as on a full disk: the write
// must be told as failed. Exit 0 when it was.
int writeUnderLimit(const QString& file, rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) return 2;
    IniFileStore store(file);
    return store.write("save1", longRecord()) ? 1 : 0;
}

// The bytes of one section, from its header to the next one, without the blank lines
// that part them.
QByteArray sectionBytes(const QByteArray& file, const QByteArray& header) {
    const qsizetype start = file.indexOf(header);
    if (start < 0) return "<no section>";
    const qsizetype next = file.indexOf("\n[", start + 1);
    return file.mid(start, next < 0 ? -1 : next + 1 - start).trimmed();
}

// What a path is, through links and not: so a test sees that nothing was replaced.
std::pair<mode_t, mode_t> fileTypes(const QString& path) {
    struct stat through {};
    struct stat itself {};
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &through) != 0 || ::lstat(name.constData(), &itself) != 0) return {0, 0};
    return {through.st_mode & S_IFMT, itself.st_mode & S_IFMT};
}

using StoreOnDisk = StoreFolder;

TEST_F(StoreOnDisk, AWriteThatFailsPartWayIsToldAndLeavesTheOldFileWhole) {
    putFile(path(), kTwoSlots);
    EXPECT_EQ(inChild([&] { return writeUnderLimit(path(), 200); }), "exit 0");
    EXPECT_EQ(fileBytes(path()), kTwoSlots);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Varnok.conf")});

    // The first save, with no file yet: still none after the failure.
    EXPECT_EQ(inChild([&] { return writeUnderLimit(path("First.conf"), 100); }), "exit 0");
    EXPECT_FALSE(QFileInfo::exists(path("First.conf")));
}

TEST_F(StoreOnDisk, ARepairThatCannotFinishLeavesTheDamagedFileWhole) {
    // The copy of the damaged file fits under the limit, the mended file does not: the
    // store's own name must still hold the original, whole.
    const QByteArray damaged = "[save1]\nname=Bob\nthis line has no equals sign\n[save2]\nname=Al\n";
    putFile(path(), damaged);
    EXPECT_EQ(inChild([&] { return writeUnderLimit(path(), damaged.size() + 16); }), "exit 0");
    EXPECT_EQ(fileBytes(path()), damaged);

    IniFileStore store(path());
    ASSERT_TRUE(store.write("save1", {{"money", "10"}}));
    EXPECT_EQ(fileBytes(store.damagedCopy()), damaged);
    EXPECT_EQ(fileBytes(path()).toStdString(), "[save1]\nname=Bob\nmoney=10\n[save2]\nname=Al\n");
}

TEST_F(StoreOnDisk, HostileTypedValuesAreDamagedFieldsAndNeverCrash) {
    // A list nested 20,000 deep, and a list that claims 2^32-1 items.
    QByteArray deep = "@Variant(";
    for (int i = 0; i < 20000; ++i) deep += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    deep += "\\0\\0\\0\\0)";
    putFile(path(), "[save1]\nname=" + deep +
                        "\nstr=5\nmoney=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n"
                        "[save2]\nname=Other\n");
    IniFileStore store(path());
    EXPECT_FALSE(store.read("save1", "name"));
    EXPECT_FALSE(store.read("save1", "money"));
    EXPECT_EQ(store.read("save1", "str"), "5");
    EXPECT_EQ(storedName(store, "save1"), "-none-");
    EXPECT_EQ(store.read("save2", "name"), "Other");
    ASSERT_TRUE(store.write("save2", {{"name", "Next"}}));
    EXPECT_EQ(IniFileStore(path()).read("save2", "name"), "Next");
}

TEST_F(StoreOnDisk, AStaleOrEmptyLockDoesNotFreezeASave) {
    const QString lockFile = path("Varnok.conf.lock");
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    struct Case {
        const char* what;
        QByteArray contents;
        bool old;
    };
    const Case cases[] = {
        {"left empty by a kill, just now", "", false},
        {"left empty long ago", "", true},
        {"of a process that is gone", {}, false},
        {"not a lock file at all", "garbage", true},
    };
    for (const Case& c : cases) {
        putFile(path(), kTwoSlots);
        if (c.contents.isNull()) {
            // Taken by a process that ended without letting it go.
            ASSERT_EQ(inChild([&] { return (new QLockFile(lockFile))->tryLock(0) ? 0 : 1; }), "exit 0");
            ASSERT_TRUE(QFileInfo::exists(lockFile));
        } else {
            putFile(lockFile, c.contents);
        }
        if (c.old) {
            QFile file(lockFile);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
        EXPECT_EQ(inChild([&] {
                      return IniFileStore(path()).write("save1", {{"name", "New"}}) ? 0 : 1;
                  }),
                  "exit 0")
            << c.what;
        EXPECT_EQ(IniFileStore(path()).read("save1", "name"), "New") << c.what;
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << c.what;
    }

    // A live game holding the lock: the save waits briefly, then is told as failed.
    putFile(path(), kTwoSlots);
    QLockFile held(lockFile);
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(inChild([&] { return IniFileStore(path()).write("save1", {{"name", "New"}}) ? 1 : 0; }), "exit 0");
    EXPECT_EQ(fileBytes(path()), kTwoSlots);
}

TEST_F(StoreOnDisk, SavingOneSlotLeavesEveryByteOfTheOtherAsItWas) {
    // The other slot as edited by hand: an escaped lone surrogate, a list holding NUL, a
    // typed value, a comment, blanks around "=", CR LF, a key the game does not know.
    const QByteArray other =
        "[save2]\r\nname=\\xd800\r\nkill=a, \\0\r\n; "
        "kept\r\nmoney=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\r\n"
        "str = \"  7\"  \r\nnote=@@x\r\n";
    const QByteArray mine = "[save1]\r\nname=Old\r\nmoney=1\r\n";
    for (const QByteArray& before : {mine + "\r\n" + other, other + "\r\n" + mine, other}) {
        putFile(path(), before);
        IniFileStore store(path());
        ASSERT_TRUE(store.write("save1", {{"name", "Вася"}, {"str", "5"}, {"money", "-5"}}));
        const QByteArray after = fileBytes(path());
        EXPECT_EQ(sectionBytes(after, "[save2]"), sectionBytes(before, "[save2]")) << after.toStdString();
        EXPECT_EQ(IniFileStore(path()).read("save1", "name"), "Вася");
    }
}

TEST_F(StoreOnDisk, DamagedCopiesStayFewAndNeverBlockASave) {
    // A hundred copies from earlier runs, as the game once made them.
    putFile(path("Varnok.conf.damaged"), "an old copy");
    for (int n = 1; n < 100; ++n) putFile(dir.filePath(QStringLiteral("Varnok.conf.damaged%1").arg(n)), "an old copy");
    const qsizetype files = 101;  // those and the store

    for (const QByteArray& damage : {QByteArray("first damage\n"), QByteArray("second damage\n")}) {
        const QByteArray damaged = kTwoSlots + damage;
        putFile(path(), damaged);
        IniFileStore store(path());
        ASSERT_TRUE(store.write("save1", {{"name", "New"}})) << damage.toStdString();
        EXPECT_EQ(fileBytes(path("Varnok.conf.damaged")), damaged);  // the newest original
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), files);
    }

    // A copy that cannot be kept: the save lands all the same, the damage left in place.
    ASSERT_TRUE(QFile::remove(path("Varnok.conf.damaged")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Varnok.conf.damaged")));
    putFile(path(), kTwoSlots + "third damage\n");
    IniFileStore store(path());
    ASSERT_TRUE(store.write("save1", {{"name", "Newer"}}));
    EXPECT_EQ(IniFileStore(path()).read("save1", "name"), "Newer");
    EXPECT_TRUE(fileBytes(path()).contains("third damage\n"));
}

TEST_F(StoreOnDisk, OnlyRegularFilesAreReadOrReplaced) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    putFile(path("target.conf"), kTwoSlots);
    ASSERT_TRUE(QFile::link(path("fifo"), path("to-fifo")));
    ASSERT_TRUE(QFile::link(path("folder"), path("to-folder")));
    ASSERT_TRUE(QFile::link(path("target.conf"), path("to-file")));
    std::vector<const char*> names = {"fifo", "to-fifo", "folder", "to-folder"};
    // A device node of its own, like /dev/null, where making one is allowed (as root):
    // the system's own are never put at risk.
    if (::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        ASSERT_TRUE(QFile::link(path("device"), path("to-device")));
        names.insert(names.end(), {"device", "to-device"});
    }

    for (const char* name : names) {
        const QString store = path(name);
        const auto before = fileTypes(store);
        EXPECT_EQ(inChild([&] {
                      IniFileStore opened(store);
                      return !opened.refresh() && !opened.write("save1", {{"name", "New"}}) ? 0 : 1;
                  }),
                  "exit 0")
            << name;
        EXPECT_EQ(fileTypes(store), before) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(path("fifo.lock")));

    // A link to a regular file, as dotfile managers make: read and written through.
    IniFileStore linked(path("to-file"));
    EXPECT_EQ(linked.read("save2", "name"), "Other");
    ASSERT_TRUE(linked.write("save1", {{"name", "New"}}));
    EXPECT_TRUE(QFileInfo(path("to-file")).isSymLink());
    EXPECT_EQ(IniFileStore(path("target.conf")).read("save1", "name"), "New");
}

class StoreInTheGame : public StoreFolder {
protected:
    RecordedMessages messages;
    RecordedEnd programEnd;
    QueuedRandomSource random{[] {}};

    std::string hubText(Game& game, const char* control) { return game.findForm("menu")->text(control); }
    void click(Game& game, const char* control) {
        const Outcome done = game.click(control);
        ASSERT_TRUE(done.ok) << done.error;
    }
};

TEST_F(StoreInTheGame, ThePanelSeesWhatAnotherRunningGameSaved) {
    putFile(path(), kTwoSlots);
    IniFileStore store(path());
    Game game(Services{random, messages, store, programEnd});
    click(game, "Command7");
    EXPECT_EQ(hubText(game, "Command8"), "Old");

    // The other game saves while this one runs.
    EXPECT_EQ(inChild([&] {
                  return IniFileStore(path()).write("save1", {{"name", "Из другой игры"}}) ? 0 : 1;
              }),
              "exit 0");
    click(game, "Command7");
    EXPECT_EQ(hubText(game, "Command8"), "Из другой игры");
    click(game, "Command8");
    EXPECT_EQ(hubText(game, "plname"), "Из другой игры");
    EXPECT_EQ(hubText(game, "str"), "3");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StoreInTheGame, AnUnreadableStoreIsToldAndLeftAlone) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    IniFileStore store(path());
    Game game(Services{random, messages, store, programEnd});
    click(game, "Command7");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0],
              "Не удалось прочитать файл сохранений: это не обычный файл или он недоступен для чтения. "
              "Слоты показаны пустыми, а сам файл игра не тронет.");
    EXPECT_EQ(hubText(game, "Command8"), "-none-");
    EXPECT_EQ(hubText(game, "Command9"), "-none-");

    click(game, "Command6");
    click(game, "Command8");
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_NE(messages.shown[2].find("Не удалось сохранить игру"), std::string::npos);
    EXPECT_TRUE(game.findForm("menu")->control("Frame2").visible);
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

}  // namespace
}  // namespace varnok::testing
