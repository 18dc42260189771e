#include "store/ini_document.h"

#include <algorithm>
#include <utility>

namespace varnok {
namespace {

constexpr std::size_t kNone = std::string::npos;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }
bool isSpecial(char c) { return isLineBreak(c) || c == '"' || c == ';' || c == '=' || c == '\\'; }
bool isAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back())) text.remove_suffix(1);
    return text;
}

ini::Text fromLatin1(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

struct Found {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t equals = kNone;  // the first "=" outside quotes
    bool inQuotes = false;       // when the line ran to the end of the data
};

// The next line from `pos`, delimited as QSettings' reader does: blanks and empty lines
// before it and comment lines (";" first) are skipped; it ends at a line break or a ";"
// outside quotes; a quote runs over line breaks, and a backslash takes the character
// after it (a line break after it, CR LF or LF CR as one).
Found nextLine(std::string_view d, std::size_t pos) {
    const std::size_t n = d.size();
    Found f;
    f.start = pos;
    while (f.start < n && isBlank(d[f.start])) ++f.start;
    std::size_t i = f.start;
    while (i < n) {
        const char ch = d[i++];
        if (!isSpecial(ch)) continue;
        if (ch == '=') {
            if (!f.inQuotes && f.equals == kNone) f.equals = i - 1;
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
bool endsBeforeALineBreak(const std::string& content) {
    for (const char* lineBreak : {"\n", "\r", "\r\n"}) {
        const std::string probe = content + lineBreak + 'x';
        if (nextLine(probe, 0).end != content.size()) return false;
    }
    return true;
}

// What a line reads as when it is an entry.
std::optional<ini::Text> textOfLine(const std::string& content) {
    const std::size_t equals = nextLine(content, 0).equals;
    if (content.starts_with('[') || equals == kNone) return std::nullopt;
    return ini::textOfValue(std::string_view(content).substr(equals + 1));
}

bool isAllBlank(const std::string& bytes) { return std::all_of(bytes.begin(), bytes.end(), isBlank); }

// CR LF counts as one.
std::size_t lineBreakCount(const std::string& bytes) {
    const auto lf = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return lf > 0 ? lf : static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\r'));
}

// The header of the section whose keys start with `prefix`.
std::string headerFor(const ini::Text& prefix) {
    if (prefix.empty()) return "[General]";
    const std::string name = ini::escapedKey(std::u16string_view(prefix).substr(0, prefix.size() - 1));
    // "[General]" would name the keys outside every section; QSettings marks the section
    // of that name with "%".
    if (equalsIgnoringCase(name, "general")) return "[%" + name + "]";
    return "[" + name + "]";
}

}  // namespace

IniDocument IniDocument::parse(std::string_view data) {
    IniDocument doc;
    std::size_t pos = data.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    std::size_t leadStart = 0;
    ini::Text prefix;
    bool lastInQuotes = false;
    for (;;) {
        const Found f = nextLine(data, pos);
        if (f.end <= f.start) break;
        Line line;
        line.lead = data.substr(leadStart, f.start - leadStart);
        line.content = data.substr(f.start, f.end - f.start);
        if (line.content.starts_with('[')) {
            line.kind = Kind::Header;
            const std::size_t close = line.content.find(']');
            line.brokenHeader = close == kNone;
            const std::string_view name = trimmed(
                std::string_view(line.content).substr(1, (line.brokenHeader ? line.content.size() : close) - 1));
            if (equalsIgnoringCase(name, "general")) {
                prefix.clear();
            } else if (equalsIgnoringCase(name, "%general")) {
                prefix = fromLatin1(name.substr(1)) + u'/';
            } else {
                prefix = ini::unescapedKey(name) + u'/';
            }
        } else if (f.equals != kNone) {
            line.kind = Kind::Entry;
            std::size_t keyEnd = f.equals - f.start;
            while (keyEnd > 0 && (line.content[keyEnd - 1] == ' ' || line.content[keyEnd - 1] == '\t')) --keyEnd;
            line.key = prefix + ini::unescapedKey(std::string_view(line.content).substr(0, keyEnd));
            line.valueAt = f.equals - f.start + 1;
        }
        line.prefix = prefix;
        doc.lines_.push_back(std::move(line));
        lastInQuotes = f.inQuotes;
        pos = leadStart = f.end;
    }
    doc.tail_ = data.substr(leadStart);
    const std::size_t lf = data.find('\n');
    doc.eol_ = lf != kNone && lf > 0 && data[lf - 1] == '\r' ? "\r\n" : "\n";
    doc.openEnd_ =
        !doc.lines_.empty() && doc.tail_.empty() && (lastInQuotes || !endsBeforeALineBreak(doc.lines_.back().content));
    return doc;
}

std::string IniDocument::bytes() const {
    std::size_t size = tail_.size();
    for (const Line& line : lines_) size += line.lead.size() + line.content.size();
    std::string out;
    out.reserve(size);
    for (const Line& line : lines_) {
        out += line.lead;
        out += line.content;
    }
    return out + tail_;
}

ini::Text IniDocument::fullKey(std::u16string_view section, std::u16string_view key) {
    // As QSettings normalises a key: runs of "/" as one, none at either end.
    ini::Text out;
    bool slash = false;
    auto take = [&](char16_t c) {
        if (c == u'/') {
            slash = true;
            return;
        }
        if (slash && !out.empty()) out += u'/';
        slash = false;
        out += c;
    };
    for (const char16_t c : section) take(c);
    take(u'/');
    for (const char16_t c : key) take(c);
    return out;
}

std::optional<ini::Text> IniDocument::text(const ini::Text& fullKey) const {
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        if (it->kind == Kind::Entry && it->key == fullKey)
            return ini::textOfValue(std::string_view(it->content).substr(it->valueAt));
    }
    return std::nullopt;
}

IniDocument::Values IniDocument::values() const {
    Values values;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Entry)
            values[line.key] = ini::textOfValue(std::string_view(line.content).substr(line.valueAt));
    }
    return values;
}

