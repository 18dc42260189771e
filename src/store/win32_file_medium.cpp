#include "store/win32_file_medium.h"

// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <chrono>
#include <cstddef>
#include <cstring>
#include <thread>

#include "store/store_text.h"

namespace varnok {
namespace {

using namespace std::chrono_literals;

// How long a save waits for another game's change before it is told as failed, as on the
// desktop.
constexpr std::chrono::milliseconds kPatience = 2s;
constexpr std::chrono::milliseconds kRetryEvery = 20ms;

// Other games read the store and take its lock while this one holds them open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Closes a handle when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (valid()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release() {
        HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }

private:
    HANDLE handle_;
};

// Whether an error of a look-up says that nothing is there (a plain file standing where a
// folder of the path should be included).
bool isAbsence(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY;
}

enum class Kind { Absent, File, Other, Failing };

// Looked at before anything is opened: a folder or a device is never opened as the store.
Kind kindOf(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return isAbsence(::GetLastError()) ? Kind::Absent : Kind::Failing;
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0) return Kind::Other;
    return Kind::File;
}

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// The folder of a path, "" for a bare name; a root keeps its separator.
std::wstring folderOf(const std::wstring& path) {
    std::size_t at = path.size();
    while (at > 0 && !isSeparator(path[at - 1])) --at;
    if (at == 0) return {};
    std::size_t end = at - 1;
    while (end > 0 && isSeparator(path[end - 1])) --end;
    return end == 0 || path[end - 1] == L':' ? path.substr(0, at) : path.substr(0, end);
}

bool isFolder(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Makes a folder and those above it that are missing; false when it is not a folder then.
bool makeFolders(const std::wstring& folder) {
    if (folder.empty()) return true;
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!isAbsence(::GetLastError())) return false;
    const std::wstring parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent)) return false;
    return ::CreateDirectoryW(folder.c_str(), nullptr) != 0 || isFolder(folder);
}

StoreOutcome failure(DWORD error) {
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? StoreOutcome::NoSpace
                                                                       : StoreOutcome::NotWritable;
}

bool writeAll(HANDLE file, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        constexpr std::size_t kChunk = 1 << 20;
        const DWORD part = static_cast<DWORD>(bytes.size() - done < kChunk ? bytes.size() - done : kChunk);
        DWORD wrote = 0;
        if (::WriteFile(file, bytes.data() + done, part, &wrote, nullptr) == 0) return false;
        if (wrote == 0) {
            ::SetLastError(ERROR_DISK_FULL);
            return false;
        }
        done += wrote;
    }
    return true;
}

// Writes `bytes` beside `target` as "NAME.new", flushes them to disk and renames them over
// it, written through, so that at any instant the file is the old one or the new one,
// whole. Not ReplaceFileW: it moves the old file aside before the new one takes its
// name (Wine's as well), and a kill between the two leaves no store at all. The new
// file takes the old one's visible attributes (hidden, say) first. A "NAME.new" left by
// a game killed mid-save is made afresh: the lock is held, so it is no other game's.
StoreOutcome writeBeside(const std::wstring& target, const std::string& bytes) {
    const std::wstring fresh = target + L".new";
    bool written = false;
    DWORD error = ERROR_SUCCESS;
    {
        const Handle file(
            ::CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) return failure(::GetLastError());
        written = writeAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) != 0;
        if (!written) error = ::GetLastError();
    }
    if (!written) {
        ::DeleteFileW(fresh.c_str());
        return failure(error);
    }
    const DWORD old = ::GetFileAttributesW(target.c_str());
    if (old != INVALID_FILE_ATTRIBUTES) {
        (void)::SetFileAttributesW(fresh.c_str(), old & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED));
    }
    // A file anyone holds open is not replaced (by Wine at all, by Windows unless every
    // holder lets it be deleted), and another game reading the store or following a link
    // to it holds it for a moment: the swap is tried again until the patience runs out.
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (::MoveFileExW(fresh.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) {
            return StoreOutcome::Done;
        }
        error = ::GetLastError();
        const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        if (!held || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kRetryEvery);
    }
    ::DeleteFileW(fresh.c_str());
    return failure(error);
}

