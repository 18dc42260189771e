#include "web/form_json.h"

#include <cstddef>

#include "form/look_fields.h"
#include "form/spoken_name.h"
#include "json/json_text.h"

namespace varnok {
namespace {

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
    // A field of the look.
    void operator()(const char* name, std::string_view value) { text(name, value); }
    void operator()(const char* name, double value) { key(name).number(value); }
    void operator()(const char* name, bool value) { key(name).raw(value ? "true" : "false"); }
    void operator()(const char* name, std::nullptr_t) { key(name).raw("null"); }

private:
    JsonText& out_;
    bool first_ = true;
};

void appendControl(JsonText& out, const Form& form, const Control& c) {
    Fields f(out);
    f.text("name", c.name);
    f.text("kind", kindName(c.kind));
    visitLook(c, f);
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
