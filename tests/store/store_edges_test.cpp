// Edges where a save was lost or wrongly refused: a folder link repointed during saves, a
// lock file the player cannot write, a store the player made read-only, a relative
// XDG_CONFIG_HOME.

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "store_media.h"

namespace varnok::testing {
namespace {

// Tests save to save1; save2 is the bystander that must survive.
const QByteArray kTwoSlots =
    "[save1]\nname=Old\nstr=3\n\n"
    "[save2]\nname=Other\nstr=4\n";

// A player who is not root, for what only permissions can refuse: root passes them all.
constexpr uid_t kPlayer = 4242;
constexpr gid_t kPlayersGroup = 4343;

// `work` in a child run as a player who owns `folder` (root hands it over first); how
// the child ended.
std::string asPlayer(const QString& folder, const std::function<int()>& work) {
    // The identity changes in the child only, so the test itself stays root and can go on. Groups
    // are dropped before the user, since after setuid the process may no longer change them. Codes
    // 90 and 91 tell a failed setup from a failed `work`. Without root, `work` simply runs as the
    // current user.
    return inChild([&] {
        if (::geteuid() == 0) {
            if (::chown(QFile::encodeName(folder).constData(), kPlayer, kPlayersGroup) != 0) return 90;
            if (::setgroups(0, nullptr) != 0 || ::setgid(kPlayersGroup) != 0 || ::setuid(kPlayer) != 0) return 91;
        }
        return work();
    });
}

std::string told(StoreOutcome outcome) {
    switch (outcome) {
    case StoreOutcome::Done: return "done";
    case StoreOutcome::LockHeld: return "lock held";
    case StoreOutcome::LockUnusable: return "lock unusable";
    case StoreOutcome::NotWritable: return "not writable";
    case StoreOutcome::NoSpace: return "no space";
    case StoreOutcome::Unreadable: return "unreadable";
    case StoreOutcome::TooLarge: return "too large";
    }
    // Reached only by a value outside the cases above.
    return "?";
}

using EdgesOnEveryFile = OnMedium;

// The danger is a save that reads through the link in one folder and writes in the other: B would
// then hold "Only in A" in save2.
TEST_P(EdgesOnEveryFile, AFolderLinkRepointedDuringSavesNeverWritesOneFoldersFileFromTheOthers) {
    // A profile folder reached through a link that a sync tool repoints between two.
    for (const char* folder : {"A", "B"}) {
        ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromUtf8(folder)));
        putFile(path(folder) + QStringLiteral("/Varnok.conf"),
                QByteArray("[save1]\nname=Old\n\n[save2]\nname=Only in ") + folder + "\n");
    }
    const QByteArray link = QFile::encodeName(path("L"));
    const QByteArray flipping = QFile::encodeName(path("L.next"));
    ASSERT_EQ(::symlink("A", link.constData()), 0);

    std::atomic<bool> stop = false;
    std::thread flipper([&] {
        // The new link is made under a spare name and renamed over L, so L exists at every moment.
        // L starts at A, so n = 0 points it to B, n = 1 back to A, and so on.
        for (int n = 0; !stop; ++n) {
            (void)::unlink(flipping.constData());
            if (::symlink(n % 2 == 0 ? "B" : "A", flipping.constData()) == 0) {
                (void)::rename(flipping.constData(), link.constData());
            }
        }
    });
    const QString store = path("L") + QStringLiteral("/Varnok.conf");
    int done = 0;
    for (int n = 0; n < 300; ++n) {
        // Adds 1 for a save that landed. A save may fail while the link moves, so failures are
        // only left uncounted.
        done += open(store)->write("save1", {{"name", "Saved " + std::to_string(n)}}) == StoreOutcome::Done;
    }
    stop = true;
    flipper.join();

    // Without one landed save the checks below would prove nothing.
    EXPECT_GT(done, 0);
    for (const char* folder : {"A", "B"}) {
        // Read by the folder's own name, not through the link.
        EXPECT_EQ(open(path(folder) + QStringLiteral("/Varnok.conf"))->read("save2", "name"),
                  std::string("Only in ") + folder);
    }
}

