#pragma once

#include <string>

namespace varnok::storefile {

// The file a path names once every symbolic link on it is followed, whether or not that
// file exists yet: what is replaced, and where its lock and its new copies go, so that
// games reaching one file through different links meet at the same lock.
std::string resolved(const std::string& path);

// The folder of a path ("." for a bare name), and the name in it.
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// Makes a folder and those above it that are missing; false when it is not a folder then.
bool makeFolders(const std::string& folder);

}  // namespace varnok::storefile
