#pragma once

#include <QFont>
#include <optional>

#include "form/control.h"

namespace varnok::qtfonts {

// Registers the faces embedded in the program. False if one could not be loaded.
// (The game's start uses EmbeddedFaces to do part of this beside QApplication's start.)
bool registerEmbeddedFaces();

// The window's default face, for controls without a font of their own.
QFont dialogFont();

// The face a control is drawn in: the design's face mapped to the embedded one that
// has its metrics, at the designed size in pixels at 96 dots per inch, so that every
// text keeps its designed width whatever the screen's DPI setting.
QFont fontFor(const std::optional<FontSpec>& spec);

}  // namespace varnok::qtfonts
