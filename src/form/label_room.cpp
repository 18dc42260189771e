#include "form/label_room.h"

#include <algorithm>

namespace varnok {
namespace {

constexpr float kTextGap = 30;  // twips: two pixels

}  // namespace

float labelTextRight(const Form& form, const Control& label) {
    const Rect& box = label.geometry;
    float right = box.left + box.width;
    for (const Control& other : form.controls()) {
        const Rect& o = other.geometry;
        if (&other == &label || !other.visible || other.container != label.container) continue;
        if (other.kind == ControlKind::Frame || other.kind == ControlKind::Shape) continue;
        // Rows overlap by a pixel here and there: the same row shares most of its height.
        const float shared = std::min(o.top + o.height, box.top + box.height) - std::max(o.top, box.top);
        const bool sameRow = shared * 2 > std::min(o.height, box.height);
        // A text ending flush against the next one reads as one: two pixels apart at least.
        if (sameRow && o.left > box.left && o.left < right + kTextGap) right = std::min(right, o.left - kTextGap);
    }
    return right;
}

}  // namespace varnok
