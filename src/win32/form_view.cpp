#include "win32/form_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "form/label_room.h"
#include "form/spoken_name.h"
#include "win32/fitted_text.h"
#include "win32/wide_text.h"

namespace varnok::win32 {
namespace {

constexpr double kTwipsPerPixel = 15.0;
constexpr int kDesignedDpi = 96;
constexpr int kCaptionInset = 8;  // pixels a frame's caption keeps from either border
const wchar_t* const kFormClass = L"VarnokForm";
const wchar_t* const kShapeClass = L"VarnokShape";
// A shape's fill (a COLORREF, or -1 for none) and whether its outline is drawn.
constexpr int kShapeFill = 0;
constexpr int kShapeBorder = static_cast<int>(sizeof(LONG_PTR));

COLORREF colourOf(const Rgb& rgb) {
    return RGB(static_cast<BYTE>(rgb.red), static_cast<BYTE>(rgb.green), static_cast<BYTE>(rgb.blue));
}

// Buttons and options would take "&" as a keyboard mnemonic.
std::wstring literal(const std::string& text) {
    std::wstring out;
    for (const wchar_t c : widen(text)) {
        out += c;
        if (c == L'&') out += L'&';
    }
    return out;
}

// Controls break lines at CR LF only.
std::wstring withCrLf(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
        out += text[i];
    }
    return out;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Paints a control's client area now, with its own painting: left to the paint queue,
// every window painted costs several more trips to Wine's server (finding it, its
// region, hiding and showing the caret), this way one or two.
void paintNow(HWND control) {
    if (!::IsWindowVisible(control)) return;
    HDC dc = ::GetDC(control);
    ::SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    ::ReleaseDC(control, dc);
    ::ValidateRect(control, nullptr);
}

LRESULT CALLBACK shapeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return ::DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(window, &paint);
    RECT area;
    ::GetClientRect(window, &area);
    const LONG_PTR fill = ::GetWindowLongPtrW(window, kShapeFill);
    if (fill >= 0) {
        HBRUSH brush = ::CreateSolidBrush(static_cast<COLORREF>(fill));
        ::FillRect(dc, &area, brush);
        ::DeleteObject(brush);
    }
    if (::GetWindowLongPtrW(window, kShapeBorder) != 0) {
        HBRUSH outline = ::CreateSolidBrush(::GetSysColor(COLOR_WINDOWTEXT));
        ::FrameRect(dc, &area, outline);
        ::DeleteObject(outline);
    }
    ::EndPaint(window, &paint);
    return 0;
}

void registerClasses() {
    static const bool registered = [] {
        WNDCLASSEXW form{};
        form.cbSize = sizeof(form);
        form.lpfnWndProc = ::DefWindowProcW;  // replaced by the view's own once made
        form.hInstance = ::GetModuleHandleW(nullptr);
        form.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        form.lpszClassName = kFormClass;
        WNDCLASSEXW shape = form;
        shape.lpfnWndProc = shapeProc;
        shape.hbrBackground = nullptr;
        shape.cbWndExtra = 2 * static_cast<int>(sizeof(LONG_PTR));
        shape.lpszClassName = kShapeClass;
        return ::RegisterClassExW(&form) != 0 && ::RegisterClassExW(&shape) != 0;
    }();
    (void)registered;
}

DWORD alignEdit(Alignment alignment) {
    switch (alignment) {
    case Alignment::Centre: return ES_CENTER;
    case Alignment::Right: return ES_RIGHT;
    case Alignment::Left: break;
    }
    return ES_LEFT;
}

}  // namespace

int FormView::pixels(double twips, UINT dpi) {
    // Rounded at 96 dpi first, as the designs measure it, then scaled whole.
    const int designed = static_cast<int>(std::lround(twips / kTwipsPerPixel));
    return ::MulDiv(designed, static_cast<int>(dpi), kDesignedDpi);
}

