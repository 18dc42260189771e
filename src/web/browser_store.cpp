#include "web/browser_store.h"

namespace varnok {
namespace {

// Releases the page's lock however the change ends.
class HeldLock {
public:
    explicit HeldLock(SavesHost& host) : host_(host) {
        // Without locks (a browser that refuses them) the change still goes ahead: it is
        // still whole, and only a save made in another tab that same instant could be lost.
        (void)host_.lock();
    }
    ~HeldLock() { host_.unlock(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    SavesHost& host_;
};

bool readable(const SavesHost::Loaded& loaded) {
    return loaded.kept != SavesHost::Kept::Unreadable && loaded.text.size() <= kMaxStoreBytes;
}

}  // namespace

const char* failureName(BrowserStore::Failure failure) {
    switch (failure) {
    case BrowserStore::Failure::None: return "";
    case BrowserStore::Failure::Unreadable: return "unreadable";
    case BrowserStore::Failure::TooLarge: return "toolarge";
    case BrowserStore::Failure::NotWritable: return "notwritable";
    case BrowserStore::Failure::Quota: return "quota";
    case BrowserStore::Failure::Refused: return "refused";
    }
    return "";
}

bool BrowserStore::refresh() {
    const SavesHost::Loaded now = host_.load();
    const bool ok = readable(now);
    seen_ = ok ? StoreText(now.text) : StoreText();
    return ok;
}

std::optional<std::string> BrowserStore::read(std::string_view section, std::string_view key) const {
    return seen_.read(section, key);
}

StoreOutcome BrowserStore::write(std::string_view section, const StoreEntries& entries) {
    return change([&](StoreText& text) { return text.write(section, entries); });
}

StoreOutcome BrowserStore::remove(std::string_view section, std::string_view key) {
    return change([&](StoreText& text) { return text.remove(section, key); });
}

std::optional<std::string_view> BrowserStore::ownCause(StoreOutcome outcome) const {
    switch (outcome) {
    case StoreOutcome::NoSpace: return "в хранилище браузера не хватает места";
    case StoreOutcome::Unreadable: return "сохранения в браузере не читаются, и игра их не тронет";
    case StoreOutcome::TooLarge: return "сохранения стали бы больше, чем игра может прочитать (1 МиБ)";
    case StoreOutcome::NotWritable:
        if (lastFailure_ == Failure::Refused)
            return "браузер не даёт этому сайту сохранять данные (например, в приватном окне)";
        return "браузер не смог записать сохранения";
    case StoreOutcome::LockHeld:
    case StoreOutcome::Done: break;
    }
    return std::nullopt;
}

template <typename Edit>
StoreOutcome BrowserStore::change(const Edit& edit) {
    const HeldLock lock(host_);
    // The text as it is now: another tab may have saved since it was read.
    const SavesHost::Loaded now = host_.load();
    if (!readable(now)) {
        lastFailure_ = Failure::Unreadable;
        return StoreOutcome::Unreadable;
    }
    // A damaged text keeps its damage: the page has no place beside it for a copy of the
    // original, so nothing of it is mended away.
    StoreText text(now.text);
    switch (const StoreOutcome edited = edit(text)) {
    case StoreOutcome::Done: break;
    case StoreOutcome::TooLarge: lastFailure_ = Failure::TooLarge; return edited;
    default: lastFailure_ = Failure::NotWritable; return edited;
    }
    switch (host_.store(text.bytes())) {
    case SavesHost::Stored::Done: break;
    case SavesHost::Stored::Quota: lastFailure_ = Failure::Quota; return StoreOutcome::NoSpace;
    case SavesHost::Stored::Refused: lastFailure_ = Failure::Refused; return StoreOutcome::NotWritable;
    }
    seen_ = std::move(text);
    lastFailure_ = Failure::None;
    return StoreOutcome::Done;
}

}  // namespace varnok
