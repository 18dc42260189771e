#pragma once

// The save file's text without the file: the part a front end without files uses (the
// browser edition keeps this same text in the page's storage). Everything here is
// standard C++ on UTF-8 bytes; reading and replacing the file is the file store's.
//
//     StoreText text(bytes);                       // the text as it was kept
//     text.read("save1", "name");                  // a key's text, or nothing
//     StoreOutcome done = text.write("save1", entries);
//     if (done == StoreOutcome::Done) keep(text.bytes());

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "form/settings_store.h"
#include "store/ini_document.h"

namespace varnok {

// A store text this large is none the game wrote (its own are a few hundred bytes); it
// is read as unreadable, so no write makes a text larger.
inline constexpr std::size_t kMaxStoreBytes = 1 << 20;

class StoreText {
public:
    StoreText() = default;
    // The text as QSettings' INI format; any bytes at all, damaged ones read as far as
    // they go.
    explicit StoreText(std::string_view bytes);

    std::string bytes() const { return document_.bytes(); }

    // The text of a key, as UTF-8; nothing when the key is absent or its value is not a
    // text (a typed value, a damaged field).
    std::optional<std::string> read(std::string_view section, std::string_view key) const;

    // Writes every entry of a slot, or nothing: Done only when every key of the text then
    // reads back as written and the text stays within kMaxStoreBytes (TooLarge), else
    // NotWritable. The other lines keep every byte.
    StoreOutcome write(std::string_view section, const StoreEntries& entries);
    StoreOutcome remove(std::string_view section, std::string_view key);

    // Damage that a write would carry on (lines without "=", a broken header, a quote or
    // escape left open at the end): kept a copy of, then mended, by the caller's choice.
    bool damaged() const { return document_.damaged(); }
    void repair() { document_.repair(); }

private:
    // Applies `edit` to a copy and keeps it only if it lands exactly (see write).
    template <typename Edit>
    StoreOutcome change(const Edit& edit);

    IniDocument document_;
};

}  // namespace varnok
