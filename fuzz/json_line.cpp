/*
 * Checks a line in two steps: its bytes must come through UTF-8 sanitising unchanged, then a
 * reader walks them once from left to right. The reader holds the text and one position, which its
 * methods share and move forward. A rule that does not match returns false, and that false travels
 * up to the caller, which gives back a default result with both flags off. Nothing is decoded or
 * stored except a view of the first key.
 */
#include "json_line.h"

#include <cctype>

#include "form/utf8.h"

namespace varnok::fuzz {
namespace {

// A strict recursive-descent reader that only says whether the text is well formed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool object(std::string_view* firstKey) {
        if (!take('{')) return false;
        space();
        if (take('}')) return true;
        for (bool first = true;; first = false) {
            space();
            const std::size_t keyStart = at_;
            if (!string()) return false;
            // The view keeps its quotes and escapes as written, hence the quoted text it is
            // compared with below; an empty object leaves it unset.
            if (first && firstKey != nullptr) *firstKey = text_.substr(keyStart, at_ - keyStart);
            space();
            if (!take(':') || !value(0)) return false;
            space();
            if (take('}')) return true;
            if (!take(',')) return false;
        }
    }

    bool atEnd() const { return at_ == text_.size(); }

private:
    static constexpr int kMaxDepth = 64;

    // Moves on only when the character matches, so a failed call can be followed by a try at
    // another.
    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }
    void space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t')) ++at_;
    }
    bool digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }
    bool number() {
        take('-');
        // A leading zero stands alone before the point: 0.5 passes, 01 does not.
        if (take('0')) {
            if (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') return false;
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }
    bool string() {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            // Unsigned, or bytes of 0x80 and above could turn negative and be refused as control
            // characters.
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            if (e == 'u') {
                for (int i = 0; i < 4; ++i, ++at_) {
                    if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_]))) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool value(int depth) {
        if (depth > kMaxDepth) return false;
        space();
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
        case '{': return object(nullptr);
        case '[': {
            ++at_;
            space();
            if (take(']')) return true;
            do {
                // A value must follow each comma, so [1,] fails: the closing bracket falls through
                // to number(), which finds no digit.
                if (!value(depth + 1)) return false;
                space();
            } while (take(','));
            return take(']');
        }
        case '"': return string();
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        default: return number();
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

JsonLine readJsonLine(std::string_view line) {
    if (utf8::sanitise(line) != line) return {};
    Reader reader(line);
    std::string_view firstKey;
    // atEnd() refuses whatever follows the closing brace, even a space.
    if (!reader.object(&firstKey) || !reader.atEnd()) return {};
    return {true, firstKey == "\"event\""};
}

}  // namespace varnok::fuzz
