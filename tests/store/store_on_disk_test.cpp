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
#include "store_media.h"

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
int writeUnderLimit(const Medium& medium, const QString& file, rlim_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit cap{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) return 2;
    return medium.open(file)->write("save1", longRecord()) == StoreOutcome::NoSpace ? 0 : 1;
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

// What only a file can show: its lock, links, permission bits, owner, the files beside it.
using OnEveryFile = OnMedium;
// What every medium keeps alike, on hostile texts.
using HostileTextOnEveryMedium = OnMedium;

TEST_P(OnEveryFile, AWriteThatFailsPartWayIsToldAndLeavesTheOldFileWhole) {
    putFile(path(), kTwoSlots);
    EXPECT_EQ(inChild([&] { return writeUnderLimit(GetParam(), path(), 200); }), "exit 0");
    EXPECT_EQ(fileBytes(path()), kTwoSlots);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Varnok.conf")});

    // The first save, with no file yet: still none after the failure.
    EXPECT_EQ(inChild([&] { return writeUnderLimit(GetParam(), path("First.conf"), 100); }), "exit 0");
    EXPECT_FALSE(QFileInfo::exists(path("First.conf")));
}

TEST_P(OnEveryFile, ARepairThatCannotFinishLeavesTheDamagedFileWhole) {
    // The copy of the damaged file fits under the limit, the mended file does not: the
    // store's own name must still hold the original, whole.
    // Larger than the lock file, which must fit under the limit too.
    const QByteArray damaged =
        "; " + QByteArray(200, '-') + "\n[save1]\nname=Bob\nthis line has no equals sign\n[save2]\nname=Al\n";
    putFile(path(), damaged);
    EXPECT_EQ(inChild([&] { return writeUnderLimit(GetParam(), path(), static_cast<rlim_t>(damaged.size()) + 16); }),
              "exit 0");
    EXPECT_EQ(fileBytes(path()), damaged);

    const auto store = open();
    ASSERT_EQ(store->write("save1", {{"money", "10"}}), StoreOutcome::Done);
    EXPECT_EQ(fileBytes(path("Varnok.conf.damaged")), damaged);
    EXPECT_EQ(fileBytes(path()).toStdString(),
              "; " + std::string(200, '-') + "\n[save1]\nname=Bob\nmoney=10\n[save2]\nname=Al\n");
}

TEST_P(HostileTextOnEveryMedium, HostileTypedValuesAreDamagedFieldsAndNeverCrash) {
    // A list nested 20,000 deep, and a list that claims 2^32-1 items.
    QByteArray deep = "@Variant(";
    for (int i = 0; i < 20000; ++i) deep += "\\0\\0\\0\\t\\0\\0\\0\\x1";
    deep += "\\0\\0\\0\\0)";
    putFile(path(), "[save1]\nname=" + deep +
                        "\nstr=5\nmoney=@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xff)\n"
                        "[save2]\nname=Other\n");
    const auto store = open();
    EXPECT_FALSE(store->read("save1", "name"));
    EXPECT_FALSE(store->read("save1", "money"));
    EXPECT_EQ(store->read("save1", "str"), "5");
    EXPECT_EQ(storedName(*store, "save1"), "-none-");
    EXPECT_EQ(store->read("save2", "name"), "Other");
    ASSERT_EQ(store->write("save2", {{"name", "Next"}}), StoreOutcome::Done);
    EXPECT_EQ(open()->read("save2", "name"), "Next");
}

TEST_P(OnEveryFile, AStaleOrEmptyLockDoesNotFreezeASave) {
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
                      return open()->write("save1", {{"name", "New"}}) == StoreOutcome::Done ? 0 : 1;
                  }),
                  "exit 0")
            << c.what;
        EXPECT_EQ(open()->read("save1", "name"), "New") << c.what;
        EXPECT_FALSE(QFileInfo::exists(lockFile)) << c.what;
    }

    // A live game holding the lock: the save waits briefly, then is told as failed.
    putFile(path(), kTwoSlots);
    QLockFile held(lockFile);
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(inChild([&] {
                  return open()->write("save1", {{"name", "New"}}) == StoreOutcome::LockHeld ? 0 : 1;
              }),
              "exit 0");
    EXPECT_EQ(fileBytes(path()), kTwoSlots);
}

