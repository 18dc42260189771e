#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "form/control.h"
#include "win32/glyph_advances.h"

namespace varnok::win32 {

// Registers the faces the program carries (its RCDATA resources, deflated) for this
// process alone. False if one could not be: its texts then take the nearest face Windows has.
bool registerFaces();

// The faces controls are drawn in, made once for each design font and DPI: the design's
// face mapped to the game's own with its metrics, at its designed size in pixels at 96
// dots per inch, scaled by the window's DPI.
class FaceCache {
public:
    FaceCache() = default;
    ~FaceCache();
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // Absent: the window's default face.
    HFONT fontFor(const std::optional<FontSpec>& spec, UINT dpi);
    // Its face's height in pixels, and with the leading it asks between lines: what a
    // line of its text takes.
    int height(const std::optional<FontSpec>& spec, UINT dpi);
    int lineSpacing(const std::optional<FontSpec>& spec, UINT dpi);
    // The face's em in pixels at the DPI, and its designed advances.
    static double emPixels(const std::optional<FontSpec>& spec, UINT dpi);
    GlyphAdvances& advancesFor(const std::optional<FontSpec>& spec);

private:
    struct Made {
        HFONT font = nullptr;
        int height = 0;
        int leading = 0;
    };
    const Made& madeFor(const std::optional<FontSpec>& spec, UINT dpi);

    std::map<std::tuple<int, double, bool, UINT>, Made> fonts_;
    std::map<std::pair<int, bool>, std::unique_ptr<GlyphAdvances>> advances_;
};

}  // namespace varnok::win32
