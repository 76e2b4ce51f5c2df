// Mesa keeps some allocations until the process ends, and unloads its driver before the leak check runs, so the leak
// report cannot name the driver and tests/leaks.supp cannot excuse it. Pinning the modules keeps their names.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

namespace {

const bool Pinned = [] {
    for (const char* module : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(module, RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

#endif
