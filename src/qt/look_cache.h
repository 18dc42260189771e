#pragma once

#include <QFont>
#include <QPalette>
#include <deque>
#include <optional>

#include "form/control.h"

namespace varnok {

// The faces and palettes a window's views draw with, each made once: the screens use
// a handful of faces and colours, and making a QFont or a QPalette costs far more than
// comparing one. References stay good as long as the cache.
class LookCache {
public:
    // The face a control of the design is drawn in.
    const QFont& fontFor(const std::optional<FontSpec>& spec);

    // `base` with the design's text colour in `textRole` and its fill in `fillRole`,
    // each where the design gives one.
    const QPalette& paletteFor(const QPalette& base, QPalette::ColorRole textRole, const std::optional<Rgb>& text,
                               QPalette::ColorRole fillRole, const std::optional<Rgb>& fill);

private:
    struct MadeFont {
        std::optional<FontSpec> spec;
        QFont font;
    };
    struct MadePalette {
        QPalette base;
        QPalette::ColorRole textRole;
        std::optional<Rgb> text;
        QPalette::ColorRole fillRole;
        std::optional<Rgb> fill;
        QPalette palette;
    };

    std::deque<MadeFont> fonts_;
    std::deque<MadePalette> palettes_;
};

}  // namespace varnok
