#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "form/form.h"
#include "win32/accessible_names.h"
#include "win32/faces.h"

namespace varnok::win32 {

class FormView;

// What the player did to a form's controls, by the view and the control's name.
struct FormEvents {
    std::function<void(const FormView& from, const std::string& control)> clicked;
    std::function<void(const FormView& from, const std::string& control)> selected;
    std::function<void(const FormView& from, const std::string& control, const std::string& text)> typed;
};

// Draws one form with standard Win32 controls on a child window of its own covering the
// client area, and reports what the player does to them. It keeps no game state: sync()
// brings the controls up to date with the form, touching only the controls whose look
// changed since the last sync and those the player acted on. Each control's ID is its
// row's place in the design, counted from 1.
class FormView {
public:
    FormView(const Form& form, HWND parent, UINT dpi, FaceCache& faces, AccessibleNames& names, FormEvents events);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    HWND window() const { return window_; }
    void sync(const Form& form);
    // The window moved to a screen of another DPI: every rectangle and face again.
    void setDpi(UINT dpi, const Form& form);

    HWND handle(const std::string& control) const;
    // The control a window of this view belongs to; empty when none.
    std::string controlOf(HWND window) const;
    // The first control of the keyboard order that can take the focus now.
    HWND firstInTabOrder() const;
    // The next one after (or before, for a negative step) the control, going round;
    // nothing when none can.
    HWND nextInTabOrder(const std::string& control, int step) const;
    // When `control` lay in a panel that has closed: the control that opened it.
    HWND openerOf(const std::string& control) const;
    // Moves along an option's group with an arrow key, selecting as it goes.
    bool stepOption(const std::string& from, int step);
    bool isOption(const std::string& control) const { return groupOf_.count(control) != 0; }

    // Design units: 15 twips make one pixel at 96 dpi, scaled by the DPI.
    static int pixels(double twips, UINT dpi);

private:
    struct Drawn {
        HWND window = nullptr;
        ControlKind kind = ControlKind::Label;
        ControlLook synced;          // the look the control last showed
        bool current = false;        // false until synced, and once the player acts on it
        bool placed = false;         // placed and sized at the view's DPI, in its face
        std::optional<Rect> madeAt;  // where it was made, until first synced
        bool cut = false;            // its text shown cut short with "…"
        std::wstring tip;            // the whole text of one cut short, in its tooltip
        std::wstring spoken;         // its accessible name
        std::wstring lines;          // a label's text as it is drawn, fitted to its box
        std::wstring held;           // the window text last given to it
    };
    struct Panel {
        std::size_t frame;
        bool shown = false;
        HWND opener = nullptr;
    };

    static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR view);
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void create(const Control& control, std::size_t index);
    void syncOne(const Form& form, const Control& control, Drawn& drawn);
    // `repainted`: the whole control is painted again anyway.
    void syncText(const Form& form, const Control& control, Drawn& drawn, bool repainted);
    HWND tips();
    void syncTip(Drawn& drawn, const std::wstring& whole);
    // Whether the box's frame changed, and so it is painted whole again.
    bool syncScrollBar(const Control& control, const Drawn& drawn);
    void syncEnabled(const Form& form);
    void syncNames(const Form& form);
    void command(WORD id, WORD code);
    LRESULT colour(HDC dc, HWND control);
    void drawLabel(const DRAWITEMSTRUCT& item);
    void drawCaption(HWND frame);
    // A label's lines or a frame's caption, in its face and colour, from (left, top),
    // aligned within `room` pixels.
    void drawLines(HDC dc, const Control& control, const Drawn& drawn, int left, int top, int room);
    COLORREF beneath(std::size_t index) const;
    HBRUSH brush(COLORREF colour);
    const Drawn* drawn(const std::string& control) const;
    bool canTakeFocus(std::size_t index) const;
    bool isTabStop(std::size_t index) const;

    HWND window_ = nullptr;
    HWND tips_ = nullptr;
    UINT dpi_;
    FaceCache& faces_;
    AccessibleNames& names_;
    FormEvents events_;
    const Form* form_;          // the form last synced, which outlives the view
    std::vector<Drawn> drawn_;  // in the form's order of controls
    std::map<std::string, std::size_t, std::less<>> indexOf_;
    std::vector<std::string> tabOrder_;
    // Option buttons by group (the frame holding them), in design order.
    std::map<std::string, std::vector<std::size_t>> optionGroups_;
    std::map<std::string, std::string> groupOf_;
    std::vector<Panel> panels_;
    std::map<COLORREF, HBRUSH> brushes_;
    bool syncing_ = false;
};

}  // namespace varnok::win32
