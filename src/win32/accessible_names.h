#pragma once

#include <windows.h>

#include <string>

struct IAccPropServices;

namespace varnok::win32 {

// Gives standard controls the names a screen reader announces, through the system's
// annotation service (oleacc): the control keeps its own role, states and default
// action, so a choice made through the reader reaches the game as a click does.
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // False when the service is missing: the reader then says the control's own text.
    bool name(HWND control, const std::wstring& spoken);
    // Lets go of the names of a control about to be destroyed.
    void forget(HWND control);

private:
    IAccPropServices* service_ = nullptr;
};

}  // namespace varnok::win32
