#include "qt/ini_document.h"

#include <algorithm>
#include <utility>

#include "qt/ini_text.h"

namespace varnok {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }
bool isSpecial(char c) { return isLineBreak(c) || c == '"' || c == ';' || c == '=' || c == '\\'; }

struct Found {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;  // the first "=" outside quotes
    bool inQuotes = false;  // when the line ran to the end of the data
};

// The next line from `pos`, delimited as QSettings' reader does: blanks and empty lines
// before it and comment lines (";" first) are skipped; it ends at a line break or a ";"
// outside quotes; a quote runs over line breaks, and a backslash takes the character
// after it (a line break after it, CR LF or LF CR as one).
Found nextLine(QByteArrayView d, qsizetype pos) {
    const qsizetype n = d.size();
    Found f;
    f.start = pos;
    while (f.start < n && isBlank(d[f.start])) ++f.start;
    qsizetype i = f.start;
    while (i < n) {
        const char ch = d[i++];
        if (!isSpecial(ch)) continue;
        if (ch == '=') {
            if (!f.inQuotes && f.equals == -1) f.equals = i - 1;
        } else if (isLineBreak(ch)) {
            if (i == f.start + 1) {
                ++f.start;
            } else if (!f.inQuotes) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < n) {
                const char escaped = d[i++];
                if (i < n && isLineBreak(escaped) && isLineBreak(d[i]) && d[i] != escaped) ++i;
            }
        } else if (ch == '"') {
            f.inQuotes = !f.inQuotes;
        } else if (i == f.start + 1) {  // ';' first: a comment line
            while (i < n && !isLineBreak(d[i])) ++i;
            while (i < n && isBlank(d[i])) ++i;
            f.start = i;
        } else if (!f.inQuotes) {
            --i;
            break;
        }
    }
    f.end = i;
    return f;
}

// Whether a line ends where it stands when a line break follows it, whichever break,
// or would run on (an open quote, a backslash waiting for its character or for the
// other half of an escaped CR LF).
bool endsBeforeALineBreak(const QByteArray& content) {
    for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
        const QByteArray probe = content + lineBreak + 'x';
        if (nextLine(probe, 0).end != content.size()) return false;
    }
    return true;
}

// What a line reads as when it is an entry.
std::optional<QString> textOfLine(const QByteArray& content) {
    const qsizetype equals = nextLine(content, 0).equals;
    if (content.startsWith('[') || equals < 0) return std::nullopt;
    return ini::textOfValue(QByteArrayView(content).sliced(equals + 1));
}

bool isAllBlank(const QByteArray& bytes) { return std::all_of(bytes.begin(), bytes.end(), isBlank); }

qsizetype firstLineBreak(const QByteArray& bytes) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (isLineBreak(bytes[i])) return i;
    }
    return -1;
}

// CR LF counts as one.
qsizetype lineBreakCount(const QByteArray& bytes) {
    const qsizetype lf = bytes.count('\n');
    return lf > 0 ? lf : bytes.count('\r');
}

// The header of the section whose keys start with `prefix`.
QByteArray headerFor(const QString& prefix) {
    if (prefix.isEmpty()) return "[General]";
    const QByteArray name = ini::escapedKey(prefix.chopped(1));
    // "[General]" would name the keys outside every section; QSettings marks the section
    // of that name with "%".
    if (name.compare("general", Qt::CaseInsensitive) == 0) return "[%" + name + "]";
    return "[" + name + "]";
}

}  // namespace

