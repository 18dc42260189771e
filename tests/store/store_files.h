#pragma once

// Helpers for tests of the store on real files: a fresh folder, whole-file reads and
// writes, and work done in a child process (for limits that must not reach the test,
// and as a watchdog on what must not freeze).

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <string>

namespace varnok::testing {

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// How a child process ended: "exit N" or "signal N".
inline std::string inChild(const std::function<int()>& work, unsigned watchdogSeconds = 10) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(watchdogSeconds);  // SIGALRM ends a child that froze
        ::_exit(work());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return "no child";
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
}

class StoreFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name = "Varnok.conf") const { return dir.filePath(QString::fromUtf8(name)); }
};

}  // namespace varnok::testing
