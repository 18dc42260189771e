// The plainest Win32 dialog of the game's size: 20 labels and 20 buttons placed by hand
// in the game's own face, which it registers from its resources as a plain program
// would, as they are (the game unpacks its deflated faces first). What the game's
// start-up and memory on Windows are compared against.

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <string>

namespace {

// The controls stand in two columns of this many rows. The last row starts at 8 + 9 * 37 = 341 and
// ends at 366, inside the height of 382.
constexpr int kRows = 10;
constexpr int kWidth = 454;
constexpr int kHeight = 382;

// Called once for each raw-data resource. One that can't be found, loaded or registered is passed
// over, and TRUE keeps the enumeration going. This has to happen before the font is created by
// name, or GDI would substitute another face.
BOOL CALLBACK registerFace(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR) {
    HRSRC found = ::FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? ::LoadResource(module, found) : nullptr;
    void* bytes = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    DWORD faces = 0;
    if (bytes != nullptr) ::AddFontMemResourceEx(bytes, ::SizeofResource(module, found), nullptr, &faces);
    return TRUE;
}

// Closing the window reaches DefWindowProcW, which destroys it; the WM_DESTROY that follows posts
// the quit message that ends the loop in wWinMain.
LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    ::EnumResourceNamesW(nullptr, RT_RCDATA, registerFace, 0);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"VarnokBaselineDialog";
    ::RegisterClassExW(&windowClass);

    // There is no sizing border, so the fixed layout always fits. WS_CLIPCHILDREN keeps the
    // parent's background from being painted over the controls.
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    // This starts as the client area and is grown by the frame and caption, which makes left and
    // top negative; the outer size is therefore a difference of edges. The styles given here must
    // match those the window is created with.
    RECT frame{0, 0, kWidth, kHeight};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_DLGMODALFRAME);
    HWND window =
        ::CreateWindowExW(WS_EX_DLGMODALFRAME, windowClass.lpszClassName, L"Меню", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                          frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    // 8.25 points at 96 dpi, as the game's default face.
    HFONT font = ::CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                               CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Varnok Sans");
    for (int i = 0; i < kRows * 2; ++i) {
        const int column = i / kRows;
        // For i = 13 the column is 1 and the row 3, so top is 8 + 3 * 37 = 119, with the label at
        // x = 232 and the button at x = 336.
        const int top = 8 + (i % kRows) * 37;
        const std::wstring number = std::to_wstring(i + 1);
        HWND label = ::CreateWindowExW(0, L"STATIC", (L"Надпись " + number + L":").c_str(), WS_CHILD | WS_VISIBLE,
                                       8 + column * 224, top, 100, 25, window, nullptr, instance, nullptr);
        HWND button = ::CreateWindowExW(0, L"BUTTON", (L"Кнопка " + number).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 112 + column * 224, top,
                                        104, 25, window, nullptr, instance, nullptr);
        ::SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    ::ShowWindow(window, SW_SHOWNORMAL);
    ::UpdateWindow(window);

    MSG message;
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so the comparison with 0 ends the loop
    // on both.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Handles Tab and the arrow keys between the buttons. A message it has processed must not
        // be dispatched again.
        if (::IsDialogMessageW(window, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::DeleteObject(font);
    return 0;
}
