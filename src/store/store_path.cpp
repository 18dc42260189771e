/*
 * Follows links and splits or makes folders through POSIX calls. resolved() works on the path's
 * text, one link per pass, so a target that does not exist yet still gets a name. makeFolders()
 * climbs through folderOf() and makes what is missing on its way back.
 */
#include "store/store_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace varnok::storefile {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

}  // namespace

std::string resolved(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) break;
        // One byte over the link's length: a target that fills the buffer may be cut short, and is
        // not followed.
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) break;
        target.resize(static_cast<std::size_t>(length));
        if (target.front() != '/') {
            const std::size_t slash = current.rfind('/');
            // A relative target counts from its link's folder: "/a/link" to "b/c" gives "/a/b/c".
            if (slash != std::string::npos) target.insert(0, current, 0, slash + 1);
        }
        current = std::move(target);
    }
    return current;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool makeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (errno != ENOENT && errno != ENOTDIR) return false;
    const std::string parent = folderOf(folder);
    // "/" and "." are their own parents, which ends the climb.
    if (parent != folder && !makeFolders(parent)) return false;
    if (::mkdir(folder.c_str(), 0777) == 0) return true;
    // Another process may have made it since the first look.
    return errno == EEXIST && ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace varnok::storefile
