/*
 * Splits a text at spaces and appends its numbers, undoing its own additions at the first bad
 * word.
 */
#include "form/queued_draws.h"

#include "form/decimal_text.h"

namespace varnok {

bool readDraws(std::string_view text, std::vector<double>& draws, std::string_view& bad) {
    const std::size_t before = draws.size();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        // Leading, trailing or doubled spaces give empty words, which are skipped.
        if (word.empty()) continue;
        const std::optional<double> r = readDecimal(word);
        // Negating the range test makes a NaN fail too.
        if (!r || !(*r >= 0 && *r < 1)) {
            draws.resize(before);
            bad = word;
            return false;
        }
        draws.push_back(*r);
    }
    return true;
}

}  // namespace varnok
