#pragma once

#include <QString>
#include <string>

// The store file on disk: read only when it is a regular file (through a symbolic link
// too), and replaced whole or not at all.
namespace varnok::storefile {

enum class State {
    Absent,      // nothing there (yet)
    Read,        // a regular file, read whole
    Unreadable,  // something that is not a regular file, too large, or failing to read
};

struct Contents {
    State state = State::Absent;
    std::string bytes;
};

// Never opens a pipe, a device or a folder for reading, so it never blocks on one. A
// file over kMaxStoreBytes is unreadable.
Contents read(const QString& path);

// Whether `path` names nothing or, through any links, a regular file: what may be
// replaced.
bool isReplaceable(const QString& path);

// Writes `bytes` beside the file, flushes them to disk and renames them over it, so
// that at any instant the file is the old one or the new one, whole. A link is kept and
// its target replaced. False, with the old file as it was, when any step fails.
bool replace(const QString& path, const std::string& bytes);

}  // namespace varnok::storefile
