/*
 * Keeps the store as a plain file, for reading from memory and changing on disk. Reads answer from
 * seen_, the text as of the last refresh() or successful change. Writes and removals share
 * change(), which reads the file anew, applies the edit to that text and swaps the result in whole
 * through replaceFile().
 */
#include "web/plain_file_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "store/plain_file.h"

namespace varnok {
namespace {

using plainfile::Contents;
using plainfile::Descriptor;
using plainfile::State;
using plainfile::writeAll;

Contents readFile(const std::string& path) { return plainfile::read(path.c_str()); }

bool isReplaceable(const std::string& path) { return plainfile::isReplaceable(path.c_str()); }

// "a/b" gives "a", "/b" gives "/" and a bare "b" gives ".".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder and those above it, as the desktop's store does before a change.
bool makeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    if (errno != ENOENT) return false;
    const std::string parent = folderOf(folder);
    // "/" and "." are their own parents, which ends the recursion.
    if (parent != folder && !makeFolders(parent)) return false;
    // EEXIST counts as made: another program may have created the folder since the stat above.
    return ::mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST;
}

// Written beside the file and renamed over it: at any instant the old file or the new
// one, whole. Through a link, the link's target is replaced.
bool replaceFile(const std::string& path, const std::string& bytes) {
    char resolved[PATH_MAX];
    // Renaming over `path` itself would replace the link, not the file behind it. When nothing can
    // be resolved, as for a file not made yet, the path is used as given.
    const std::string target = ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
    const std::string beside = target + ".new";
    {
        const Descriptor fd(::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        if (fd.get() < 0) return false;
        // Flushed before the rename, so that after a crash the file's name does not stand for
        // bytes that never reached the disk.
        if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0) {
            const int why = errno;  // for the caller, past the clean-up
            ::unlink(beside.c_str());
            errno = why;
            return false;
        }
    }
    if (::rename(beside.c_str(), target.c_str()) != 0) {
        const int why = errno;
        ::unlink(beside.c_str());
        errno = why;
        return false;
    }
    return true;
}

}  // namespace

PlainFileStore::PlainFileStore(std::string file) : file_(std::move(file)) { refresh(); }

bool PlainFileStore::refresh() {
    const Contents now = readFile(file_);
    // seen_ is replaced even when the answer is false.
    seen_ = StoreText(now.bytes);
    return now.state != State::Unreadable;
}

std::optional<std::string> PlainFileStore::read(std::string_view section, std::string_view key) const {
    return seen_.read(section, key);
}

StoreOutcome PlainFileStore::write(std::string_view section, const StoreEntries& entries) {
    return change([&](StoreText& text) { return text.write(section, entries); });
}

StoreOutcome PlainFileStore::remove(std::string_view section, std::string_view key) {
    return change([&](StoreText& text) { return text.remove(section, key); });
}

template <typename Edit>
StoreOutcome PlainFileStore::change(const Edit& edit) {
    if (!isReplaceable(file_)) return StoreOutcome::Unreadable;
    if (!makeFolders(folderOf(file_))) return StoreOutcome::NotWritable;
    // The edit starts from the file as it is now, not from seen_, so what another program saved
    // since the last refresh is kept.
    const Contents now = readFile(file_);
    if (now.state == State::Unreadable) return StoreOutcome::Unreadable;
    StoreText text(now.bytes);
    const std::string copy = file_ + ".damaged";
    // The order guards the original: the text is repaired only once its damaged bytes are stored
    // in the copy. If that fails, the edit still goes ahead on the unrepaired text.
    if (text.damaged() && isReplaceable(copy) && replaceFile(copy, now.bytes)) text.repair();

    const StoreOutcome outcome = edit(text);
    // A refused edit leaves the store file and seen_ as they were, though the folders or the
    // ".damaged" copy may have been made by now.
    if (outcome != StoreOutcome::Done) return outcome;
    if (!replaceFile(file_, text.bytes())) {
        // As the desktop tells it: a full disk or a size limit apart from the rest.
        return errno == ENOSPC || errno == EDQUOT || errno == EFBIG ? StoreOutcome::NoSpace : StoreOutcome::NotWritable;
    }
    // Reached only when the file was replaced, so a failed save never shows up in read().
    seen_ = std::move(text);
    return StoreOutcome::Done;
}

}  // namespace varnok
