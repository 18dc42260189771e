/*
 * Keeps the game's settings text in the browser page's storage and remembers why the last change
 * failed. A change goes from BrowserStore to its TextStore, which works through PageMedium, and
 * PageMedium passes loads and stores on to the SavesHost. A refusal by the page is noted in the
 * medium, and told() reads it once the change has returned. The public calls that change the store
 * therefore go through told(), so that lastFailure_ matches the outcome the caller gets.
 */
#include "web/browser_store.h"

namespace varnok {

// The page's storage as a medium. Without locks (a browser that refuses them) a change
// still goes ahead: it is still whole, and only a save made in another tab that same
// instant could be lost.
class PageMedium final : public StoreMedium {
public:
    explicit PageMedium(SavesHost& host) : host_(host) {}

    StoreOutcome lock() override {
        // The note of the previous change is cleared here. Left in place, an old Quota would be
        // reported by told() for a later change that failed for another reason.
        refusal_ = BrowserStore::Failure::None;
        (void)host_.lock();
        return StoreOutcome::Done;
    }
    void unlock() override { host_.unlock(); }

    Loaded load() override { return host_.load(); }

    StoreOutcome replace(const std::string& bytes) override {
        switch (host_.store(bytes)) {
        case SavesHost::Stored::Done: return StoreOutcome::Done;
        // The outcome alone cannot carry the page's reason, so it is noted beside it: a full quota
        // gives NoSpace with Quota, any other refusal NotWritable with Refused.
        case SavesHost::Stored::Quota: refusal_ = BrowserStore::Failure::Quota; return StoreOutcome::NoSpace;
        case SavesHost::Stored::Refused: break;
        }
        refusal_ = BrowserStore::Failure::Refused;
        return StoreOutcome::NotWritable;
    }

    bool keepDamagedCopy(const std::string& /*original*/) override { return false; }

    // What the page answered when the last change's text was not kept.
    BrowserStore::Failure refusal() const { return refusal_; }

private:
    SavesHost& host_;
    BrowserStore::Failure refusal_ = BrowserStore::Failure::None;
};

const char* failureName(BrowserStore::Failure failure) {
    // The names are literals, so the pointer stays good after the call. An empty name means no
    // failure.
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

BrowserStore::BrowserStore(SavesHost& host) : BrowserStore(std::make_unique<PageMedium>(host)) {}

// page_ is declared before text_ and so is set first, while `page` still owns the medium; the move
// then leaves `page` null. In the other order page_ would be null.
BrowserStore::BrowserStore(std::unique_ptr<PageMedium> page) : page_(page.get()), text_(std::move(page)) {}

bool BrowserStore::refresh() { return text_.refresh(); }

std::optional<std::string> BrowserStore::read(std::string_view section, std::string_view key) const {
    return text_.read(section, key);
}

StoreOutcome BrowserStore::write(std::string_view section, const StoreEntries& entries) {
    return told(text_.write(section, entries));
}

StoreOutcome BrowserStore::remove(std::string_view section, std::string_view key) {
    return told(text_.remove(section, key));
}

std::optional<std::string_view> BrowserStore::ownCause(StoreOutcome outcome) const {
    switch (outcome) {
    case StoreOutcome::NoSpace: return "в хранилище браузера не хватает места";
    case StoreOutcome::Unreadable: return "сохранения в браузере не читаются, и игра их не тронет";
    case StoreOutcome::TooLarge: return "сохранения стали бы больше, чем игра может прочитать (1 МиБ)";
    case StoreOutcome::NotWritable:
        // NotWritable has two causes, told apart by lastFailure_, so the text fits only when asked
        // about the latest change, after told() has run.
        if (lastFailure_ == Failure::Refused)
            return "браузер не даёт этому сайту сохранять данные (например, в приватном окне)";
        return "браузер не смог записать сохранения";
    case StoreOutcome::LockHeld:
    case StoreOutcome::LockUnusable:
    case StoreOutcome::Done: break;
    }
    return std::nullopt;
}

// The slots are shown empty here too, but what is not read is the page's storage.
std::optional<std::string_view> BrowserStore::ownUnreadableMessage() const {
    return "Сохранения в браузере не читаются. Слоты показаны пустыми, а сами сохранения игра не тронет.";
}

StoreOutcome BrowserStore::told(StoreOutcome outcome) {
    if (outcome == StoreOutcome::Done) {
        lastFailure_ = Failure::None;
    } else if (page_->refusal() != Failure::None) {
        // The page's own answer goes before the outcome, being more exact: after a store over the
        // quota the failure is Quota, where the outcome NoSpace would fall through to NotWritable
        // below.
        lastFailure_ = page_->refusal();
    } else if (outcome == StoreOutcome::Unreadable) {
        lastFailure_ = Failure::Unreadable;
    } else if (outcome == StoreOutcome::TooLarge) {
        lastFailure_ = Failure::TooLarge;
    } else {
        lastFailure_ = Failure::NotWritable;
    }
    return outcome;
}

}  // namespace varnok
