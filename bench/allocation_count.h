#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// Replaces the program's operator new with one that counts. Include it in one file only.
namespace Ostrel {
inline std::atomic<long> allocationCount = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++Ostrel::allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
