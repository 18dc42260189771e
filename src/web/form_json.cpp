/*
 * Writes a form as JSON, either whole or as the difference from what was last sent. formJson()
 * builds the whole object; formChangesJson() compares the form with the caller's SentForm, writes
 * what differs and brings the SentForm up to date as it goes. Both write a control through
 * appendControl(), so a changed row has the same shape as a row of the whole form. Fields puts in
 * the braces and commas, and its lifetime marks the extent of the object.
 */
#include "web/form_json.h"

#include <cstddef>
#include <string_view>

#include "form/look_fields.h"
#include "form/spoken_name.h"
#include "json/json_text.h"

namespace varnok {
namespace {

// Writes `"key":` after a comma where one is due.
class Fields {
public:
    explicit Fields(JsonText& out) : out_(out) { out_.raw('{'); }
    // The closing brace is written at the end of the scope, so the text is complete only once the
    // Fields object is gone.
    ~Fields() { out_.raw('}'); }
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    // Returns the text right after the colon, and the caller must write exactly one value there
    // before the next key.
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
    // A plain C string passed as a value would land here, since a pointer turns into bool before
    // it turns into a string_view; texts must come as std::string or string_view.
    void operator()(const char* name, bool value) { key(name).raw(value ? "true" : "false"); }
    void operator()(const char* name, std::nullptr_t) { key(name).raw("null"); }

private:
    JsonText& out_;
    bool first_ = true;
};

void appendControl(JsonText& out, const Control& c, std::string_view spoken) {
    Fields f(out);
    f.text("name", c.name);
    f.text("kind", kindName(c.kind));
    // `f` itself is the visitor: its call operators take the look's fields by name and value,
    // between the kind and the spoken name.
    visitLook(c, f);
    f.text("spoken", spoken);
}

void appendNames(JsonText& out, const std::vector<std::string>& names) {
    out.raw('[');
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out.raw(',');
        out.string(names[i]);
    }
    out.raw(']');
}

void appendForm(JsonText& out, const Form& form) {
    Fields f(out);
    f.text("screen", form.name());
    f.text("caption", form.caption());
    appendNames(f.key("tabOrder"), form.tabOrder());
    JsonText& controls = f.key("controls");
    controls.raw('[');
    bool first = true;
    for (const Control& c : form.controls()) {
        if (!first) controls.raw(',');
        first = false;
        appendControl(controls, c, spokenName(form, c));
    }
    controls.raw(']');
}

// The same controls, by name, in the same order.
bool sameControls(const Form& form, const SentForm& sent) {
    const std::vector<Control>& now = form.controls();
    // Sizes are compared first, so that the loop can index both lists. Two controls that swapped
    // places count as another set, as the rows are matched by position.
    if (form.name() != sent.screen || now.size() != sent.controls.size()) return false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i].name != sent.controls[i].name) return false;
    }
    return true;
}

void keep(const Form& form, SentForm& sent) {
    sent.screen = form.name();
    sent.caption = form.caption();
    sent.tabOrder = form.tabOrder();
    sent.controls = form.controls();
    sent.spoken.clear();
    for (const Control& c : form.controls()) sent.spoken.push_back(spokenName(form, c));
}

}  // namespace

std::string formJson(const Form& form) {
    JsonText out;
    // Room set aside by a guess of 320 bytes a control, to spare regrowth; a longer text still
    // fits.
    out.reserve(320 * form.controls().size());
    appendForm(out, form);
    return out.str();
}

std::string formChangesJson(const Form& form, SentForm& sent) {
    // From here on the controls and spoken names in `sent` line up with the form's index by index,
    // which the loop below relies on. An empty SentForm is sent whole for a form that has a name
    // or controls.
    if (!sameControls(form, sent)) {
        keep(form, sent);
        return formJson(form);
    }
    JsonText out;
    {
        // The inner scope ends this object before out.str() is read. With nothing changed the
        // answer still holds the screen's name and an empty "changed" list.
        Fields f(out);
        f.text("screen", form.name());
        if (form.caption() != sent.caption) {
            sent.caption = form.caption();
            f.text("caption", sent.caption);
        }
        if (form.tabOrder() != sent.tabOrder) {
            sent.tabOrder = form.tabOrder();
            appendNames(f.key("tabOrder"), sent.tabOrder);
        }
        JsonText& changed = f.key("changed");
        changed.raw('[');
        bool first = true;
        const std::vector<Control>& now = form.controls();
        for (std::size_t i = 0; i < now.size(); ++i) {
            // A spoken name reads other controls' texts: it changes with theirs.
            std::string spoken = spokenName(form, now[i]);
            // Both must match to skip a row: a control that is itself unchanged is sent again when
            // its spoken name is not. If only the second of three controls differs, "changed"
            // holds that one row.
            if (now[i] == sent.controls[i] && spoken == sent.spoken[i]) continue;
            if (!first) changed.raw(',');
            first = false;
            appendControl(changed, now[i], spoken);
            sent.controls[i] = now[i];
            sent.spoken[i] = std::move(spoken);
        }
        changed.raw(']');
    }
    return out.str();
}

}  // namespace varnok
