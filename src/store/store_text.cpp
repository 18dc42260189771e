/*
 * Holds the store's text in memory as a parsed document and converts keys and values between UTF-8
 * and the document's own text. write() and remove() both hand an edit to change(), which tries it
 * on a copy. Until that copy passes its checks, document_ stays as it was.
 */
#include "store/store_text.h"

namespace varnok {
namespace {

ini::Text keyOf(std::string_view section, std::string_view key) {
    return IniDocument::fullKey(ini::fromUtf8(section), ini::fromUtf8(key));
}

}  // namespace

StoreText::StoreText(std::string_view bytes) : document_(IniDocument::parse(bytes)) {}

std::optional<std::string> StoreText::read(std::string_view section, std::string_view key) const {
    const std::optional<ini::Text> text = document_.text(keyOf(section, key));
    if (!text) return std::nullopt;
    return ini::toUtf8(*text);
}

template <typename Edit>
StoreOutcome StoreText::change(const Edit& edit) {
    IniDocument edited = document_;
    // Taken before the edit, which updates it alongside the document: the comparison below covers
    // every key, so an edit that disturbs another one is refused too.
    IniDocument::Values expected = edited.values();
    if (!edit(edited, expected)) return StoreOutcome::NotWritable;
    const std::string bytes = edited.bytes();
    if (bytes.size() > kMaxStoreBytes) return StoreOutcome::TooLarge;
    // Nothing is kept that would not read back as meant.
    if (IniDocument::parse(bytes).values() != expected) return StoreOutcome::NotWritable;
    document_ = std::move(edited);
    return StoreOutcome::Done;
}

StoreOutcome StoreText::write(std::string_view section, const StoreEntries& entries) {
    return change([&](IniDocument& document, IniDocument::Values& expected) {
        for (const auto& [key, value] : entries) {
            const ini::Text full = keyOf(section, key);
            const ini::Text text = ini::fromUtf8(value);
            // One refused entry drops the whole copy, with the entries already set in it.
            if (!document.set(full, text)) return false;
            expected[full] = text;
        }
        return true;
    });
}

StoreOutcome StoreText::remove(std::string_view section, std::string_view key) {
    return change([&](IniDocument& document, IniDocument::Values& expected) {
        const ini::Text full = keyOf(section, key);
        // Removing an absent key leaves both sides alike, so it is no failure in itself.
        document.remove(full);
        expected.erase(full);
        return true;
    });
}

}  // namespace varnok
