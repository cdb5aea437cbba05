#pragma once

namespace platform {

// Keeps the passwords this process holds out of core files: no core file of any size,
// and no dump at all, not even to a core pattern that pipes (which ignores the size
// limit). Called by the runtime at start, before anything reads the database. False
// when either could not be set.
bool forbidCoreDumps();

}  // namespace platform
