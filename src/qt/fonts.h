#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "form/control.h"

namespace varnok::qtfonts {

// Loads fontconfig's configuration, the system's and the user's as fontconfig itself
// would, and makes it the one every font look-up uses. fontconfig's own start parses
// besides every file of its folder of optional rules (conf.avail), only so that a tool
// can list them; nothing here reads that list, and it was a fifth of all the game did
// before its first frame. Call before anything asks fontconfig or Qt's font database.
// False if the configuration could not be loaded: fontconfig then starts on its own as
// it always did, with its fallback and its messages.
bool loadFontconfig();

// Where the game's faces are: installed under the program's prefix, or, in a build
// tree, beside the program. Needs the QCoreApplication.
QString facesFolder();

// Registers the game's faces from their files in `folder` with Qt's font database
// (needs the QGuiApplication). False if one could not be loaded: the texts it would
// have drawn then take the nearest face the system has.
bool registerFaces(const QString& folder);

// The window's default face, for controls without a font of their own.
QFont dialogFont();

// The face a control is drawn in: the design's face mapped to the game's own that
// has its metrics, at the designed size in pixels at 96 dots per inch, so that every
// text keeps its designed width whatever the screen's DPI setting.
QFont fontFor(const std::optional<FontSpec>& spec);

}  // namespace varnok::qtfonts
