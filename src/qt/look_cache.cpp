/*
 * Looks up linearly by every input; a miss builds the face or palette, appends it and returns a
 * reference into the deque, and nothing is evicted.
 */
#include "qt/look_cache.h"

#include "qt/fonts.h"

namespace varnok {

const QFont& LookCache::fontFor(const std::optional<FontSpec>& spec) {
    for (const MadeFont& made : fonts_) {
        if (made.spec == spec) return made.font;
    }
    // A deque, unlike a vector, leaves references to its elements valid when it grows at the end.
    return fonts_.emplace_back(MadeFont{spec, qtfonts::fontFor(spec)}).font;
}

const QPalette& LookCache::paletteFor(const QPalette& base, QPalette::ColorRole textRole,
                                      const std::optional<Rgb>& text, QPalette::ColorRole fillRole,
                                      const std::optional<Rgb>& fill) {
    for (const MadePalette& made : palettes_) {
        if (made.textRole == textRole && made.text == text && made.fillRole == fillRole && made.fill == fill &&
            made.base == base) {
            return made.palette;
        }
    }
    QPalette palette = base;
    const auto colour = [](const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    if (text) {
        // The Disabled group keeps the base's text colour, while the fill below goes to all three
        // groups.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, textRole, colour(*text));
        }
    }
    if (fill) palette.setColor(fillRole, colour(*fill));
    return palettes_.emplace_back(MadePalette{base, textRole, text, fillRole, fill, palette}).palette;
}

}  // namespace varnok