// The path whole, with the system's separators: what the game was started in never moves
// the store, and every call of a change (ReplaceFileW among them, which Wine refuses a
// path with "/") is given the same path.
std::wstring fullPath(std::wstring path) {
    if (path.empty()) return path;
    const DWORD length = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    const DWORD written = ::GetFullPathNameW(path.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) return path;
    full.resize(written);
    return full;
}

StoreMedium::Loaded unreadable() { return {StoreMedium::Kept::Unreadable, {}}; }

// The file a path names once every link on the way and in its place is followed, so
// that a save through a link lands in the file it points at and the link stays (a
// rename over the link would put a file in its place), and two games through two links
// share one lock. The path itself when nothing opens there; empty for a link that
// points at nothing, whose target cannot be made through it.
std::wstring linkedFile(const std::wstring& path) {
    const Handle file(
        ::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        const bool link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        return link ? std::wstring() : path;
    }
    constexpr DWORD kDosPath = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    const DWORD length = ::GetFinalPathNameByHandleW(file.get(), nullptr, 0, kDosPath);
    if (length == 0) return path;
    std::wstring linked(length, L'\0');
    const DWORD written = ::GetFinalPathNameByHandleW(file.get(), linked.data(), length, kDosPath);
    if (written == 0 || written >= length) return path;
    linked.resize(written);
    return linked;
}

// Whether something the system does not show stands at an absent store's place: under
// Wine a link that points at nothing looks absent, yet a save renamed over it would
// replace the link. A file made anew there says so by finding the name taken; one that
// is made is gone once closed.
bool unseenEntry(const std::wstring& path) {
    const HANDLE probe = ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

// The lock file, opened to be locked (`opened`), or why not. One the player may not write
// (left by the game run as an administrator) is opened for reading, which is all its
// lock needs.
StoreOutcome openLock(const std::wstring& path, HANDLE& opened) {
    if (kindOf(path) == Kind::Other) return StoreOutcome::LockUnusable;
    HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kShareAll, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED) {
        handle = ::CreateFileW(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    if (handle == INVALID_HANDLE_VALUE) {
        // Absent and not to be made: the folder refuses the store's new file as well.
        return isAbsence(::GetLastError()) ? StoreOutcome::NotWritable : StoreOutcome::LockUnusable;
    }
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return StoreOutcome::LockUnusable;
    }
    opened = handle;
    return StoreOutcome::Done;
}

}  // namespace

Win32FileMedium::Win32FileMedium(std::wstring file) : file_(fullPath(std::move(file))), place_(file_) {}

Win32FileMedium::~Win32FileMedium() { unlock(); }

StoreOutcome Win32FileMedium::lock() {
    // What is not a file on disk is left as it is; looked at before any folder or lock is
    // made beside it.
    if (file_.empty()) return StoreOutcome::NotWritable;
    const Kind kind = kindOf(file_);
    if (kind == Kind::Other || kind == Kind::Failing) return StoreOutcome::Unreadable;
    place_ = kind == Kind::File ? linkedFile(file_) : file_;
    if (place_.empty()) return StoreOutcome::NotWritable;
    if (!makeFolders(folderOf(place_))) return StoreOutcome::NotWritable;
    // A store the player made read-only is theirs not to touch.
    const DWORD attributes = ::GetFileAttributesW(place_.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return StoreOutcome::NotWritable;
    }

    const std::wstring lockFile = place_ + L".lock";
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        HANDLE handle = INVALID_HANDLE_VALUE;
        if (const StoreOutcome opened = openLock(lockFile, handle); opened != StoreOutcome::Done) return opened;
        Handle file(handle);
        OVERLAPPED whole{};
        if (::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole) != 0) {
            lock_ = file.release();
            // Looked at under the lock: another game's first save may have just made it.
            if (kindOf(place_) == Kind::Absent && unseenEntry(place_)) return StoreOutcome::NotWritable;
            return StoreOutcome::Done;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) return StoreOutcome::LockUnusable;
        if (std::chrono::steady_clock::now() >= deadline) return StoreOutcome::LockHeld;
        std::this_thread::sleep_for(kRetryEvery);
    }
}

