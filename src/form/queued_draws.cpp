#include "form/queued_draws.h"

#include <charconv>
#include <system_error>

namespace varnok {

bool readDraws(std::string_view text, std::vector<double>& draws, std::string_view& bad) {
    const std::size_t before = draws.size();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        double r = 0;
        const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), r);
        if (error != std::errc() || last != word.data() + word.size() || !(r >= 0 && r < 1)) {
            draws.resize(before);
            bad = word;
            return false;
        }
        draws.push_back(r);
    }
    return true;
}

}  // namespace varnok
