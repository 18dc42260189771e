#pragma once

#include <windows.h>

#include <functional>

#include "form/message_sink.h"

namespace varnok::win32 {

// A modal box over the window, titled "Varnok", with the text and one OK button and no
// icon.
class Win32MessageBox final : public MessageSink {
public:
    void setOwner(HWND owner) { owner_ = owner; }
    // Run before each box opens, so that the window behind it shows the game's state.
    void setBeforeShow(std::function<void()> beforeShow) { beforeShow_ = std::move(beforeShow); }
    void show(const std::string& text) override;

private:
    HWND owner_ = nullptr;
    std::function<void()> beforeShow_;
};

}  // namespace varnok::win32
