#include "platform/core/core_dumps.h"

#include <sys/prctl.h>
#include <sys/resource.h>

namespace platform {

bool forbidCoreDumps() {
    // The hard limit too, so that nothing in the process can raise it again.
    const rlimit none{0, 0};
    const bool noCoreFile = setrlimit(RLIMIT_CORE, &none) == 0;
    const bool notDumpable = prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return noCoreFile && notDumpable;
}

}  // namespace platform
