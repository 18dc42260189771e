#include "qt/ini_text.h"

#include <QLatin1StringView>
#include <QStringDecoder>
#include <QStringList>

namespace varnok::ini {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int octalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// Trailing blanks of a part that was not quoted are not part of it, except those that
// came from escapes (before `keep`).
void chopTrailingBlanks(QString& text, qsizetype keep) {
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

// A value as QSettings reads it: one text, or a list when an unquoted comma splits it.
struct RawValue {
    QString text;
    QStringList items;
    bool isList = false;
};

// The reading follows QSettings' own, escape for escape: \a \b \f \n \r \t \v \" \? \'
// \\, \x with hex digits and \ with octal digits give one UTF-16 unit (wrapping as
// QSettings' does), a backslash before a line break joins the lines, any other escaped
// character is dropped; quotes keep blanks and commas. Plain runs are UTF-8, and a
// leading U+FEFF is kept: it is part of the text.
RawValue readValue(QByteArrayView in) {
    RawValue value;
    QString& current = value.text;
    bool inQuotes = false;
    bool currentQuoted = false;
    bool chopAtEnd = true;
    qsizetype i = 0;
    qsizetype keep = 0;
    const qsizetype n = in.size();
    auto skipBlanks = [&] {
        while (i < n && (in[i] == ' ' || in[i] == '\t')) ++i;
    };
    skipBlanks();
    while (i < n) {
        const char c = in[i];
        if (c == '\\') {
            ++i;
            if (i >= n) {
                chopAtEnd = false;
                break;
            }
            const char e = in[i++];
            static constexpr char kSimple[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                                  {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                                  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
            bool simple = false;
            for (const auto& code : kSimple) {
                if (e == code[0]) {
                    current += QLatin1Char(code[1]);
                    simple = true;
                    break;
                }
            }
            if (!simple) {
                int digit = -1;
                int base = 0;
                char16_t unit = 0;
                if (e == 'x') {
                    if (i >= n) {
                        chopAtEnd = false;
                        break;
                    }
                    base = 16;
                } else if ((digit = octalValue(e)) != -1) {
                    base = 8;
                    unit = static_cast<char16_t>(digit);
                } else if (e == '\n' || e == '\r') {
                    if (i < n && (in[i] == '\n' || in[i] == '\r') && in[i] != e) ++i;
                }
                if (base == 16 && hexValue(in[i]) == -1) base = 0;  // "\x" without digits: dropped
                if (base != 0) {
                    while (i < n && (digit = base == 16 ? hexValue(in[i]) : octalValue(in[i])) != -1) {
                        unit = static_cast<char16_t>(unit * base + digit);
                        ++i;
                    }
                    current += QChar(unit);
                    if (i >= n) {
                        chopAtEnd = false;
                        break;
                    }
                }
            }
            keep = current.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipBlanks();
                keep = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted) chopTrailingBlanks(current, keep);
            if (!value.isList) {
                value.isList = true;
                value.items.clear();
            }
            value.items.append(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            keep = 0;
        } else {
            qsizetype j = i + 1;
            while (j < n && in[j] != '\\' && in[j] != '"' && in[j] != ',') ++j;
            current += fromUtf8(in.sliced(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !currentQuoted) chopTrailingBlanks(current, keep);
    if (value.isList) value.items.append(current);
    return value;
}

bool startsWith(const QString& text, const char* prefix) { return text.startsWith(QLatin1StringView(prefix)); }

// One part of a value as text: "@@" stands for a leading "@"; @String(...) and
// @ByteArray(...) hold text; the other typed forms do not.
std::optional<QString> textOfPart(const QString& part) {
    if (!part.startsWith(u'@')) return part;
    if (part.endsWith(u')')) {
        if (startsWith(part, "@String(")) return part.sliced(8).chopped(1);
        if (startsWith(part, "@ByteArray(")) return part.sliced(11).chopped(1);
        for (const char* typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (startsWith(part, typed)) return std::nullopt;
        }
        if (part == QLatin1StringView("@Invalid()")) return std::nullopt;
    }
    if (startsWith(part, "@@")) return part.sliced(1);
    return part;
}

}  // namespace

QString fromUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QByteArray escapedKey(QStringView key) {
    QByteArray out;
    out.reserve(key.size() * 3 / 2);
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (isAsciiLetterOrDigit(c) || c == u'_' || c == u'-' || c == u'.') {
            out += static_cast<char>(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 0xF];
        }
    }
    return out;
}

QString unescapedKey(QByteArrayView bytes) {
    const QString decoded = fromUtf8(bytes);
    QString out;
    out.reserve(decoded.size());
    qsizetype i = 0;
    while (i < decoded.size()) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < decoded.size()) {
            const bool wide = decoded[i + 1] == u'U';
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= decoded.size()) {
                bool ok = false;
                const ushort code = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
                if (ok) {
                    out += QChar(code);
                    i = first + digits;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QByteArray escapedText(QStringView text) {
    QString value = text.toString();
    // As QSettings writes them: a text holding NUL as @String(...), a leading "@" doubled.
    if (value.contains(QChar(0))) {
        value = QStringLiteral("@String(") + value + u')';
    } else if (value.startsWith(u'@')) {
        value.prepend(u'@');
    }

    QByteArray out;
    out.reserve(value.size() * 3 / 2 + 2);
    QString plain;  // a run of characters written as UTF-8
    auto flushPlain = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    auto hexEscape = [&](char16_t c) {
        flushPlain();
        out += "\\x" + QByteArray::number(c, 16);
    };
    bool needsQuotes = false;
    bool escapeNextIfHex = false;  // a hex digit after an escape would be read as part of it
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        if (escapeNextIfHex && c < 0x80 && hexValue(static_cast<char>(c)) != -1) {
            hexEscape(c);
            continue;
        }
        escapeNextIfHex = false;
        const char* named = nullptr;
        switch (c) {
        case u'\0':
            named = "\\0";
            escapeNextIfHex = true;
            break;
        case u'\a': named = "\\a"; break;
        case u'\b': named = "\\b"; break;
        case u'\f': named = "\\f"; break;
        case u'\n': named = "\\n"; break;
        case u'\r': named = "\\r"; break;
        case u'\t': named = "\\t"; break;
        case u'\v': named = "\\v"; break;
        case u'"': named = "\\\""; break;
        case u'\\': named = "\\\\"; break;
        default: break;
        }
        if (named != nullptr) {
            flushPlain();
            out += named;
        } else if (c <= 0x1F || c == 0xFEFF) {
            // U+FEFF raw would be taken for a byte order mark by QSettings' reading.
            hexEscape(c);
            escapeNextIfHex = true;
        } else {
            plain += qc;
        }
    }
    flushPlain();
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' ')) {
        out.prepend('"');
        out.append('"');
    }
    return out;
}

std::optional<QString> textOfValue(QByteArrayView bytes) {
    const RawValue value = readValue(bytes);
    if (!value.isList) return textOfPart(value.text);
    QStringList texts;
    for (const QString& item : value.items) {
        std::optional<QString> text = textOfPart(item);
        if (!text) return std::nullopt;
        texts.append(*text);
    }
    return texts.join(QStringLiteral(", "));
}

}  // namespace varnok::ini
