#include "engine/os/leak_check.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

// The desktop's message bus, which the window system opens, keeps its buffers to the end, and the
// display's connection drops the answer to a request it refused, as for a window destroyed by
// someone else.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libxcb.so\n";
}

// The leak check finds where a thread's storage of a loaded library begins by a guess from its
// address, and a small block that the allocator happens to place 16 bytes into a page is taken for
// one that runs from a wild address: the check then crashes at the game's end. The game keeps
// nothing of its own in such storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace Ostrel {

void KeepLibrariesForLeakCheck() {
#if defined(__SANITIZE_ADDRESS__)
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        // A handle that is never closed holds its library in place.
        if (library->dlpi_name != nullptr && library->dlpi_name[0] != '\0') {
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace Ostrel
