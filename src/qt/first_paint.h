#pragma once

class QWidget;

namespace varnok::firstpaint {

// Runs `action` on `window` once the window's first frame has gone to the screen: for
// what is no part of that frame and would only delay it. Call it before the window is
// shown. Actions set on one window run in the reverse order of these calls.
void afterFirstFrame(QWidget& window, void (*action)(QWidget&));

// Start-up is measured from exec to the first frame on screen. When the environment
// holds VARNOK_QUIT_AFTER_FIRST_PAINT, these end the process at that moment, without
// tearing anything down; otherwise they do nothing. A tool of the benchmarks, shared
// with the programs they compare the game against; players never set it.

// Ends the process once `window`'s first frame is on the screen, before any action
// set earlier runs. Call it before the window is shown.
void quitAfterFirstPaint(QWidget& window);

// For a program that shows nothing: ends the process once its event loop runs.
void quitOnceRunning();

}  // namespace varnok::firstpaint
