#include "store/text_store.h"

namespace varnok {
namespace {

bool readable(const StoreMedium::Loaded& loaded) {
    return loaded.kept != StoreMedium::Kept::Unreadable && loaded.bytes.size() <= kMaxStoreBytes;
}

// Ends the medium's change however it ends.
class Unlocking {
public:
    explicit Unlocking(StoreMedium& medium) : medium_(medium) {}
    ~Unlocking() { medium_.unlock(); }
    Unlocking(const Unlocking&) = delete;
    Unlocking& operator=(const Unlocking&) = delete;

private:
    StoreMedium& medium_;
};

}  // namespace

TextStore::TextStore(std::unique_ptr<StoreMedium> medium) : medium_(std::move(medium)) {}

bool TextStore::refresh() {
    const StoreMedium::Loaded now = medium_->load();
    const bool ok = readable(now);
    seen_ = ok ? StoreText(now.bytes) : StoreText();
    return ok;
}

std::optional<std::string> TextStore::read(std::string_view section, std::string_view key) const {
    return seen_.read(section, key);
}

StoreOutcome TextStore::write(std::string_view section, const StoreEntries& entries) {
    return change([&](StoreText& text) { return text.write(section, entries); });
}

StoreOutcome TextStore::remove(std::string_view section, std::string_view key) {
    return change([&](StoreText& text) { return text.remove(section, key); });
}

StoreOutcome TextStore::change(const std::function<StoreOutcome(StoreText&)>& edit) {
    const Unlocking unlocking(*medium_);
    if (const StoreOutcome locked = medium_->lock(); locked != StoreOutcome::Done) return locked;

    // The text as it is now: another running game (another tab) may have saved since.
    const StoreMedium::Loaded now = medium_->load();
    if (!readable(now)) return StoreOutcome::Unreadable;
    StoreText text(now.bytes);
    // A damaged text is mended before the first write, once its original is kept beside
    // it. When no copy can be kept, the write goes on with the damage left in place, so
    // that nothing of the original is lost and saving still works.
    if (text.damaged() && medium_->keepDamagedCopy(now.bytes)) text.repair();

    const StoreOutcome outcome = edit(text);
    if (outcome != StoreOutcome::Done) return outcome;
    const StoreOutcome written = medium_->replace(text.bytes());
    if (written != StoreOutcome::Done) return written;
    seen_ = std::move(text);
    return StoreOutcome::Done;
}

}  // namespace varnok