// The lock file stays: one removed while another game opens it would be refused to that
// game (a file being deleted cannot be opened), and told as unusable.
void Win32FileMedium::unlock() {
    place_ = file_;
    if (lock_ == nullptr) return;
    OVERLAPPED whole{};
    ::UnlockFileEx(lock_, 0, 1, 0, &whole);
    ::CloseHandle(lock_);
    lock_ = nullptr;
}

StoreMedium::Loaded Win32FileMedium::load() {
    switch (kindOf(place_)) {
    case Kind::Absent: return {Kept::Absent, {}};
    case Kind::Other:
    case Kind::Failing: return unreadable();
    case Kind::File: break;
    }
    const Handle file(::CreateFileW(place_.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.valid()) return isAbsence(::GetLastError()) ? Loaded{Kept::Absent, {}} : unreadable();
    // A pipe in the file's place (as Wine shows a named pipe of the file system) is
    // never read.
    LARGE_INTEGER size{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK || ::GetFileSizeEx(file.get(), &size) == 0 ||
        size.QuadPart > static_cast<LONGLONG>(kMaxStoreBytes)) {
        return unreadable();
    }
    Loaded loaded{Kept::Read, {}};
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) == 0) return unreadable();
        if (got == 0) break;
        loaded.bytes.append(buffer, got);
        if (loaded.bytes.size() > kMaxStoreBytes) return unreadable();
    }
    return loaded;
}

StoreOutcome Win32FileMedium::replace(const std::string& bytes) { return writeBeside(place_, bytes); }

bool Win32FileMedium::keepDamagedCopy(const std::string& original) {
    // One copy, the newest: an older one was of a file that was mended since.
    const std::wstring copy = place_ + L".damaged";
    return kindOf(copy) != Kind::Other && writeBeside(copy, original) == StoreOutcome::Done;
}

namespace {

// The folder %APPDATA% names, if it is a whole path to a folder there is.
std::wstring appDataFromEnvironment() {
    std::wstring folder(MAX_PATH, L'\0');
    DWORD length = ::GetEnvironmentVariableW(L"APPDATA", folder.data(), static_cast<DWORD>(folder.size()));
    if (length >= folder.size()) {
        folder.resize(length);
        length = ::GetEnvironmentVariableW(L"APPDATA", folder.data(), static_cast<DWORD>(folder.size()));
    }
    if (length == 0 || length >= folder.size()) return {};
    folder.resize(length);
    const bool whole =
        folder.size() > 2 && ((folder[1] == L':' && folder[2] == L'\\') || folder.rfind(L"\\\\", 0) == 0);
    const DWORD attributes = ::GetFileAttributesW(folder.c_str());
    if (!whole || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return {};
    return folder;
}

// The player's roaming application data, as %APPDATA% names it. Windows sets it for
// every program it starts; only without it is shell32 asked, loaded then: it is more
// than a megabyte of the program's memory, for this one call.
std::wstring perUserFile() {
    std::wstring folder = appDataFromEnvironment();
    if (folder.empty()) {
        HMODULE shell = ::LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        using GetFolderPath = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
        const FARPROC found = shell != nullptr ? ::GetProcAddress(shell, "SHGetFolderPathW") : nullptr;
        GetFolderPath getFolderPath = nullptr;
        static_assert(sizeof getFolderPath == sizeof found);
        std::memcpy(&getFolderPath, &found, sizeof getFolderPath);
        wchar_t path[MAX_PATH] = {};
        // Made when the profile has none yet. Without one, no file: the saves are then
        // refused, never written where the game happens to run.
        if (getFolderPath != nullptr &&
            getFolderPath(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path) == S_OK) {
            folder = path;
        }
        if (shell != nullptr) ::FreeLibrary(shell);
        if (folder.empty()) return {};
    }
    return folder + L"\\Varnok\\Varnok.conf";
}

}  // namespace

Win32FileStore::Win32FileStore() : Win32FileStore(perUserFile()) {}

Win32FileStore::Win32FileStore(const std::wstring& file) : TextStore(std::make_unique<Win32FileMedium>(file)) {
    refresh();
}

}  // namespace varnok
