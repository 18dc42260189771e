#pragma once

#include <sys/types.h>

namespace varnok::storefile {

// This process, as other processes see it: under node, node's own (the C library there
// always answers 42, and its kill() reaches no other process).
pid_t thisProcess();

// Whether no process `pid` runs (this one counts as gone: what it left is its own).
bool isGone(pid_t pid);

}  // namespace varnok::storefile
