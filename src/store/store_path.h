#pragma once

#include <QString>

namespace varnok::storefile {

// The file a path names once every symbolic link on it is followed, whether or not that
// file exists yet: what is replaced, and where its lock and its new copies go, so that
// games reaching one file through different links meet at the same lock.
QString resolved(const QString& path);

// The folder of a path ("." for a bare name).
QString folderOf(const QString& path);

}  // namespace varnok::storefile