FormView::FormView(const Form& form, HWND parent, UINT dpi, FaceCache& faces, AccessibleNames& names, FormEvents events)
    : dpi_(dpi), faces_(faces), names_(names), events_(std::move(events)), form_(&form), tabOrder_(form.tabOrder()) {
    registerClasses();
    RECT client;
    ::GetClientRect(parent, &client);
    window_ =
        ::CreateWindowExW(WS_EX_CONTROLPARENT, kFormClass, widen(form.name()).c_str(), WS_CHILD | WS_CLIPCHILDREN, 0, 0,
                          client.right, client.bottom, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormView::proc));

    const std::vector<Control>& controls = form.controls();
    drawn_.reserve(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        indexOf_[c.name] = i;
        create(c, i);
        if (c.kind == ControlKind::Frame) panels_.push_back({i, false, nullptr});
        if (c.kind == ControlKind::Option) {
            optionGroups_[c.container].push_back(i);
            groupOf_[c.name] = c.container;
        }
    }
    // Rows later in the design lie on top of earlier ones.
    for (const Drawn& d : drawn_) {
        ::SetWindowPos(d.window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    sync(form);
}

FormView::~FormView() {
    for (const Drawn& d : drawn_) names_.forget(d.window);
    if (tips_ != nullptr) ::DestroyWindow(tips_);
    ::DestroyWindow(window_);
    for (const auto& [colour, made] : brushes_) ::DeleteObject(made);
}

void FormView::create(const Control& c, std::size_t index) {
    HWND parent = c.container.empty() ? window_ : drawn_[indexOf_.at(c.container)].window;
    const wchar_t* type = L"STATIC";
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    DWORD extended = 0;
    switch (c.kind) {
    // A label draws the lines its text was fitted into, measured as they are drawn, in
    // the colour of what lies beneath it.
    case ControlKind::Label: style |= SS_OWNERDRAW | SS_NOTIFY; break;
    case ControlKind::Button:
        type = L"BUTTON";
        style |= WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE;
        break;
    case ControlKind::Option:
        type = L"BUTTON";
        // Not automatic: the form says which option of a frame is picked.
        style |= BS_RADIOBUTTON;
        break;
    case ControlKind::TextBox:
        type = L"EDIT";
        extended = WS_EX_CLIENTEDGE;
        style |= WS_TABSTOP | alignEdit(c.alignment);
        // Every multi-line box of the designs is read-only: the narration.
        style |= c.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL : ES_AUTOHSCROLL;
        if (c.readOnly) style |= ES_READONLY;
        break;
    case ControlKind::Frame:
        type = L"BUTTON";
        style |= BS_GROUPBOX | WS_CLIPCHILDREN;
        extended = WS_EX_CONTROLPARENT;
        break;
    case ControlKind::Shape: type = kShapeClass; break;
    }
    // Made where it goes: placing it again costs every control a trip to Wine's server.
    HWND made = ::CreateWindowExW(
        extended, type, L"", style, pixels(c.geometry.left, dpi_), pixels(c.geometry.top, dpi_),
        pixels(c.geometry.width, dpi_), pixels(c.geometry.height, dpi_), parent,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(index + 1)), ::GetModuleHandleW(nullptr), nullptr);
    // What a frame's controls tell it goes to the view, as if they were the view's.
    if (c.kind == ControlKind::Frame) ::SetWindowSubclass(made, frameProc, 1, reinterpret_cast<DWORD_PTR>(this));
    if (c.kind == ControlKind::Shape) ::SetWindowLongPtrW(made, kShapeFill, -1);
    Drawn d;
    d.window = made;
    d.kind = c.kind;
    d.madeAt = c.geometry;
    drawn_.push_back(std::move(d));
}

LRESULT CALLBACK FormView::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* view = reinterpret_cast<FormView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (view == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
    return view->handle(window, message, wParam, lParam);
}

LRESULT CALLBACK FormView::frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR view) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_DRAWITEM: return ::SendMessageW(reinterpret_cast<FormView*>(view)->window_, message, wParam, lParam);
    case WM_PAINT: {
        // The border as the system draws it; the caption as a label is drawn, measured
        // as it was fitted.
        const LRESULT painted = ::DefSubclassProc(window, message, wParam, lParam);
        reinterpret_cast<FormView*>(view)->drawCaption(window);
        return painted;
    }
    case WM_ERASEBKGND: {
        // A group box paints its border and caption only: its inside is what lies
        // beneath, or its own colour.
        RECT inside;
        ::GetClientRect(window, &inside);
        auto* self = reinterpret_cast<FormView*>(view);
        const auto id = static_cast<std::size_t>(::GetDlgCtrlID(window));
        const Control& frame = self->form_->controls()[id - 1];
        const COLORREF fill = frame.background ? colourOf(*frame.background) : self->beneath(id - 1);
        ::FillRect(reinterpret_cast<HDC>(wParam), &inside, self->brush(fill));
        return 1;
    }
    default: return ::DefSubclassProc(window, message, wParam, lParam);
    }
}

