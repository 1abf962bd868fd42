/*
 * Runs jobs on threads that share one locked queue: Run adds a job and hands back its future, and
 * Serve takes the oldest and runs it unlocked.
 */
#include "engine/host/worker.h"

namespace engine {

Worker::Worker(int threads) {
  for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Serve(); });
}

// The lock goes at the end of this body, before the threads, declared last, are joined.
Worker::~Worker() {
  const std::scoped_lock lock(m_mutex);
  m_closing = true;
  m_wake.notify_all();
}

std::future<void> Worker::Run(Action job) {
  const std::scoped_lock lock(m_mutex);
  m_wake.notify_one();
  return m_jobs.emplace_back(std::move(job)).get_future();
}

void Worker::Serve() {
  while (true) {
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_closing || !m_jobs.empty(); });
    if (m_jobs.empty()) return;
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace engine
