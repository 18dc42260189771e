#include "web/saves_check.h"

#include <algorithm>

#include "hub/slot_panel.h"
#include "store/store_text.h"

namespace varnok {

std::optional<std::string> refusalOfSaves(std::string_view text) {
    const bool binary = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    if (binary || text.size() > kMaxStoreBytes) return std::string(kStoreUnreadableMessage);
    return std::nullopt;
}

}  // namespace varnok
