/*
 * Runs queued jobs on a fixed set of threads that share one queue under a mutex. Queue adds a job
 * and wakes one thread; Work takes the oldest and runs it.
 */
#include "engine/core/workers.h"

#include <sched.h>

namespace Ostrel {
namespace {

int UsableCores() {
  cpu_set_t cores;
  // The affinity mask may allow fewer cores than the machine has. The fallback may report 0, hence
  // the minimum of 1.
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace

Workers& Workers::Shared() {
  static Workers shared(UsableCores());
  return shared;
}

Workers::Workers(int count) {
  for (int i = 0; i < count; ++i) {
    threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

// The threads are asked to stop, and finish what they hold, before the queue goes.
Workers::~Workers() {
  // All are asked before clear joins them one by one, so they wind down together.
  for (std::jthread& thread : threads) thread.request_stop();
  threads.clear();
}

void Workers::Queue(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
  }
  wake.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex);
      // False only when a stop is asked for and the queue is empty, so jobs already queued still
      // run.
      if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
      job = std::move(jobs.front());
      jobs.pop_front();
    }
    // Run outside the lock, so that other threads can take jobs meanwhile.
    job();
  }
}

}  // namespace Ostrel
