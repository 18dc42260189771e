/*
 * Holds one screen's controls and lets rules reach them by name. The constructor takes over a
 * design and checks it, throwing DesignError at the first fault, so later methods can rely on
 * unique names, frames listed before their contents and a Tab order of existing controls. byName_
 * maps each name to an index in controls_ plus its click handler, so controls_ must keep its order
 * and size once built. For an unknown name find() returns null, while control() throws.
 */
#include "form/form.h"

#include <algorithm>
#include <cstdint>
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

}  // namespace

// FNV-1a: names are short, and a screen looks its names up on every rule.
std::size_t Form::NameHash::operator()(std::string_view name) const {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name) {
        // Goes through unsigned char, since a signed char above 0x7F would sign-extend and flip
        // the high bits too, making the hash depend on the platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
}

Form::Form(FormDesign design)
    : name_(std::move(design.name)),
      caption_(std::move(design.caption)),
      controls_(std::move(design.controls)),
      tabOrder_(std::move(design.tabOrder)) {
    if (name_.empty()) fault("a screen", "it has no name");
    byName_.reserve(controls_.size());
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Control& c = controls_[i];
        if (c.name.empty()) fault(name_, "a control has no name");
        if (!byName_.emplace(c.name, Named{i, {}}).second) fault(name_, "two controls are named " + c.name);
        // Only the controls listed before this one are in the map yet.
        const Control* holder = c.container.empty() ? nullptr : find(c.container);
        if (!c.container.empty() && (holder == nullptr || holder->kind != ControlKind::Frame)) {
            fault(name_, c.name + " lies in " + c.container + ", which is not a frame listed before it");
        }
        if (c.maxLength < 0) fault(name_, c.name + " has a negative typing limit");
        if (c.font && c.font->face != Face::ComicSans && c.font->face != Face::SansSerif) {
            fault(name_, c.name + " names a face no front end draws");
        }
    }
    // Both checks need the complete map, since a spoken name or the Tab order may name any
    // control, so they run after the loop.
    checkSpokenNames();
    checkTabOrder();
    // An empty order means the design gave none: focusable controls then follow in listing order,
    // so a label, a button and a text box yield button, text box.
    if (tabOrder_.empty()) {
        for (const Control& c : controls_) {
            if (takesFocus(c.kind)) tabOrder_.push_back(c.name);
        }
    }
}

// A spoken name may read any control of the form, before or after it.
void Form::checkSpokenNames() const {
    for (const Control& c : controls_) {
        try {
            std::string_view rest = c.spokenTemplate;
            for (SpokenPiece piece; takeSpokenPiece(rest, piece);) {
                // "{}" has empty text and stands for the control's own, so there is no name to
                // look up.
                if (piece.slot && !piece.text.empty() && find(piece.text) == nullptr) {
                    fault(name_, c.name + " is spoken with " + std::string(piece.text) + ", which it has not");
                }
            }
        } catch (const std::invalid_argument& malformed) {
            fault(name_, c.name + " is spoken with " + malformed.what());
        }
    }
}

void Form::checkTabOrder() const {
    std::vector<bool> ordered(controls_.size());
    for (const std::string& name : tabOrder_) {
        const auto it = byName_.find(name);
        if (it == byName_.end()) fault(name_, "the Tab order names " + name + ", which it has not");
        if (!takesFocus(controls_[it->second.index].kind)) {
            fault(name_, "the Tab order names " + name + ", which takes no focus");
        }
        if (ordered[it->second.index]) fault(name_, "the Tab order names " + name + " twice");
        ordered[it->second.index] = true;
    }
}

const Control* Form::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &controls_[it->second.index];
}

const Control& Form::control(std::string_view name) const {
    if (const Control* c = find(name)) return *c;
    throw std::out_of_range("no control " + std::string(name) + " on " + name_);
}

// Casting const away is sound because this overload runs on a non-const Form, whose controls are
// not const either.
Control& Form::control(std::string_view name) { return const_cast<Control&>(std::as_const(*this).control(name)); }

// Walks outward from the control: it and every frame around it must be visible and enabled, so a
// button in a hidden frame is not reachable. An unknown name ends the loop at once and gives
// false.
bool Form::reachable(std::string_view name) const {
    // Every container is a frame listed before what it holds, so the chain ends.
    for (const Control* c = find(name); c != nullptr; c = find(c->container)) {
        if (!c->visible || !c->enabled) return false;
        if (c->container.empty()) return true;
    }
    return false;
}

void Form::onClick(std::string_view name, std::function<void()> handler) {
    const auto it = byName_.find(name);
    if (it == byName_.end() || controls_[it->second.index].kind != ControlKind::Button) {
        fault(name_, "a Click is bound to " + std::string(name) + ", which is not a button of it");
    }
    it->second.click = std::move(handler);
}

bool Form::hasClick(std::string_view name) const {
    const auto it = byName_.find(name);
    return it != byName_.end() && it->second.click;
}

void Form::click(std::string_view name) {
    const auto it = byName_.find(name);
    if (it == byName_.end() || !it->second.click) return;
    it->second.click();
}

void Form::select(std::string_view name) {
    Control& chosen = control(name);
    // Options sharing a container form one group. The chosen one is cleared here too and set after
    // the loop, leaving it the only one checked.
    for (Control& c : controls_) {
        if (c.kind == ControlKind::Option && c.container == chosen.container) c.checked = false;
    }
    chosen.checked = true;
}

const std::string& Form::type(std::string_view name, std::string_view typed) {
    Control& box = control(name);
    // Too long an input is cut, not refused, and the kept text is returned so the caller can see
    // what remained; a limit of 0 keeps it all.
    box.text = box.maxLength > 0 ? utf8::truncate(typed, static_cast<std::size_t>(box.maxLength)) : std::string(typed);
    return box.text;
}

}  // namespace varnok
