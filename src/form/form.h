#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "form/form_design.h"

namespace varnok {

// A design that cannot make a sound screen: a programming error, told at start-up.
struct DesignError : std::logic_error {
    using std::logic_error::logic_error;
};

// A live screen: the controls of its design with their current state, and the
// screen's Click handlers. Rules read and write controls by name.
class Form {
public:
    // Throws DesignError for names used twice, a container that is not a frame
    // listed earlier, or a Tab order naming what cannot take the focus.
    explicit Form(FormDesign design);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }

    // Throws std::out_of_range for a name the design does not have: a rule naming a
    // missing control is a programming error, not a player's.
    Control& control(std::string_view name);
    const Control& control(std::string_view name) const;
    const Control* find(std::string_view name) const;

    const std::vector<Control>& controls() const { return controls_; }
    const std::vector<std::string>& tabOrder() const { return tabOrder_; }

    std::string& text(std::string_view name) { return control(name).text; }
    const std::string& text(std::string_view name) const { return control(name).text; }
    void setText(std::string_view name, std::string text) { control(name).text = std::move(text); }
    void show(std::string_view name) { control(name).visible = true; }
    void hide(std::string_view name) { control(name).visible = false; }

    // Whether the player can reach the control: it and every frame around it are
    // visible and enabled.
    bool reachable(std::string_view name) const;

    // Throws DesignError unless the name is a button of this form.
    void onClick(std::string_view name, std::function<void()> handler);
    bool hasClick(std::string_view name) const;
    void click(std::string_view name);

    // Selects an option button and clears the other options of its frame.
    void select(std::string_view name);

    // Replaces a text box's text as typing would, keeping at most its limit of
    // characters. Returns the text kept.
    const std::string& type(std::string_view name, std::string_view typed);

private:
    // Throw DesignError for a fault of the design.
    void checkSpokenNames() const;
    void checkTabOrder() const;

    std::string name_;
    std::string caption_;
    std::vector<Control> controls_;  // in design order
    std::vector<std::string> tabOrder_;

    // Rules look controls up by name all the time, with the views they hold.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct Named {
        std::size_t index;            // in controls_
        std::function<void()> click;  // empty until a handler is bound
    };
    std::unordered_map<std::string, Named, NameHash, std::equal_to<>> byName_;
};

}  // namespace varnok