TEST_P(HostileTextOnEveryMedium, SavingOneSlotLeavesEveryByteOfTheOtherAsItWas) {
    // The other slot as edited by hand: an escaped lone surrogate, a list holding NUL, a
    // typed value, a comment, blanks around "=", CR LF, a key the game does not know.
    const QByteArray other =
        "[save2]\r\nname=\\xd800\r\nkill=a, \\0\r\n; "
        "kept\r\nmoney=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x5)\r\n"
        "str = \"  7\"  \r\nnote=@@x\r\n";
    const QByteArray mine = "[save1]\r\nname=Old\r\nmoney=1\r\n";
    for (const QByteArray& before : {mine + "\r\n" + other, other + "\r\n" + mine, other}) {
        putFile(path(), before);
        const auto store = open();
        ASSERT_EQ(store->write("save1", {{"name", "Вася"}, {"str", "5"}, {"money", "-5"}}), StoreOutcome::Done);
        const QByteArray after = fileBytes(path());
        EXPECT_EQ(sectionBytes(after, "[save2]"), sectionBytes(before, "[save2]")) << after.toStdString();
        EXPECT_EQ(open()->read("save1", "name"), "Вася");
    }
}

TEST_P(OnEveryFile, DamagedCopiesStayFewAndNeverBlockASave) {
    // A hundred copies from earlier runs, as the game once made them.
    putFile(path("Varnok.conf.damaged"), "an old copy");
    for (int n = 1; n < 100; ++n) putFile(dir.filePath(QStringLiteral("Varnok.conf.damaged%1").arg(n)), "an old copy");
    const qsizetype files = 101;  // those and the store

    for (const QByteArray& damage : {QByteArray("first damage\n"), QByteArray("second damage\n")}) {
        const QByteArray damaged = kTwoSlots + damage;
        putFile(path(), damaged);
        const auto store = open();
        ASSERT_EQ(store->write("save1", {{"name", "New"}}), StoreOutcome::Done) << damage.toStdString();
        EXPECT_EQ(fileBytes(path("Varnok.conf.damaged")), damaged);  // the newest original
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), files);
    }

    // A copy that cannot be kept: the save lands all the same, the damage left in place.
    ASSERT_TRUE(QFile::remove(path("Varnok.conf.damaged")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Varnok.conf.damaged")));
    putFile(path(), kTwoSlots + "third damage\n");
    const auto store = open();
    ASSERT_EQ(store->write("save1", {{"name", "Newer"}}), StoreOutcome::Done);
    EXPECT_EQ(open()->read("save1", "name"), "Newer");
    EXPECT_TRUE(fileBytes(path()).contains("third damage\n"));
}

TEST_P(OnEveryFile, OnlyRegularFilesAreReadOrReplaced) {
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
                      const auto opened = open(store);
                      return !opened->refresh() && opened->write("save1", {{"name", "New"}}) == StoreOutcome::Unreadable
                                 ? 0
                                 : 1;
                  }),
                  "exit 0")
            << name;
        EXPECT_EQ(fileTypes(store), before) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(path("fifo.lock")));

    // A link to a regular file, as dotfile managers make: read and written through.
    const auto linked = open(path("to-file"));
    EXPECT_EQ(linked->read("save2", "name"), "Other");
    ASSERT_EQ(linked->write("save1", {{"name", "New"}}), StoreOutcome::Done);
    EXPECT_TRUE(QFileInfo(path("to-file")).isSymLink());
    EXPECT_EQ(open(path("target.conf"))->read("save1", "name"), "New");
}

mode_t permissionBits(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

std::pair<uid_t, gid_t> ownerOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {0, 0};
    return {info.st_uid, info.st_gid};
}

TEST_P(OnEveryFile, CopiesAndReplacementsTakeTheStoresPermissionBits) {
    // A damaged file, so that a save makes the copy and then the mended file.
    for (const mode_t bits : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0664}}) {
        putFile(path(), kTwoSlots + "damage\n");
        QFile::remove(path("Varnok.conf.damaged"));
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), bits), 0);
        const auto store = open();
        ASSERT_EQ(store->write("save1", {{"name", "New"}}), StoreOutcome::Done);
        EXPECT_EQ(permissionBits(path()), bits) << std::oct << bits;
        EXPECT_EQ(permissionBits(path("Varnok.conf.damaged")), bits) << std::oct << bits;
    }
}

TEST_P(OnEveryFile, RunAsRootASaveKeepsTheFilesOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a user's file and save over it as another";
    const uid_t user = 4242;
    const gid_t group = 4343;
    putFile(path(), kTwoSlots + "damage\n");
    ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), user, group), 0);
    const auto store = open();
    ASSERT_EQ(store->write("save1", {{"name", "New"}}), StoreOutcome::Done);
    EXPECT_EQ(ownerOf(path()), std::make_pair(user, group));
    EXPECT_EQ(ownerOf(path("Varnok.conf.damaged")), std::make_pair(user, group));
    EXPECT_EQ(open()->read("save1", "name"), "New");
}

