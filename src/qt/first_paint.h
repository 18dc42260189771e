#pragma once

class QWidget;

namespace varnok::firstpaint {

// Start-up is measured from exec to the first frame on screen. When the environment
// holds VARNOK_QUIT_AFTER_FIRST_PAINT, these end the process at that moment, without
// tearing anything down; otherwise they do nothing. A tool of the benchmarks, shared
// with the programs they compare the game against; players never set it.

// Ends the process once `window` has painted for the first time and the frame has
// gone to the screen. Call it before the window is shown.
void quitAfterFirstPaint(QWidget& window);

// For a program that shows nothing: ends the process once its event loop runs.
void quitOnceRunning();

}  // namespace varnok::firstpaint
