#pragma once

#include <string>

#include "store/text_store.h"

namespace varnok {

// Where the browser keeps the saves: the page's storage, reached through the page. Every
// call may wait on the page (a lock to be granted, storage to answer).
class SavesHost {
public:
    // What the page holds, in the store's own words.
    using Kept = StoreMedium::Kept;
    using Loaded = StoreMedium::Loaded;
    enum class Stored { Done, Quota, Refused };

    virtual ~SavesHost() = default;
    // The lock two tabs share, as two running games share the lock file. False when the
    // browser refuses locks; released by unlock() either way.
    virtual bool lock() = 0;
    virtual void unlock() = 0;
    virtual Loaded load() = 0;
    virtual Stored store(const std::string& text) = 0;
};

}  // namespace varnok
