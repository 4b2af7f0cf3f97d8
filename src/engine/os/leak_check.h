#pragma once

namespace Ostrel {

// The GL driver keeps some memory to the process's end and is unloaded before the leak check runs,
// which then finds that memory held by nobody. Called once a context is up, this keeps every
// library loaded to the end, and with it what the driver still holds. Does nothing unless the build
// checks for leaks.
void KeepLibrariesForLeakCheck();

}  // namespace Ostrel