LRESULT FormView::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_DRAWITEM: drawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT painted = colour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
            return painted;
        }
        break;
    default: break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void FormView::command(WORD id, WORD code) {
    if (syncing_ || id == 0 || id > drawn_.size()) return;
    const std::size_t index = id - 1u;
    Drawn& d = drawn_[index];
    const std::string& name = form_->controls()[index].name;
    switch (d.kind) {
    case ControlKind::Button:
        if (code != BN_CLICKED) return;
        if (events_.clicked) events_.clicked(*this, name);
        // The button released by the click, painted with what the click changed.
        paintNow(d.window);
        return;
    case ControlKind::Option:
        if (code != BN_CLICKED) return;
        // Picking an option clears the others of its frame in the controls too.
        for (const std::size_t option : optionGroups_.at(groupOf_.at(name))) drawn_[option].current = false;
        if (events_.selected) events_.selected(*this, name);
        return;
    case ControlKind::TextBox:
        if (code != EN_CHANGE || form_->controls()[index].readOnly) return;
        d.current = false;
        if (events_.typed) events_.typed(*this, name, narrow(textOf(d.window)));
        return;
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Shape: return;
    }
}

HBRUSH FormView::brush(COLORREF colour) {
    auto it = brushes_.find(colour);
    if (it == brushes_.end()) it = brushes_.emplace(colour, ::CreateSolidBrush(colour)).first;
    return it->second;
}

// What shows through a control without a colour of its own: the last filled shape or
// label beneath its middle, else its frame's colour, else the window's.
COLORREF FormView::beneath(std::size_t index) const {
    const std::vector<Control>& controls = form_->controls();
    const Control& c = controls[index];
    const float x = c.geometry.left + c.geometry.width / 2;
    const float y = c.geometry.top + c.geometry.height / 2;
    for (std::size_t i = index; i-- > 0;) {
        const Control& under = controls[i];
        if (!under.visible || !under.background || under.container != c.container) continue;
        if (under.kind != ControlKind::Shape && under.kind != ControlKind::Label) continue;
        const Rect& r = under.geometry;
        if (x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)
            return colourOf(*under.background);
    }
    if (!c.container.empty()) {
        const std::size_t frame = indexOf_.at(c.container);
        const Control& holder = controls[frame];
        return holder.background ? colourOf(*holder.background) : beneath(frame);
    }
    return ::GetSysColor(COLOR_BTNFACE);
}

LRESULT FormView::colour(HDC dc, HWND control) {
    const auto id = static_cast<std::size_t>(::GetDlgCtrlID(control));
    if (id == 0 || id > drawn_.size() || drawn_[id - 1].window != control) return 0;
    const Control& c = form_->controls()[id - 1];
    if (c.kind == ControlKind::TextBox && !c.readOnly && !c.background && !c.foreground) return 0;
    COLORREF fill = 0;
    if (c.background) {
        fill = colourOf(*c.background);
    } else if (c.kind == ControlKind::TextBox) {
        fill = ::GetSysColor(COLOR_WINDOW);  // a read-only box reads as text, not as a caption
    } else {
        fill = beneath(id - 1);
    }
    ::SetTextColor(dc, c.foreground ? colourOf(*c.foreground) : ::GetSysColor(COLOR_WINDOWTEXT));
    ::SetBkColor(dc, fill);
    return reinterpret_cast<LRESULT>(brush(fill));
}