bool IniDocument::damaged() const {
    if (openEnd_) return true;
    return std::any_of(lines_.begin(), lines_.end(),
                       [](const Line& line) { return line.kind == Kind::Junk || line.brokenHeader; });
}

void IniDocument::repair() {
    closeLastLine();
    for (Line& line : lines_) {
        if (line.brokenHeader) line.content = headerFor(line.prefix);
    }
    eraseIf([](std::size_t, const Line& line) { return line.kind == Kind::Junk; });
    reparse();
}

bool IniDocument::set(const ini::Text& fullKey, std::u16string_view text) {
    if (fullKey.empty()) return false;
    closeLastLine();
    const std::size_t slash = fullKey.find(u'/');
    const ini::Text prefix = slash == ini::Text::npos ? ini::Text() : fullKey.substr(0, slash + 1);
    std::string content =
        ini::escapedKey(std::u16string_view(fullKey).substr(prefix.size())) + '=' + ini::escapedText(text);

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
            if (!header.lead.empty() && !isLineBreak(header.lead.back())) header.lead += eol_;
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

void IniDocument::remove(const ini::Text& fullKey) {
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
    std::string& content = lines_.back().content;
    const std::optional<ini::Text> before = textOfLine(content);
    for (const char* suffix : {" ", "\"", " \"", "\n", "\n\"", "\r", "\r\""}) {
        const std::string closed = content + suffix;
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

void IniDocument::insertAfter(std::size_t index, std::string content) {
    // The new line starts after the line break that ends line `index` (a comment on that
    // line stays where it is), and that same break ends it: another kind of break could
    // complete an escaped one at the end of line `index` and join the two.
    std::string& next = index + 1 < lines_.size() ? lines_[index + 1].lead : tail_;
    Line line;
    line.content = std::move(content);
    const std::size_t lineBreak = next.find_first_of("\r\n");
    if (lineBreak == kNone) {
        line.lead = next + eol_;
        next = eol_;
    } else {
        const bool crlf = next.compare(lineBreak, 2, "\r\n") == 0;
        line.lead = next.substr(0, lineBreak + (crlf ? 2 : 1));
        next = next.substr(lineBreak);
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(line));
}

void IniDocument::eraseIf(const std::function<bool(std::size_t, const Line&)>& drop) {
    // In one pass, for files of many lines. Comments (or a byte order mark) before a
    // dropped line stay, before the line that follows. Its blank lead goes with it, unless
    // the line before would then run on (an escaped CR meeting an LF, or the end of the
    // file): then every lead stays.
    auto erased = [&](bool keepBlankLeads) {
        IniDocument out;
        out.tail_ = tail_;
        out.eol_ = eol_;
        out.openEnd_ = openEnd_;
        std::string carried;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& line = lines_[i];
            if (drop(i, line)) {
                if (keepBlankLeads || !isAllBlank(line.lead)) carried += line.lead;
                continue;
            }
            out.lines_.push_back(line);
            out.lines_.back().lead.insert(0, std::exchange(carried, std::string()));
        }
        out.tail_.insert(0, carried);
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