IniDocument IniDocument::parse(QByteArrayView data) {
    IniDocument doc;
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype leadStart = 0;
    QString prefix;
    bool lastInQuotes = false;
    for (;;) {
        const Found f = nextLine(data, pos);
        if (f.end <= f.start) break;
        Line line;
        line.lead = data.sliced(leadStart, f.start - leadStart).toByteArray();
        line.content = data.sliced(f.start, f.end - f.start).toByteArray();
        if (line.content.startsWith('[')) {
            line.kind = Kind::Header;
            const qsizetype close = line.content.indexOf(']');
            line.brokenHeader = close == -1;
            const QByteArray name =
                line.content.sliced(1, (line.brokenHeader ? line.content.size() : close) - 1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0) {
                prefix.clear();
            } else if (name.compare("%general", Qt::CaseInsensitive) == 0) {
                prefix = QString::fromLatin1(name.sliced(1)) + u'/';
            } else {
                prefix = ini::unescapedKey(name) + u'/';
            }
        } else if (f.equals != -1) {
            line.kind = Kind::Entry;
            qsizetype keyEnd = f.equals - f.start;
            while (keyEnd > 0 && (line.content[keyEnd - 1] == ' ' || line.content[keyEnd - 1] == '\t')) --keyEnd;
            line.key = prefix + ini::unescapedKey(line.content.first(keyEnd));
            line.valueAt = f.equals - f.start + 1;
        }
        line.prefix = prefix;
        doc.lines_.push_back(std::move(line));
        lastInQuotes = f.inQuotes;
        pos = leadStart = f.end;
    }
    doc.tail_ = data.sliced(leadStart).toByteArray();
    const qsizetype lf = data.indexOf('\n');
    doc.eol_ = lf > 0 && data[lf - 1] == '\r' ? "\r\n" : "\n";
    doc.openEnd_ = !doc.lines_.empty() && doc.tail_.isEmpty() &&
                   (lastInQuotes || !endsBeforeALineBreak(doc.lines_.back().content));
    return doc;
}

QByteArray IniDocument::bytes() const {
    QByteArray out;
    for (const Line& line : lines_) out += line.lead + line.content;
    return out + tail_;
}

QString IniDocument::fullKey(const QString& section, const QString& key) {
    // As QSettings normalises a key: runs of "/" as one, none at either end.
    QString out;
    bool slash = false;
    for (const QChar c : section + u'/' + key) {
        if (c == u'/') {
            slash = true;
            continue;
        }
        if (slash && !out.isEmpty()) out += u'/';
        slash = false;
        out += c;
    }
    return out;
}

std::optional<QString> IniDocument::text(const QString& fullKey) const {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (it->kind == Kind::Entry && it->key == fullKey)
            return ini::textOfValue(QByteArrayView(it->content).sliced(it->valueAt));
    }
    return std::nullopt;
}

IniDocument::Values IniDocument::values() const {
    Values values;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Entry)
            values[line.key] = ini::textOfValue(QByteArrayView(line.content).sliced(line.valueAt));
    }
    return values;
}

bool IniDocument::damaged() const {
    if (openEnd_) return true;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Junk || line.brokenHeader) return true;
    }
    return false;
}

void IniDocument::repair() {
    closeLastLine();
    for (Line& line : lines_) {
        if (line.brokenHeader) line.content = headerFor(line.prefix);
    }
    eraseIf([](std::size_t, const Line& line) { return line.kind == Kind::Junk; });
    reparse();
}

bool IniDocument::set(const QString& fullKey, const QString& text) {
    if (fullKey.isEmpty()) return false;
    closeLastLine();
    const qsizetype slash = fullKey.indexOf(u'/');
    const QString prefix = slash == -1 ? QString() : fullKey.first(slash + 1);
    QByteArray content = ini::escapedKey(fullKey.sliced(prefix.size())) + '=' + ini::escapedText(text);

    std::size_t last = lines_.size();
    for (std::size_t i = lines_.size(); i-- > 0;) {
        if (lines_[i].kind == Kind::Entry && lines_[i].key == fullKey) {
            last = i;
            break;
        }
    }
    if (last < lines_.size()) {
        lines_[last].content = std::move(content);
        eraseIf([&](std::size_t i, const Line& line) {
            return i < last && line.kind == Kind::Entry && line.key == fullKey;
        });
    } else {
        std::size_t end = lines_.size();
        for (std::size_t i = lines_.size(); i-- > 0;) {
            if (lines_[i].prefix == prefix) {
                end = i;
                break;
            }
        }
        if (end == lines_.size()) {
            // A new section, after a blank line as QSettings writes them.
            Line header;
            header.lead = std::exchange(tail_, eol_);
            if (!header.lead.isEmpty() && !isLineBreak(header.lead.back())) header.lead += eol_;
            if (!lines_.empty() && lineBreakCount(header.lead) < 2) header.lead += eol_;
            header.content = headerFor(prefix);
            lines_.push_back(std::move(header));
            end = lines_.size() - 1;
        }
        insertAfter(end, std::move(content));
    }
    reparse();
    return true;
}

