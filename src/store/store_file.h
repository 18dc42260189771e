#pragma once

#include <QString>
#include <string>

#include "form/settings_store.h"
#include "store/plain_file.h"

// The store file on disk: read only when it is a regular file (through a symbolic link
// too), and replaced whole or not at all.
namespace varnok::storefile {

using State = plainfile::State;
using Contents = plainfile::Contents;

// Never opens a pipe, a device or a folder for reading, so it never blocks on one. A
// file over kMaxStoreBytes is unreadable.
Contents read(const QString& path);

// Whether `path` names nothing or, through any links, a regular file: what may be
// replaced.
bool isReplaceable(const QString& path);

// Writes `bytes` beside the file `path` resolves to, flushes them to disk and renames
// them over it, so that at any instant the file is the old one or the new one, whole. A
// link is kept and its target replaced. The new file takes the permission bits, owner
// and group of `like` where that is a regular file (the file itself, for a save), as far
// as the process may give them. Unless Done, the old file is as it was: NoSpace for a
// full disk, a quota or a file-size limit (never a SIGXFSZ), NotWritable otherwise.
StoreOutcome replace(const QString& path, const std::string& bytes, const QString& like);

}  // namespace varnok::storefile