TEST_P(EdgesOnEveryFile, ALockFileThePlayerCannotWriteStillLetsThemSave) {
    // Left by the game run as root and killed in a save: root's, readable by all.
    putFile(path(), kTwoSlots);
    putFile(path("Varnok.conf.lock"), "");
    ASSERT_EQ(::chmod(QFile::encodeName(path("Varnok.conf.lock")).constData(), 0444), 0);
    // Only the store file is given to the player here and asPlayer hands over the folder, so a
    // lock file made by root stays root's.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), kPlayer, kPlayersGroup), 0);
    }
    EXPECT_EQ(asPlayer(dir.path(),
                       [&] {
                           return told(open()->write("save1", {{"name", "New"}})) == "done" ? 0 : 1;
                       }),
              "exit 0");
    EXPECT_EQ(open()->read("save1", "name"), "New");
    EXPECT_EQ(open()->read("save2", "name"), "Other");
}

TEST_P(EdgesOnEveryFile, ALockFileThePlayerCannotOpenIsNamedAndTheFileKept) {
    putFile(path(), kTwoSlots);
    putFile(path("Varnok.conf.lock"), "");
    // With no permission bits the player cannot open the lock even for reading, unlike the 0444
    // case above.
    ASSERT_EQ(::chmod(QFile::encodeName(path("Varnok.conf.lock")).constData(), 0), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), kPlayer, kPlayersGroup), 0);
    }
    EXPECT_EQ(asPlayer(dir.path(),
                       [&] {
                           return told(open()->write("save1", {{"name", "New"}})) == "lock unusable" ? 0 : 1;
                       }),
              "exit 0");
    EXPECT_EQ(fileBytes(path()), kTwoSlots);
}

TEST_P(EdgesOnEveryFile, AStoreThePlayerMadeReadOnlyIsRefusedAndLeftAsItIs) {
    putFile(path(), kTwoSlots + "damage\n");  // so that a save would also keep a copy
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0444), 0);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);

    // Runs in the test's own process, without asPlayer. If that is root, the system would allow
    // the write, so the refusal has to come from the permission bits.
    EXPECT_EQ(told(open()->write("save1", {{"name", "New"}})), "not writable");
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    // A new file renamed into place would show another inode, even with equal bytes.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(fileBytes(path()), kTwoSlots + "damage\n");
    // Hidden files are listed too, so a leftover lock, damaged copy or temporary file would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Varnok.conf")});
}

INSTANTIATE_TEST_SUITE_P(Media, EdgesOnEveryFile, ::testing::ValuesIn(kEveryFile), mediumName);

// Only the window's store finds its own place.
using WindowStoreEdges = StoreFolder;

TEST_F(WindowStoreEdges, ARelativeConfigHomeIsIgnored) {
    const QByteArray home = QFile::encodeName(path("home"));
    const QByteArray work = QFile::encodeName(path("work"));
    ASSERT_TRUE(QDir().mkpath(path("home")) && QDir().mkpath(path("work")));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const QString oldFolder = QDir::currentPath();
    // A store that took "relative" at its word would create its folder under `work`.
    ASSERT_EQ(::chdir(work.constData()), 0);
    ::setenv("HOME", home.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", "relative", 1);

    // The outcome is kept and checked only after the environment and folder, which the whole
    // process shares, are put back.
    const StoreOutcome saved = IniFileStore().write("save1", {{"name", "New"}});
    ::setenv("HOME", oldHome.constData(), 1);
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so each is restored as it was.
    if (oldConfig.isNull()) {
        ::unsetenv("XDG_CONFIG_HOME");
    } else {
        ::setenv("XDG_CONFIG_HOME", oldConfig.constData(), 1);
    }
    ASSERT_TRUE(QDir::setCurrent(oldFolder));

    EXPECT_EQ(saved, StoreOutcome::Done);
    // With the relative setting ignored, the place falls back to .config under HOME.
    EXPECT_EQ(IniFileStore(path("home/.config/Varnok/Varnok.conf")).read("save1", "name"), "New");
    EXPECT_TRUE(QDir(path("work")).isEmpty());
}

}  // namespace
}  // namespace varnok::testing
