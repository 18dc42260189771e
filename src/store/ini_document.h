#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/ini_text.h"

namespace varnok {

// A store file in QSettings' INI format, line by line as its bytes stand. Lines are
// found as QSettings finds them (comments, quotes spanning lines, a backslash joining
// lines), and an edit touches only the lines of the keys it writes: every other byte
// of the file, the other section included, stays as it was. Keys and texts are UTF-16,
// as QSettings holds them; the bytes are the file's.
class IniDocument {
public:
    using Values = std::map<ini::Text, std::optional<ini::Text>>;

    static IniDocument parse(std::string_view bytes);
    std::string bytes() const;

    // The key of `key` in `section` as QSettings names it ("save1/name"); empty when
    // there is none.
    static ini::Text fullKey(std::u16string_view section, std::u16string_view key);

    // The text of a key; nothing when it is absent or its value is not a text.
    std::optional<ini::Text> text(const ini::Text& fullKey) const;
    // Every key with what it reads as, the last line of a key winning.
    Values values() const;

    // Lines QSettings cannot take (no "=", a section header without "]") or a last line
    // left open (a quote or an escape running to the end of the file).
    bool damaged() const;
    // Drops the lines without "=", closes the broken section headers and the last line.
    void repair();

    // Writes a key: its last line is replaced where it stands, other lines of it are
    // dropped; a new key goes at the end of its section, a new section at the end of
    // the file. False when the key names nothing.
    bool set(const ini::Text& fullKey, std::u16string_view text);
    void remove(const ini::Text& fullKey);

private:
    enum class Kind { Header, Entry, Junk };
    struct Line {
        std::string lead;     // what stands before it: line breaks, blanks, comments
        std::string content;  // the line itself, as QSettings delimits it
        Kind kind = Kind::Junk;
        ini::Text prefix;         // its section's part of a full key: "" or "save1/"
        ini::Text key;            // an entry's full key
        std::size_t valueAt = 0;  // where an entry's value starts in content
        bool brokenHeader = false;
    };

    void reparse();
    void closeLastLine();
    void insertAfter(std::size_t index, std::string content);
    void eraseIf(const std::function<bool(std::size_t, const Line&)>& drop);

    std::vector<Line> lines_;
    std::string tail_;        // what follows the last line
    std::string eol_ = "\n";  // the file's own line break, for new lines
    bool openEnd_ = false;    // the last line runs to the end of the file in a quote or an escape
};

}  // namespace varnok
