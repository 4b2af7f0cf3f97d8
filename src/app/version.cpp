/*
 * Hands out the version that the build defines as a macro.
 */
#include "app/version.h"

namespace Ostrel {

const char* GameVersion() { return OSTREL_VERSION; }

}  // namespace Ostrel
