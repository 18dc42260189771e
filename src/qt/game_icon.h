#pragma once

#include <QIcon>

namespace varnok::qticon {

// The game's icon in every size it was rendered at, so that each scale of the screen
// gets a picture drawn for it rather than one stretched.
QIcon gameIcon();

}  // namespace varnok::qticon
