#include "form/form.h"

#include <stdexcept>
#include <utility>

#include "form/utf8.h"

namespace varnok {

const char* kindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Button: return "button";
    case ControlKind::Option: return "option";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::Frame: return "frame";
    case ControlKind::Shape: return "shape";
    }
    return "label";
}

Form::Form(FormDesign design)
    : name_(std::move(design.name)),
      caption_(std::move(design.caption)),
      controls_(std::move(design.controls)),
      tabOrder_(std::move(design.tabOrder)) {
    if (tabOrder_.empty()) {
        for (const Control& c : controls_) {
            if (c.kind == ControlKind::Button || c.kind == ControlKind::Option ||
                c.kind == ControlKind::TextBox) {
                tabOrder_.push_back(c.name);
            }
        }
    }
}

const Control* Form::find(std::string_view name) const {
    for (const Control& c : controls_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

const Control& Form::control(std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name) + " on " + name_);
}

Control& Form::control(std::string_view name) {
    return const_cast<Control&>(std::as_const(*this).control(name));
}

bool Form::reachable(std::string_view name) const {
    const Control* c = find(name);
    // A frame chain deeper than the form itself would be a loop in the design.
    for (std::size_t depth = 0; c != nullptr && depth <= controls_.size(); ++depth) {
        if (!c->visible || !c->enabled) return false;
        if (c->container.empty()) return true;
        c = find(c->container);
    }
    return false;
}

void Form::onClick(std::string name, std::function<void()> handler) {
    clicks_[std::move(name)] = std::move(handler);
}

bool Form::hasClick(std::string_view name) const { return clicks_.find(name) != clicks_.end(); }

void Form::click(std::string_view name) {
    auto it = clicks_.find(name);
    if (it == clicks_.end()) return;
    // Copy first: a handler may close the very screen it belongs to.
    auto handler = it->second;
    handler();
}

void Form::select(std::string_view name) {
    Control& chosen = control(name);
    for (Control& c : controls_) {
        if (c.kind == ControlKind::Option && c.container == chosen.container) c.checked = false;
    }
    chosen.checked = true;
}

const std::string& Form::type(std::string_view name, std::string_view typed) {
    Control& box = control(name);
    box.text = box.maxLength > 0 ? utf8::truncate(typed, static_cast<std::size_t>(box.maxLength))
                                 : std::string(typed);
    return box.text;
}

}  // namespace varnok
