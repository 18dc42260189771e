#pragma once

#include <string>

#include "form/settings_store.h"

// The store file replaced whole or not at all, in the folder a change holds open.
namespace varnok::storefile {

// Writes `bytes` beside the file `name` of the folder open as `folder`, flushes them to
// disk and renames them over it, so that at any instant the file is the old one or the
// new one, whole. The new file takes the permission bits, owner and group of the file
// `like` of that folder where that is a regular file (the store itself, for a save), as
// far as the process may give them. Unless Done, the old file is as it was: NoSpace for
// a full disk, a quota or a file-size limit (never a SIGXFSZ), NotWritable otherwise.
StoreOutcome replace(int folder, const std::string& name, const std::string& bytes, const std::string& like);

}  // namespace varnok::storefile
