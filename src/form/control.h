#pragma once

#include <optional>
#include <string>

namespace varnok {

enum class ControlKind { Label, Button, Option, TextBox, Frame, Shape };

enum class Alignment { Left, Centre, Right };

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// A face as the designer named it; front ends map it to a face they can draw.
struct FontSpec {
    std::string face;
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// Position and size in twips, relative to the containing frame or the client area.
struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

// One control of a screen: everything a front end needs to draw it, and all the state
// the game's rules read and write. The text is the value: numbers live here as text.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    std::string text;
    Rect geometry;
    std::string container;  // name of the frame holding it; empty for the client area
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    std::optional<FontSpec> font;  // absent: the window's default face
    int maxLength = 0;             // text boxes: typing limit in characters, 0 for none
    Alignment alignment = Alignment::Left;
    bool transparent = false;  // labels: let what lies beneath show through
    std::optional<Rgb> background;
    bool multiLine = false;  // text boxes
    bool readOnly = false;   // text boxes
    bool filled = false;     // shapes: a filled rectangle instead of an outline

    Control& in(std::string frame) {
        container = std::move(frame);
        return *this;
    }
    Control& hidden() {
        visible = false;
        return *this;
    }
    Control& withFont(FontSpec spec) {
        font = std::move(spec);
        return *this;
    }
    Control& limitedTo(int characters) {
        maxLength = characters;
        return *this;
    }
    Control& aligned(Alignment how) {
        alignment = how;
        return *this;
    }
    Control& seeThrough() {
        transparent = true;
        return *this;
    }
    Control& onBackground(Rgb colour) {
        background = colour;
        return *this;
    }
    Control& readOnlyLines() {
        multiLine = true;
        readOnly = true;
        return *this;
    }
    Control& solid(Rgb colour) {
        filled = true;
        background = colour;
        return *this;
    }
};

const char* kindName(ControlKind kind);

}  // namespace varnok