void FormView::drawLabel(const DRAWITEMSTRUCT& item) {
    const auto id = static_cast<std::size_t>(item.CtlID);
    if (id == 0 || id > drawn_.size() || drawn_[id - 1].window != item.hwndItem) return;
    const Control& c = form_->controls()[id - 1];
    RECT box = item.rcItem;
    ::FillRect(item.hDC, &box, brush(c.background ? colourOf(*c.background) : beneath(id - 1)));
    drawLines(item.hDC, c, drawn_[id - 1], box.left, box.top, box.right - box.left);
}

void FormView::drawCaption(HWND frame) {
    const auto id = static_cast<std::size_t>(::GetDlgCtrlID(frame));
    if (id == 0 || id > drawn_.size() || drawn_[id - 1].window != frame || drawn_[id - 1].lines.empty()) return;
    const Control& c = form_->controls()[id - 1];
    const Drawn& d = drawn_[id - 1];
    HDC dc = ::GetDC(frame);
    HGDIOBJ before = ::SelectObject(dc, faces_.fontFor(c.font, dpi_));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, before);
    const int inset = ::MulDiv(kCaptionInset, static_cast<int>(dpi_), kDesignedDpi);
    const int padding = ::MulDiv(2, static_cast<int>(dpi_), kDesignedDpi);
    const double width = faces_.advancesFor(c.font).width(d.lines, FaceCache::emPixels(c.font, dpi_));
    // The border's line is broken where the caption stands.
    RECT caption{inset - padding, 0, inset + static_cast<int>(std::ceil(width)) + padding, metrics.tmHeight};
    ::FillRect(dc, &caption, brush(c.background ? colourOf(*c.background) : beneath(id - 1)));
    drawLines(dc, c, d, inset, 0, static_cast<int>(std::ceil(width)));
    ::ReleaseDC(frame, dc);
}

void FormView::drawLines(HDC dc, const Control& c, const Drawn& d, int left, int top, int room) {
    HGDIOBJ before = ::SelectObject(dc, faces_.fontFor(c.font, dpi_));
    ::SetBkMode(dc, TRANSPARENT);
    const COLORREF ink = c.foreground ? colourOf(*c.foreground) : ::GetSysColor(COLOR_WINDOWTEXT);
    ::SetTextColor(dc, ::IsWindowEnabled(d.window) ? ink : ::GetSysColor(COLOR_GRAYTEXT));
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    const int lineHeight = static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading);
    GlyphAdvances& advances = faces_.advancesFor(c.font);
    const double em = FaceCache::emPixels(c.font, dpi_);
    const std::wstring& lines = d.lines;
    for (std::size_t start = 0; start <= lines.size(); top += lineHeight) {
        std::size_t stop = lines.find(L'\n', start);
        if (stop == std::wstring::npos) stop = lines.size();
        // Each glyph placed where the measure that fitted the line put it, so the line
        // drawn is exactly as wide as it was found to be.
        const std::wstring_view line = std::wstring_view(lines).substr(start, stop - start);
        const std::vector<int> moves = advances.placed(line, em);
        int width = 0;
        for (const int move : moves) width += move;
        int x = left;
        if (c.alignment == Alignment::Centre) x += (room - width) / 2;
        if (c.alignment == Alignment::Right) x += room - width;
        ::ExtTextOutW(dc, x, top, 0, nullptr, line.data(), static_cast<UINT>(line.size()), moves.data());
        start = stop + 1;
    }
    ::SelectObject(dc, before);
}