void IniDocument::remove(const QString& fullKey) {
    closeLastLine();
    eraseIf([&](std::size_t, const Line& line) { return line.kind == Kind::Entry && line.key == fullKey; });
    reparse();
}

void IniDocument::reparse() { *this = parse(bytes()); }

// A last line left open would swallow whatever is written after it. It is closed with
// what changes nothing it reads as: a blank after a lone backslash (an escape that is
// dropped), the other half of an escaped line break, a closing quote.
void IniDocument::closeLastLine() {
    if (!openEnd_) return;
    QByteArray& content = lines_.back().content;
    const std::optional<QString> before = textOfLine(content);
    for (const char* suffix : {" ", "\"", " \"", "\n", "\n\"", "\r", "\r\""}) {
        const QByteArray closed = content + suffix;
        if (endsBeforeALineBreak(closed) && textOfLine(closed) == before) {
            content = closed;
            openEnd_ = false;
            return;
        }
    }
    const std::size_t last = lines_.size() - 1;
    eraseIf([last](std::size_t i, const Line&) { return i == last; });
    openEnd_ = false;
}

void IniDocument::insertAfter(std::size_t index, QByteArray content) {
    // The new line starts after the line break that ends line `index` (a comment on that
    // line stays where it is), and that same break ends it: another kind of break could
    // complete an escaped one at the end of line `index` and join the two.
    QByteArray& next = index + 1 < lines_.size() ? lines_[index + 1].lead : tail_;
    Line line;
    line.content = std::move(content);
    const qsizetype lineBreak = firstLineBreak(next);
    if (lineBreak == -1) {
        line.lead = next + eol_;
        next = eol_;
    } else {
        const bool crlf = next.sliced(lineBreak).startsWith("\r\n");
        line.lead = next.first(lineBreak + (crlf ? 2 : 1));
        next = next.sliced(lineBreak);
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(line));
}

void IniDocument::eraseIf(const std::function<bool(std::size_t, const Line&)>& drop) {
    // In one pass, for files of many lines. Comments (or a byte order mark) before a
    // dropped line stay, before the line that follows. Its blank lead goes with it, unless
    // the line before would then run on (an escaped CR meeting an LF, or the end of the
    // file): then every lead stays.
    auto erased = [&](bool keepBlankLeads) {
        IniDocument out = *this;
        out.lines_.clear();
        QByteArray carried;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            if (drop(i, line)) {
                if (keepBlankLeads || !isAllBlank(line.lead)) carried += line.lead;
                continue;
            }
            out.lines_.push_back(line);
            out.lines_.back().lead.prepend(std::exchange(carried, QByteArray()));
        }
        out.tail_.prepend(carried);
        return out;
    };
    IniDocument tidy = erased(false);
    const IniDocument again = parse(tidy.bytes());
    const bool same = !again.openEnd_ && again.lines_.size() == tidy.lines_.size() &&
                      std::equal(tidy.lines_.begin(), tidy.lines_.end(), again.lines_.begin(),
                                 [](const Line& a, const Line& b) { return a.content == b.content; });
    *this = same ? std::move(tidy) : erased(true);
}

}  // namespace varnok
