#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/signal.h"

namespace engine {

// Background threads that take jobs in order. Destruction finishes every job first.
class Worker {
 public:
  explicit Worker(int threads = 1);
  ~Worker();

  std::future<void> Run(Action job);

 private:
  void Serve();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::packaged_task<void()>> m_jobs;
  bool m_closing = false;
  std::vector<std::jthread> m_threads;
};

}  // namespace engine