void FormView::setDpi(UINT dpi, const Form& form) {
    dpi_ = dpi;
    RECT client;
    ::GetClientRect(::GetParent(window_), &client);
    ::SetWindowPos(window_, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
    for (Drawn& d : drawn_) {
        d.current = false;
        d.placed = false;
    }
    sync(form);
}

void FormView::sync(const Form& form) {
    form_ = &form;
    const std::vector<Control>& controls = form.controls();
    bool changed = false;
    syncing_ = true;
    bool anyClosed = false;
    for (Panel& p : panels_) {
        p.shown = ::IsWindowVisible(drawn_[p.frame].window) != FALSE;
        anyClosed = anyClosed || !p.shown;
    }
    // The focus is the server's to tell: asked only when a panel may open.
    HWND focus = anyClosed ? ::GetFocus() : nullptr;
    for (std::size_t i = 0; i < controls.size() && i < drawn_.size(); ++i) {
        Drawn& d = drawn_[i];
        if (d.current && controls[i].look() == d.synced) continue;
        syncOne(form, controls[i], d);
        d.synced = controls[i].look();
        d.current = true;
        changed = true;
    }
    if (changed) {
        syncEnabled(form);
        syncNames(form);
        for (Panel& p : panels_) {
            if (!p.shown && ::IsWindowVisible(drawn_[p.frame].window)) p.opener = focus;
        }
    }
    syncing_ = false;
}

void FormView::syncOne(const Form& form, const Control& c, Drawn& d) {
    HWND w = d.window;
    // Under Wine every call that reaches a window costs a trip to its server: a control
    // is told only what changed since it was last synced, or everything when it is new
    // or the DPI changed.
    const ControlLook& was = d.synced;
    const bool fresh = !d.placed;
    const bool madeThere = d.madeAt == c.geometry;
    d.madeAt.reset();
    if (fresh ? !madeThere : c.geometry != was.geometry) {
        ::SetWindowPos(w, nullptr, pixels(c.geometry.left, dpi_), pixels(c.geometry.top, dpi_),
                       pixels(c.geometry.width, dpi_), pixels(c.geometry.height, dpi_), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const bool shown = (::GetWindowLongW(w, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != c.visible) ::ShowWindow(w, c.visible ? SW_SHOWNA : SW_HIDE);
    if (c.kind != ControlKind::Shape && (fresh || c.font != was.font)) {
        ::SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(faces_.fontFor(c.font, dpi_)), FALSE);
    }
    switch (c.kind) {
    case ControlKind::Option: {
        const WPARAM check = c.checked ? BST_CHECKED : BST_UNCHECKED;
        if (static_cast<WPARAM>(::SendMessageW(w, BM_GETCHECK, 0, 0)) != check)
            ::SendMessageW(w, BM_SETCHECK, check, 0);
        break;
    }
    case ControlKind::TextBox:
        if (!c.multiLine) {
            // The limit applies to typing; a longer text the form already holds (from
            // a save) is shown whole, and the form's own typing rule keeps its limit.
            const auto held = static_cast<int>(widen(c.text).size());
            ::SendMessageW(w, EM_SETLIMITTEXT, c.maxLength > 0 ? static_cast<WPARAM>(std::max(c.maxLength, held)) : 0,
                           0);
        }
        if (fresh || c.readOnly != was.readOnly) ::SendMessageW(w, EM_SETREADONLY, c.readOnly ? TRUE : FALSE, 0);
        break;
    case ControlKind::Shape:
        if (fresh || c.background != was.background || c.border != was.border) {
            ::SetWindowLongPtrW(w, kShapeFill, c.background ? static_cast<LONG_PTR>(colourOf(*c.background)) : -1);
            ::SetWindowLongPtrW(w, kShapeBorder, c.border ? 1 : 0);
        }
        break;
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Frame: break;
    }
    // A new text repaints its control as it is set; any other change is painted here.
    ControlLook restyled = c.look();
    restyled.text = was.text;
    const bool repaint = fresh || restyled != was;
    syncText(form, c, d, repaint);
    // A new control of a view not shown yet is painted whole when the view is shown.
    if (repaint && (!fresh || ::IsWindowVisible(window_))) ::InvalidateRect(w, nullptr, TRUE);
    d.placed = true;
}

void FormView::syncText(const Form& form, const Control& c, Drawn& d, bool repainted) {
    HWND w = d.window;
    std::wstring shown;
    switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::Frame: {
        const std::wstring whole = widen(c.text);
        SIZE room{pixels(c.geometry.width, dpi_), pixels(c.geometry.height, dpi_)};
        const int lineSpacing = faces_.lineSpacing(c.font, dpi_);
        if (c.kind == ControlKind::Frame) {
            // One line, as far from the right border as it starts from the left one.
            room.cx = std::max(0L, room.cx - ::MulDiv(2 * kCaptionInset, static_cast<int>(dpi_), kDesignedDpi));
            room.cy = 0;
        } else if (room.cy < 2 * lineSpacing) {
            // A label of more than one line keeps its whole box: its neighbours stand
            // beside one of its lines only.
            room.cx = pixels(labelTextRight(form, c) - c.geometry.left, dpi_);
        }
        GlyphAdvances& advances = faces_.advancesFor(c.font);
        const double em = FaceCache::emPixels(c.font, dpi_);
        const FittedText fitted = fitText([&advances, em](std::wstring_view text) { return advances.width(text, em); },
                                          lineSpacing, whole, room);
        d.cut = !fitted.whole;
        syncTip(d, fitted.whole ? std::wstring() : whole);
        // A label draws its lines and a frame its caption; a label holds its whole
        // text for what reads it, a frame none, so the system draws its border whole.
        shown = c.kind == ControlKind::Frame ? std::wstring() : whole;
        // A label given a new text repaints itself as it takes it; a frame's caption
        // may leave its border, so what lay under the longer one is painted too.
        const bool relined = d.lines != fitted.shown;
        d.lines = fitted.shown;
        if (relined && !repainted && shown == d.held) ::InvalidateRect(w, nullptr, c.kind == ControlKind::Frame);
        break;
    }
    case ControlKind::Button:
    case ControlKind::Option: shown = literal(c.text); break;
    case ControlKind::TextBox: shown = withCrLf(widen(c.text)); break;
    case ControlKind::Shape: return;
    }
    // Only when it differs from what the control holds, so the caret stays where the
    // player typed and the narration keeps its scroll. What a box the player can type
    // in holds is asked of it; any other control holds what it was last given.
    const bool typable = c.kind == ControlKind::TextBox && !(c.readOnly && d.synced.readOnly && d.placed);
    // A hidden label's text is read and seen by nobody: it is given once the label shows.
    if (c.kind == ControlKind::Label && !c.visible) return;
    if (shown == (typable ? textOf(w) : d.held)) return;
    ::SetWindowTextW(w, shown.c_str());
    d.held = std::move(shown);
    if (c.kind != ControlKind::TextBox || !c.multiLine) return;
    const bool reframed = syncScrollBar(c, d);
    // A narration box paints its new text at once, as a label does; it shows no caret
    // that painting outside WM_PAINT would leave behind.
    if (!repainted && !reframed && c.readOnly) paintNow(w);
}

// The narration has a scroll bar once its text outgrows the box, and none before.
bool FormView::syncScrollBar(const Control& c, const Drawn& d) {
    HWND w = d.window;
    const bool had = (::GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL) != 0;
    if (had) ::ShowScrollBar(w, SB_VERT, FALSE);
    RECT area;
    ::SendMessageW(w, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const auto lines = static_cast<LONG>(::SendMessageW(w, EM_GETLINECOUNT, 0, 0));
    const bool needed = lines * faces_.height(c.font, dpi_) > area.bottom - area.top;
    if (needed) ::ShowScrollBar(w, SB_VERT, TRUE);
    return had || needed;
}

// Made for the first text cut: most screens have none, and a window of its own costs
// the start-up several trips to Wine's server.
HWND FormView::tips() {
    if (tips_ != nullptr) return tips_;
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ::GetParent(window_), nullptr,
                              ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, pixels(6000, dpi_));
    return tips_;
}

void FormView::syncTip(Drawn& d, const std::wstring& whole) {
    if (whole == d.tip) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(d.window);
    tool.uId = reinterpret_cast<UINT_PTR>(d.window);
    const bool had = !d.tip.empty();
    d.tip = whole;
    tool.lpszText = d.tip.data();
    // A tip that stays only changes its text: adding a tool subclasses its control
    // again, which costs several trips to Wine's server.
    if (had && !whole.empty()) {
        ::SendMessageW(tips(), TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (had) {
        ::SendMessageW(tips(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        ::SendMessageW(tips(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// A control inside a disabled frame is disabled too, and shows it.
void FormView::syncEnabled(const Form& form) {
    const std::vector<Control>& controls = form.controls();
    std::vector<bool> enabled(controls.size());
    for (std::size_t i = 0; i < controls.size() && i < drawn_.size(); ++i) {
        const Control& c = controls[i];
        enabled[i] = c.enabled && (c.container.empty() || enabled[indexOf_.at(c.container)]);
        HWND w = drawn_[i].window;
        if ((::IsWindowEnabled(w) != FALSE) != enabled[i]) ::EnableWindow(w, enabled[i] ? TRUE : FALSE);
    }
}

void FormView::syncNames(const Form& form) {
    const std::vector<Control>& controls = form.controls();
    for (std::size_t i = 0; i < controls.size() && i < drawn_.size(); ++i) {
        std::wstring spoken = widen(spokenName(form, controls[i]));
        if (spoken == drawn_[i].spoken) continue;
        names_.name(drawn_[i].window, spoken);
        drawn_[i].spoken = std::move(spoken);
    }
}

const FormView::Drawn* FormView::drawn(const std::string& control) const {
    auto it = indexOf_.find(control);
    return it == indexOf_.end() ? nullptr : &drawn_[it->second];
}

HWND FormView::handle(const std::string& control) const {
    const Drawn* d = drawn(control);
    return d != nullptr ? d->window : nullptr;
}

std::string FormView::controlOf(HWND window) const {
    for (; window != nullptr && window != window_; window = ::GetParent(window)) {
        const auto id = static_cast<std::size_t>(::GetDlgCtrlID(window));
        if (id > 0 && id <= drawn_.size() && drawn_[id - 1].window == window) return form_->controls()[id - 1].name;
    }
    return {};
}

bool FormView::canTakeFocus(std::size_t index) const {
    if (!takesFocus(drawn_[index].kind)) return false;
    for (HWND w = drawn_[index].window; w != nullptr && w != window_; w = ::GetParent(w)) {
        if (!::IsWindowVisible(w) || !::IsWindowEnabled(w)) return false;
    }
    return true;
}

// One Tab stop per group of options: the selected one, or the first when none is.
bool FormView::isTabStop(std::size_t index) const {
    if (drawn_[index].kind != ControlKind::Option) return true;
    const std::vector<std::size_t>& group = optionGroups_.at(groupOf_.at(form_->controls()[index].name));
    for (const std::size_t option : group) {
        if (form_->controls()[option].checked) return option == index;
    }
    return group.front() == index;
}

HWND FormView::firstInTabOrder() const {
    for (const std::string& name : tabOrder_) {
        const std::size_t i = indexOf_.at(name);
        if (isTabStop(i) && canTakeFocus(i)) return drawn_[i].window;
    }
    return nullptr;
}

HWND FormView::nextInTabOrder(const std::string& control, int step) const {
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), control);
    if (at == tabOrder_.end()) return firstInTabOrder();
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const std::ptrdiff_t from = at - tabOrder_.begin();
    for (std::ptrdiff_t k = 1; k < count; ++k) {
        const auto place = static_cast<std::size_t>(((from + step * k) % count + count) % count);
        const std::size_t i = indexOf_.at(tabOrder_[place]);
        if (isTabStop(i) && canTakeFocus(i)) return drawn_[i].window;
    }
    return nullptr;
}

HWND FormView::openerOf(const std::string& control) const {
    const Drawn* lost = drawn(control);
    if (lost == nullptr) return nullptr;
    for (const Panel& p : panels_) {
        HWND frame = drawn_[p.frame].window;
        if (::IsWindowVisible(frame) || !::IsChild(frame, lost->window) || p.opener == nullptr) continue;
        if (::IsWindowVisible(p.opener) && ::IsWindowEnabled(p.opener)) return p.opener;
    }
    return nullptr;
}

bool FormView::stepOption(const std::string& from, int step) {
    const std::vector<std::size_t>& group = optionGroups_.at(groupOf_.at(from));
    const std::size_t self = indexOf_.at(from);
    const auto at = std::find(group.begin(), group.end(), self) - group.begin();
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    // The next one that can be picked, wrapping round, as in any dialog.
    for (std::ptrdiff_t k = 1; k < count; ++k) {
        const std::size_t next = group[static_cast<std::size_t>(((at + step * k) % count + count) % count)];
        if (!canTakeFocus(next)) continue;
        ::SetFocus(drawn_[next].window);
        for (const std::size_t option : group) drawn_[option].current = false;
        if (events_.selected) events_.selected(*this, form_->controls()[next].name);
        return true;
    }
    return false;
}

}  // namespace varnok::win32
