#pragma once

#include "form/form.h"

namespace varnok {

// A screen of the game: its live form and whatever the screen keeps besides.
class Screen {
public:
    explicit Screen(FormDesign design) : form_(std::move(design)) {}
    virtual ~Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Form& form() { return form_; }
    const Form& form() const { return form_; }

    // Runs once, after the screen is created and before it is displayed.
    virtual void load() {}

private:
    Form form_;
};

}  // namespace varnok
