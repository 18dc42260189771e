#pragma once

namespace varnok {

// Ends the program at once, closing every window.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

}  // namespace varnok
