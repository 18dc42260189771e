#pragma once

#include <QString>

#include "store/text_store.h"

namespace varnok {

// The game's lasting store on disk: an INI file in QSettings' format and place (the
// per-user $XDG_CONFIG_HOME/Varnok/Varnok.conf), or at a given path, kept as FileMedium
// keeps it.
class IniFileStore final : public TextStore {
public:
    IniFileStore();                              // the per-user store
    explicit IniFileStore(const QString& file);  // an INI file
};

}  // namespace varnok
