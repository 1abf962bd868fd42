#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

// Reads and decodes in the background.
namespace engine::Loader {

struct Job;

// `work` runs on another thread, and then `finish` on the main one. A finish that `isHeavy` says, once the work is
// done, costs a frame much, such as a large upload, runs only first in its frame.
std::shared_ptr<Job> Start(Action work, Action finish, std::function<bool()> isHeavy = nullptr);
void Finish(Job& job);  // waits for it
bool IsFinished(const Job& job);
void FinishReady();  // for a few milliseconds at most
void FinishAll();
int PendingCount();

// Tells of everything that is read, decoded or uploaded at the main thread's request.
Signal<std::string_view>& Loaded();
inline void CountLoad(std::string_view what) { Loaded()(what); }

}  // namespace engine::Loader