TEST_P(OnEveryFile, ASaveRemovesTheNewFilesOfGamesThatAreGoneAndLeavesNoneOfItsOwn) {
    // The pid of a game that has ended, and of a process that runs (init).
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const QString gone = path(QStringLiteral(".Varnok.conf.%1.tmp").arg(child).toUtf8().constData());
    const QString running = path(".Varnok.conf.1.tmp");
    putFile(path(), kTwoSlots);
    putFile(gone, kTwoSlots);
    putFile(running, kTwoSlots);
    putFile(path(".Varnok.conf.x.tmp"), "not the game's");

    ASSERT_EQ(open()->write("save1", {{"name", "New"}}), StoreOutcome::Done);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral(".Varnok.conf.1.tmp"), QStringLiteral(".Varnok.conf.x.tmp"),
                                 QStringLiteral("Varnok.conf")}));
}

INSTANTIATE_TEST_SUITE_P(Media, OnEveryFile, ::testing::ValuesIn(kEveryFile), mediumName);
INSTANTIATE_TEST_SUITE_P(Media, HostileTextOnEveryMedium, ::testing::ValuesIn(kEveryMedium), mediumName);

// A game's doubles beside its store.
struct GameDoubles {
    RecordedMessages messages;
    RecordedEnd programEnd;
    QueuedRandomSource random{[] {}};

    static std::string hubText(Game& game, const char* control) { return game.findForm("menu")->text(control); }
    static void click(Game& game, const char* control) {
        const Outcome done = game.click(control);
        ASSERT_TRUE(done.ok) << done.error;
    }
};

class StoreInTheGame : public OnMedium, protected GameDoubles {};
class FailedSaveInTheGame : public ::testing::Test, protected GameDoubles {};

TEST_F(FailedSaveInTheGame, NamesItsCauseAndKeepsThePanelOpen) {
    struct Case {
        StoreOutcome cause;
        const char* why;
    };
    const Case cases[] = {
        {StoreOutcome::NotWritable, "файл сохранений недоступен для записи"},
        {StoreOutcome::NoSpace, "на диске нет места или превышен предельный размер файла"},
        {StoreOutcome::LockHeld, "файл сохранений сейчас записывает другая запущенная игра"},
        {StoreOutcome::LockUnusable, "файл блокировки Varnok.conf.lock рядом с файлом сохранений недоступен"},
        {StoreOutcome::Unreadable, "файл сохранений не читается, и игра его не тронет"},
        {StoreOutcome::TooLarge, "файл сохранений стал бы больше, чем игра может прочитать (1 МиБ)"},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.refuseWrites(true, c.cause);
        Game game(Services{random, messages, store, programEnd});
        messages.shown.clear();
        click(game, "Command6");
        click(game, "Command8");
        ASSERT_EQ(messages.shown.size(), 1u) << c.why;
        EXPECT_EQ(messages.shown[0], std::string("Не удалось сохранить игру: ") + c.why +
                                         ". Ваш боец остаётся в игре, но в слот он не записан.");
        EXPECT_TRUE(game.findForm("menu")->control("Frame2").visible) << c.why;
        EXPECT_FALSE(store.read("save1", "name")) << c.why;
    }
}

TEST_P(StoreInTheGame, ThePanelSeesWhatAnotherRunningGameSaved) {
    putFile(path(), kTwoSlots);
    const auto store = open();
    Game game(Services{random, messages, *store, programEnd});
    click(game, "Command7");
    EXPECT_EQ(hubText(game, "Command8"), "Old");

    // The other game saves while this one runs.
    EXPECT_EQ(inChild([&] {
                  return open()->write("save1", {{"name", "Из другой игры"}}) == StoreOutcome::Done ? 0 : 1;
              }),
              "exit 0");
    click(game, "Command7");
    EXPECT_EQ(hubText(game, "Command8"), "Из другой игры");
    click(game, "Command8");
    EXPECT_EQ(hubText(game, "plname"), "Из другой игры");
    EXPECT_EQ(hubText(game, "str"), "3");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_P(StoreInTheGame, AnUnreadableStoreIsToldAndLeftAlone) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    const auto store = open();
    Game game(Services{random, messages, *store, programEnd});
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

INSTANTIATE_TEST_SUITE_P(Media, StoreInTheGame, ::testing::ValuesIn(kEveryMedium), mediumName);

}  // namespace
}  // namespace varnok::testing
