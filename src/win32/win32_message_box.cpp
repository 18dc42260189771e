/*
 * Runs the hook, if one is set, then blocks in a modal box until it is dismissed.
 */
#include "win32/win32_message_box.h"

#include "win32/wide_text.h"

namespace varnok::win32 {

void Win32MessageBox::show(const std::string& text) {
    if (beforeShow_) beforeShow_();
    ::MessageBoxW(owner_, widen(text).c_str(), L"Varnok", MB_OK | MB_APPLMODAL | MB_SETFOREGROUND);
}

}  // namespace varnok::win32
