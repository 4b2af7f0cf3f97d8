#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace Ostrel {

// Threads that take jobs in the order given. For work that only reads what it is handed, such as
// decoding pictures, so that a frame waits for the slowest job rather than for all of them in turn.
class Workers {
 public:
  // A thread for each core the process may use.
  static Workers& Shared();

  explicit Workers(int count);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  template <class Job>
  std::future<std::invoke_result_t<Job>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }

 private:
  void Queue(std::function<void()> job);
  void Work(const std::stop_token& stop);

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::function<void()>> jobs;
  std::vector<std::jthread> threads;
};

}  // namespace Ostrel
