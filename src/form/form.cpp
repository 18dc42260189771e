#include "form/form.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <utility>

#include "form/spoken_name.h"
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

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Option || kind == ControlKind::TextBox;
}

namespace {

[[noreturn]] void fault(const std::string& form, const std::string& what) {
    throw DesignError("design of " + form + ": " + what);
}

void validate(const std::string& form, const std::vector<Control>& controls, const std::vector<std::string>& tabOrder) {
    if (form.empty()) fault("a screen", "it has no name");
    std::set<std::string, std::less<>> seen;
    std::set<std::string, std::less<>> frames;
    for (const Control& c : controls) {
        if (c.name.empty()) fault(form, "a control has no name");
        if (!seen.insert(c.name).second) fault(form, "two controls are named " + c.name);
        if (!c.container.empty() && !frames.contains(c.container)) {
            fault(form, c.name + " lies in " + c.container + ", which is not a frame listed before it");
        }
        if (c.kind == ControlKind::Frame) frames.insert(c.name);
        if (c.maxLength < 0) fault(form, c.name + " has a negative typing limit");
    }
    // A spoken name may read any control of the form, before or after it.
    for (const Control& c : controls) {
        try {
            for (std::string_view named : controlsNamedIn(c.spokenTemplate)) {
                if (!seen.contains(named)) {
                    fault(form, c.name + " is spoken with " + std::string(named) + ", which it has not");
                }
            }
        } catch (const std::invalid_argument& malformed) {
            fault(form, c.name + " is spoken with " + malformed.what());
        }
    }
    std::set<std::string, std::less<>> ordered;
    for (const std::string& name : tabOrder) {
        const auto it =
            std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.name == name; });
        if (it == controls.end()) fault(form, "the Tab order names " + name + ", which it has not");
        if (!takesFocus(it->kind)) fault(form, "the Tab order names " + name + ", which takes no focus");
        if (!ordered.insert(name).second) fault(form, "the Tab order names " + name + " twice");
    }
}

// FNV-1a: names are short, and every byte counts.
std::size_t nameHash(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace

Form::Form(FormDesign design)
    : name_(std::move(design.name)),
      caption_(std::move(design.caption)),
      controls_(std::move(design.controls)),
      tabOrder_(std::move(design.tabOrder)) {
    validate(name_, controls_, tabOrder_);
    std::size_t capacity = 8;
    while (capacity < 2 * controls_.size()) capacity *= 2;
    slots_.assign(capacity, -1);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        std::size_t slot = nameHash(controls_[i].name) & (capacity - 1);
        while (slots_[slot] >= 0) slot = (slot + 1) & (capacity - 1);
        slots_[slot] = static_cast<int>(i);
    }
    if (tabOrder_.empty()) {
        for (const Control& c : controls_) {
            if (takesFocus(c.kind)) tabOrder_.push_back(c.name);
        }
    }
}

const Control* Form::find(std::string_view name) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = nameHash(name) & mask; slots_[slot] >= 0; slot = (slot + 1) & mask) {
        const Control& c = controls_[static_cast<std::size_t>(slots_[slot])];
        if (c.name == name) return &c;
    }
    return nullptr;
}

const Control& Form::control(std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name) + " on " + name_);
}

Control& Form::control(std::string_view name) { return const_cast<Control&>(std::as_const(*this).control(name)); }

bool Form::reachable(std::string_view name) const {
    // Every container is a frame listed before what it holds, so the chain ends.
    for (const Control* c = find(name); c != nullptr; c = find(c->container)) {
        if (!c->visible || !c->enabled) return false;
        if (c->container.empty()) return true;
    }
    return false;
}

void Form::onClick(std::string_view name, std::function<void()> handler) {
    const Control* c = find(name);
    if (c == nullptr || c->kind != ControlKind::Button) {
        fault(name_, "a Click is bound to " + std::string(name) + ", which is not a button of it");
    }
    clicks_[std::string(name)] = std::move(handler);
}

bool Form::hasClick(std::string_view name) const { return clicks_.find(name) != clicks_.end(); }

void Form::click(std::string_view name) {
    auto it = clicks_.find(name);
    if (it == clicks_.end()) return;
    it->second();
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
    box.text = box.maxLength > 0 ? utf8::truncate(typed, static_cast<std::size_t>(box.maxLength)) : std::string(typed);
    return box.text;
}

}  // namespace varnok
