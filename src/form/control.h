#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnok {

enum class ControlKind { Label, Button, Option, TextBox, Frame, Shape };

enum class Alignment { Left, Centre, Right };

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The faces the designs name besides the window's default one. Every front end maps
// each to a face it can draw, in a switch without a default, so a new one is not
// silently drawn in some other face.
enum class Face {
    ComicSans,  // "Comic Sans MS"
    SansSerif,  // the sans-serif dialog face, "MS Sans Serif"
};

struct FontSpec {
    Face face = Face::SansSerif;
    double points = 8.25;
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// Position and size in twips, relative to the containing frame or the client area.
// Single precision, as the designs hold them: a width grown by steps keeps exactly
// the value those steps give.
struct Rect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const Rect&) const = default;
};

// Everything a front end draws of a control, compared whole: a widget drawn from a look
// equal to the form's needs nothing. visitLook() below binds these members in this
// order and writes them for the page and the driver, so a field added here is drawn
// everywhere or does not compile.
struct ControlLook {
    std::string text;  // the value: numbers live here as text
    bool visible = true;
    bool enabled = true;
    Rect geometry;
    bool checked = false;           // option buttons
    std::string container;          // name of the frame holding it; empty for the client area
    std::optional<FontSpec> font;   // absent: the window's default face
    std::optional<Rgb> foreground;  // absent: the window's text colour
    std::optional<Rgb> background;  // absent: see-through (labels, shapes) or the
                                    // toolkit's own (buttons, text boxes)
    Alignment alignment = Alignment::Left;
    int maxLength = 0;       // text boxes: typing limit in characters, 0 for none
    bool multiLine = false;  // text boxes
    bool readOnly = false;   // text boxes
    bool border = true;      // shapes: the outline is drawn
    bool operator==(const ControlLook&) const = default;
};

// One control of a screen: what it is, what it looks like (all the state the game's
// rules read and write is drawn), and what a screen reader says of it.
struct Control : ControlLook {
    std::string name;
    ControlKind kind = ControlKind::Label;
    // What a screen reader says of it: "{}" is its own text, "{Name}" the text of the
    // control Name of the same form without a trailing ":", the rest literal. Empty:
    // its own text.
    std::string spokenTemplate;

    const ControlLook& look() const { return *this; }
    // Whole: its look, name, kind and spoken template.
    bool operator==(const Control&) const = default;

    Control& in(std::string_view frame) {
        container = std::string(frame);
        return *this;
    }
    Control& hidden() {
        visible = false;
        return *this;
    }
    Control& withFont(FontSpec spec) {
        font = spec;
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
    // An opaque background: a label's or a text box's colour, a shape's fill.
    Control& onBackground(Rgb colour) {
        background = colour;
        return *this;
    }
    // What lies beneath shows through; the designs say so where it matters.
    Control& seeThrough() {
        background.reset();
        return *this;
    }
    Control& readOnlyLines() {
        multiLine = true;
        readOnly = true;
        return *this;
    }
    Control& spoken(std::string_view pattern) {
        spokenTemplate = std::string(pattern);
        return *this;
    }
};

const char* kindName(ControlKind kind);

// Buttons, option buttons and text boxes take the focus and stand in the Tab order.
bool takesFocus(ControlKind kind);

}  // namespace varnok
