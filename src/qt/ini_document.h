#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace varnok {

// A store file in QSettings' INI format, line by line as its bytes stand. Lines are
// found as QSettings finds them (comments, quotes spanning lines, a backslash joining
// lines), and an edit touches only the lines of the keys it writes: every other byte
// of the file, the other section included, stays as it was.
class IniDocument {
public:
    using Values = std::map<QString, std::optional<QString>>;

    static IniDocument parse(QByteArrayView bytes);
    QByteArray bytes() const;

    // The key of `key` in `section` as QSettings names it ("save1/name"); empty when
    // there is none.
    static QString fullKey(const QString& section, const QString& key);

    // The text of a key; nothing when it is absent or its value is not a text.
    std::optional<QString> text(const QString& fullKey) const;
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
    bool set(const QString& fullKey, const QString& text);
    void remove(const QString& fullKey);

private:
    enum class Kind { Header, Entry, Junk };
    struct Line {
        QByteArray lead;     // what stands before it: line breaks, blanks, comments
        QByteArray content;  // the line itself, as QSettings delimits it
        Kind kind = Kind::Junk;
        QString prefix;         // its section's part of a full key: "" or "save1/"
        QString key;            // an entry's full key
        qsizetype valueAt = 0;  // where an entry's value starts in content
        bool brokenHeader = false;
    };

    void reparse();
    void closeLastLine();
    void insertAfter(std::size_t index, QByteArray content);
    void eraseIf(const std::function<bool(std::size_t, const Line&)>& drop);

    std::vector<Line> lines_;
    QByteArray tail_;        // what follows the last line
    QByteArray eol_ = "\n";  // the file's own line break, for new lines
    bool openEnd_ = false;   // the last line runs to the end of the file in a quote or an escape
};

}  // namespace varnok
