#include "web/form_json.h"

#include <cstdio>

#include "form/spoken_name.h"
#include "web/json_text.h"

namespace varnok {
namespace {

const char* alignmentName(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left: return "left";
    case Alignment::Centre: return "centre";
    case Alignment::Right: return "right";
    }
    return "left";
}

// The page's two faces, one for each face the designs name.
const char* faceName(const FontSpec& font) {
    switch (font.face) {
    case Face::ComicSans: return "comic";
    case Face::SansSerif: return "sans";
    }
    return "sans";
}

// Writes `"key":` after a comma where one is due.
class Fields {
public:
    explicit Fields(JsonText& out) : out_(out) { out_.raw('{'); }
    ~Fields() { out_.raw('}'); }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    JsonText& key(const char* name) {
        if (!first_) out_.raw(',');
        first_ = false;
        out_.string(name);
        out_.raw(':');
        return out_;
    }
    void text(const char* name, std::string_view value) { key(name).string(value); }
    void number(const char* name, double value) { key(name).number(value); }
    void flag(const char* name, bool value) { key(name).raw(value ? "true" : "false"); }
    void colour(const char* name, const std::optional<Rgb>& rgb) {
        if (!rgb) {
            key(name).raw("null");
            return;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", rgb->red & 0xFF, rgb->green & 0xFF, rgb->blue & 0xFF);
        text(name, hex);
    }

private:
    JsonText& out_;
    bool first_ = true;
};

void appendControl(JsonText& out, const Form& form, const Control& c) {
    Fields f(out);
    f.text("name", c.name);
    f.text("kind", kindName(c.kind));
    f.text("text", c.text);
    f.number("left", c.geometry.left);
    f.number("top", c.geometry.top);
    f.number("width", c.geometry.width);
    f.number("height", c.geometry.height);
    f.text("container", c.container);
    f.flag("visible", c.visible);
    f.flag("enabled", c.enabled);
    f.flag("checked", c.checked);
    if (c.font) {
        f.text("face", faceName(*c.font));
        f.number("points", c.font->points);
        f.flag("bold", c.font->bold);
    } else {
        f.key("face").raw("null");
        f.number("points", FontSpec{}.points);
        f.flag("bold", false);
    }
    f.colour("foreground", c.foreground);
    f.colour("background", c.background);
    f.text("align", alignmentName(c.alignment));
    f.number("maxLength", c.maxLength);
    f.flag("multiLine", c.multiLine);
    f.flag("readOnly", c.readOnly);
    f.flag("border", c.border);
    f.text("spoken", spokenName(form, c));
}

void appendForm(JsonText& out, const Form& form) {
    Fields f(out);
    f.text("screen", form.name());
    f.text("caption", form.caption());
    JsonText& order = f.key("tabOrder");
    order.raw('[');
    for (std::size_t i = 0; i < form.tabOrder().size(); ++i) {
        if (i > 0) order.raw(',');
        order.string(form.tabOrder()[i]);
    }
    order.raw(']');
    JsonText& controls = f.key("controls");
    controls.raw('[');
    bool first = true;
    for (const Control& c : form.controls()) {
        if (!first) controls.raw(',');
        first = false;
        appendControl(controls, form, c);
    }
    controls.raw(']');
}

}  // namespace

std::string formJson(const Form& form) {
    JsonText out;
    out.reserve(320 * form.controls().size());
    appendForm(out, form);
    return out.str();
}

}  // namespace varnok
