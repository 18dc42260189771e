/*
 * Turns keys and values between UTF-16 text and the bytes of an INI line. Going out, escapedKey
 * writes a name and escapedText a value, with toUtf8 for the characters a value keeps plain.
 * Coming in, unescapedKey reads a name, while textOfValue lets readValue undo quotes, escapes and
 * commas first and textOfPart take off the "@" forms after that, the reverse of the order in which
 * escapedText puts them on. The functions keep nothing between calls, so they can be called in any
 * order.
 */
#include "store/ini_text.h"

#include <vector>

namespace varnok::ini {
namespace {

// Upper case, as the escapes of keys have it; escapedText lowers the letters for its own.
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr char16_t kReplacement = 0xFFFD;

// ASCII alone, whatever the locale: "é" is no letter here, so escapedKey writes it as %E9.
bool isAsciiLetterOrDigit(char16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The -1 tells readValue where the digits of an escape end, and makes hexNumber refuse the whole
// number.
int hexValue(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int octalValue(char c) { return c >= '0' && c <= '7' ? c - '0' : -1; }

// The range from '\t' to '\r' is 9 to 13, so line breaks count too, unlike among the blanks
// readValue skips.
bool isAsciiSpace(char16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

void appendCodePoint(Text& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // U+1F600 leaves 0xF600 here, which gives the units 0xD83D (0xD800 + 0x3D) and 0xDE00
        // (0xDC00 + 0x200). The caller has already ruled out anything above 0x10FFFF.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

// A number in hex as Qt's toUShort(16) reads one: blanks around it, a "+" and a "0x"
// allowed. Nothing when it is not one.
std::optional<char16_t> hexNumber(std::u16string_view digits) {
    while (!digits.empty() && isAsciiSpace(digits.front())) digits.remove_prefix(1);
    while (!digits.empty() && isAsciiSpace(digits.back())) digits.remove_suffix(1);
    if (!digits.empty() && digits.front() == u'+') digits.remove_prefix(1);
    // Taken off only when something follows it: "0x41" leaves "41", while a bare "0x" fails at its
    // "x" below.
    if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X')) digits.remove_prefix(2);
    if (digits.empty()) return std::nullopt;
    unsigned value = 0;
    for (const char16_t c : digits) {
        const int digit = hexValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    // unescapedKey passes four characters at most, so the value fits one unit.
    return static_cast<char16_t>(value);
}

// Trailing blanks of a part that was not quoted are not part of it, except those that
// came from escapes (before `keep`).
void chopTrailingBlanks(Text& text, std::size_t keep) {
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t')) text.pop_back();
}

// A value as QSettings reads it: one text, or a list when an unquoted comma splits it.
struct RawValue {
    // The part being read. In a list it ends as a copy of the last item, and `items` holds them
    // all.
    Text text;
    std::vector<Text> items;
    bool isList = false;
};

// The reading follows QSettings' own, escape for escape: \a \b \f \n \r \t \v \" \? \'
// \\, \x with hex digits and \ with octal digits give one UTF-16 unit (wrapping as
// QSettings' does), a backslash before a line break joins the lines, any other escaped
// character is dropped; quotes keep blanks and commas. Plain runs are UTF-8, and a
// leading U+FEFF is kept: it is part of the text.
RawValue readValue(std::string_view in) {
    RawValue value;
    Text& current = value.text;
    bool inQuotes = false;
    // Set by a quote anywhere in the part, whose trailing blanks are then left alone at the comma
    // or the end.
    bool currentQuoted = false;
    // Cleared when the bytes run out in a lone backslash or a numeric escape: blanks before that
    // are not trailing ones and stay.
    bool chopAtEnd = true;
    std::size_t i = 0;
    // The length of `current` up to its last escape, below which chopTrailingBlanks never cuts.
    // For an "a", an escaped tab and two raw spaces it is 2: the tab stays, the spaces go.
    std::size_t keep = 0;
    const std::size_t n = in.size();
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
                    current += static_cast<char16_t>(code[1]);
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
                    // A CR LF or LF CR pair is one line break, so its second half goes too. `base`
                    // stays 0 and nothing is added to the text.
                    if (i < n && (in[i] == '\n' || in[i] == '\r') && in[i] != e) ++i;
                }
                // in[i] exists here: `base` is 16 only after the check above that bytes are left.
                if (base == 16 && hexValue(static_cast<unsigned char>(in[i])) == -1) base = 0;  // "\x" alone: dropped
                if (base != 0) {
                    while (i < n && (digit = base == 16 ? hexValue(static_cast<unsigned char>(in[i]))
                                                        : octalValue(in[i])) != -1) {
                        // "\101" goes from 1 to 8 to 65, an "A". The cast keeps the low 16 bits,
                        // so "\x12345" gives 0x2345.
                        unit = static_cast<char16_t>(unit * base + digit);
                        ++i;
                    }
                    current += unit;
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
                // Blanks between a closing quote and the comma or the end belong to no part.
                skipBlanks();
                keep = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted) chopTrailingBlanks(current, keep);
            if (!value.isList) {
                value.isList = true;
                value.items.clear();
            }
            // The part is complete at its comma, so it is stored and the state of the next one
            // starts afresh: empty, unquoted, with no escape to keep.
            value.items.push_back(current);
            current.clear();
            currentQuoted = false;
            ++i;
            skipBlanks();
            keep = 0;
        } else {
            // The byte at `i` is taken untested, since a comma inside quotes also comes here and
            // would otherwise never be passed. The run stops only at ASCII bytes, which never
            // occur inside a UTF-8 sequence, so no character is cut in two.
            std::size_t j = i + 1;
            while (j < n && in[j] != '\\' && in[j] != '"' && in[j] != ',') ++j;
            current += fromUtf8(in.substr(i, j - i));
            i = j;
        }
    }
    if (chopAtEnd && !currentQuoted) chopTrailingBlanks(current, keep);
    // No comma follows the last part, so it is added here; "a," gives "a" and an empty item.
    if (value.isList) value.items.push_back(current);
    return value;
}

bool startsWith(std::u16string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != static_cast<char16_t>(prefix[i])) return false;
    }
    return true;
}

// One part of a value as text: "@@" stands for a leading "@"; @String(...) and
// @ByteArray(...) hold text; the other typed forms do not.
std::optional<Text> textOfPart(const Text& part) {
    if (part.empty() || part.front() != u'@') return part;
    if (part.back() == u')') {
        // The prefix has 8 characters and the ")" one more: "@String(ab)" has 11, so the 2 from
        // position 8 are the text. The closing ")" was checked above, so the length cannot go
        // below zero.
        if (startsWith(part, "@String(")) return part.substr(8, part.size() - 9);
        if (startsWith(part, "@ByteArray(")) return part.substr(11, part.size() - 12);
        for (const char* typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (startsWith(part, typed)) return std::nullopt;
        }
        if (part == u"@Invalid()") return std::nullopt;
    }
    // Also reached by a part ending in ")": the text "@String(x)" is written as "@@String(x)",
    // matches no typed form above and gets its single "@" back.
    if (startsWith(part, "@@")) return part.substr(1);
    return part;
}

}  // namespace

Text fromUtf8(std::string_view bytes) {
    Text out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 upwards only codes past
        // 0x10FFFF, so they match no branch and leave `length` at 0.
        if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            code = lead & 0x1Fu;
            least = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            code = lead & 0x0Fu;
            least = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            code = lead & 0x07u;
            least = 0x10000;
        }
        // The length is checked before any trailing byte is read, so a sequence cut off by the end
        // is never read past it.
        bool whole = length != 0 && i + length <= n;
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto trail = static_cast<unsigned char>(bytes[i + k]);
            whole = isContinuation(trail);
            code = (code << 6) | (trail & 0x3Fu);
        }
        // `least` refuses overlong forms such as E0 80 80, which would give 0. E2 82 AC passes: 2,
        // then 130, then 0x20AC.
        if (whole && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            appendCodePoint(out, code);
            i += length;
        } else {
            out += kReplacement;  // the lead alone: what follows it is read afresh
            ++i;
        }
    }
    return out;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDFFF) {
            // Only a high unit directly followed by a low one makes a pair; a low unit met first
            // is alone.
            const bool pair = code < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            if (!pair) {
                out += '?';
                continue;
            }
            // Steps over the low unit as well. 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200, which
            // is U+1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00u);
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string escapedKey(std::u16string_view key) {
    std::string out;
    out.reserve(key.size() * 3 / 2);
    for (const char16_t c : key) {
        // The separator becomes a backslash, so a backslash in the name itself must not stay
        // plain: it falls to the %XX branch as %5C.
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

Text unescapedKey(std::string_view bytes) {
    // Decoded before the escapes are undone: %E9 names the unit U+00E9 and is never taken for a
    // byte of a UTF-8 sequence.
    const Text decoded = fromUtf8(bytes);
    Text out;
    out.reserve(decoded.size());
    std::size_t i = 0;
    while (i < decoded.size()) {
        const char16_t c = decoded[i];
        if (c == u'\\') {
            out += u'/';
            ++i;
            continue;
        }
        if (c == u'%' && i + 1 < decoded.size()) {
            const bool wide = decoded[i + 1] == u'U';
            const std::size_t first = i + (wide ? 2 : 1);
            const std::size_t digits = wide ? 4 : 2;
            // With too few characters left, or ones that are no number, the "%" stays as it is and
            // reading goes on right after it: "100%" reads as "100%".
            if (first + digits <= decoded.size()) {
                if (const std::optional<char16_t> code =
                        hexNumber(std::u16string_view(decoded).substr(first, digits))) {
                    out += *code;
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

std::string escapedText(std::u16string_view text) {
    Text value(text);
    // As QSettings writes them: a text holding NUL as @String(...), a leading "@" doubled.
    if (value.find(u'\0') != Text::npos) {
        // A leading "@" is not doubled inside this form, as textOfPart takes off the frame alone.
        value = u"@String(" + value + u')';
    } else if (!value.empty() && value.front() == u'@') {
        value.insert(value.begin(), u'@');
    }

    std::string out;
    out.reserve(value.size() * 3 / 2 + 2);
    std::size_t plainFrom = 0;  // a run of characters written as UTF-8
    std::size_t at = 0;
    // Writes the run from `plainFrom` up to, not including, `at`; the caller then moves
    // `plainFrom` past the escaped character. No surrogate is ever escaped, so both halves of a
    // pair reach toUtf8 in one run.
    auto flushPlain = [&] { out += toUtf8(std::u16string_view(value).substr(plainFrom, at - plainFrom)); };
    auto hexEscape = [&](char16_t c) {
        flushPlain();
        out += "\\x";
        bool leading = true;
        for (int shift = 12; shift >= 0; shift -= 4) {
            const unsigned digit = (c >> shift) & 0xFu;
            // Leading zeros are skipped but the last digit is always written: U+0001 becomes
            // "\x1".
            if (leading && digit == 0 && shift > 0) continue;
            leading = false;
            out += static_cast<char>(kHexDigits[digit] | 0x20);  // lower case, as QByteArray::number
        }
    };
    bool needsQuotes = false;
    bool escapeNextIfHex = false;  // a hex digit after an escape would be read as part of it
    for (; at < value.size(); ++at) {
        const char16_t c = value[at];
        if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
        // U+0001 followed by "a" is written "\x1\x61", since "\x1a" would read as the one unit
        // 0x1A. The flag stays set, so a whole row of hex digits is escaped.
        if (escapeNextIfHex && c < 0x80 && hexValue(c) != -1) {
            hexEscape(c);
            plainFrom = at + 1;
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
            plainFrom = at + 1;
        } else if (c <= 0x1F || c == 0xFEFF) {
            // U+FEFF raw would be taken for a byte order mark by QSettings' reading.
            hexEscape(c);
            plainFrom = at + 1;
            escapeNextIfHex = true;
        }
    }
    flushPlain();
    // Quotes keep readValue from splitting at a comma or dropping outer spaces. Testing for the
    // space alone is enough, as a tab has already become "\t".
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) {
        out.insert(out.begin(), '"');
        out += '"';
    }
    return out;
}

std::optional<Text> textOfValue(std::string_view bytes) {
    const RawValue value = readValue(bytes);
    if (!value.isList) return textOfPart(value.text);
    Text texts;
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        std::optional<Text> text = textOfPart(value.items[i]);
        // One typed item voids the whole list; no shortened text is returned.
        if (!text) return std::nullopt;
        if (i > 0) texts += u", ";
        texts += *text;
    }
    return texts;
}

}  // namespace varnok::ini
