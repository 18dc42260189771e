#pragma once

#include <QIcon>

namespace varnok::qticon {

// The game's icon in every size the program carries, so that a title bar or a task bar
// at each scale of the screen gets a picture drawn for it rather than one stretched.
QIcon gameIcon();

}  // namespace varnok::qticon
