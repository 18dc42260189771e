#pragma once

#include <QIcon>

class QWidget;

namespace varnok::qticon {

// The game's icon in every size the program carries, so that a title bar or a task bar
// at each scale of the screen gets a picture drawn for it rather than one stretched.
QIcon gameIcon();

// Gives `window` the game's icon once its first frame is on the screen. The icon is no
// part of that frame, and decoding its pictures would only delay it.
void setOnceFirstFrameIsShown(QWidget& window);

}  // namespace varnok::qticon
