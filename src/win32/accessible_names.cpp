/*
 * Holds one COM annotation object from construction to destruction and uses it to set or clear the
 * name property on a control's window.
 */
#include "win32/accessible_names.h"

// clang-format off
#include <initguid.h>
#include <oleacc.h>
// clang-format on

namespace varnok::win32 {

AccessibleNames::AccessibleNames() {
    void* made = nullptr;
    // COM must already be initialised for the calling thread; if creation fails, service_ stays
    // null.
    if (SUCCEEDED(
            ::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices, &made))) {
        service_ = static_cast<IAccPropServices*>(made);
    }
}

AccessibleNames::~AccessibleNames() {
    if (service_ != nullptr) service_->Release();
}

bool AccessibleNames::name(HWND control, const std::wstring& spoken) {
    if (service_ == nullptr) return false;
    return SUCCEEDED(service_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                              spoken.c_str()));
}

// Needs the window still alive, and the same object and child ids that name() used, or the
// annotation stays.
void AccessibleNames::forget(HWND control) {
    if (service_ == nullptr) return;
    MSAAPROPID name = PROPID_ACC_NAME;
    service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
}

}  // namespace varnok::win32
