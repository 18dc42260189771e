#pragma once

#include <string>

#include "store/text_store.h"

namespace varnok {

// The store at a file given by its path, with no toolkit: the driver's store, built for
// the desktop and to WebAssembly (run under node, its files the real ones).
class PlainFileStore final : public TextStore {
public:
    explicit PlainFileStore(const std::string& file);
};

}  // namespace varnok
