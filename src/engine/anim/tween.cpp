/*
 * Runs the tweens: a list in the app state owns the nodes, and each handle only points weakly at
 * one. AdvanceTweens seeks every free, unpaused node to its new time and then drops the ended
 * ones. A node put into a sequence leaves the list, is owned by the sequence's steps and gets its
 * time from there. Seek turns a time into a loop and a progress, sets the value, seeks the steps
 * and runs the callbacks.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tween_node.h"
#include "engine/base/app_state.h"
#include "engine/host/time.h"

namespace engine {
namespace {

// In seconds. Sums of frame times may fall just short of an end; 0.9999995 still counts as 1.
constexpr double kRounding = 1e-6;
using Nodes = std::vector<std::shared_ptr<TweenNode>>;

template <class F>
Tween Change(const std::weak_ptr<TweenNode>& handle, F change) {
  if (const auto node = handle.lock(); node && node->IsLive()) change(*node);
  return Tween(handle);
}

// Places a step and lengthens the sequence to hold it. Appending 2 seconds and joining 3 puts both
// at 0 and makes the duration 3, where the next Append starts. The step's length is read here, so
// its delay and loops must be set before.
void Insert(TweenNode& sequence, double at, const std::shared_ptr<TweenNode>& step) {
  if (!step) return;
  step->inSequence = true;
  sequence.steps.push_back({at, step});
  sequence.lastAppended = at;
  sequence.duration = std::max(sequence.duration, at + step->TotalDuration());
}

void ForTweensOf(const Owner& target, void (Tween::*operation)() const) {
  const Nodes& nodes = AppState<Nodes>();
  // Goes by index up to a fixed count, because a completed tween's callback may start others and
  // make the vector move its elements.
  for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
    if (nodes[i]->target.Get() == &target && !nodes[i]->inSequence) (Tween(nodes[i]).*operation)();
  }
}

}  // namespace

Tween TweenNode::Start(const Owner& target, float seconds, std::function<Setter()> begin) {
  const auto node = std::make_shared<TweenNode>();
  node->target = target;
  node->duration = std::max(0.0f, seconds);
  node->begin = std::move(begin);
  AppState<Nodes>().push_back(node);
  return Tween(node);
}

// The delay counts once, not for each loop: delay 1, duration 2 and 3 loops make 7. Endless loops
// count as one.
double TweenNode::TotalDuration() const { return delay + duration * std::max(loops, 1); }

void TweenNode::Seek(double seconds) {
  elapsed = seconds;
  const double time = std::max(0.0, seconds - delay);
  if (done || !IsLive() || seconds + kRounding < delay) return;
  const bool ends = (loops >= 0 || duration == 0) && seconds + kRounding >= TotalDuration();
  // With duration 2, time 5 lies in loop 2, one second in. The end belongs to the last loop, not
  // to one after it.
  const double loop = ends ? std::max(loops, 1) - 1 : std::floor(time / std::max(duration, kRounding));
  // On passing into a new loop, the steps first play to their end, so that their last callbacks
  // run, and then go back to their starts.
  if (loop > m_loop && !steps.empty()) {
    SeekInLoop(duration, false);
    RewindSteps();
  }
  m_loop = loop;
  SeekInLoop(ends ? duration : time - loop * duration, loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1);
  // The setter or a step's callback may have killed this tween or its target, so IsLive is asked
  // again.
  if (onUpdate && IsLive()) onUpdate();
  if (!ends || !IsLive()) return;
  // Set before the callback, so that a Restart inside onComplete can clear it and keep the tween
  // in the list.
  done = true;
  if (onComplete) onComplete();
}

void TweenNode::SeekInLoop(double seconds, bool backwards) {
  if (begin) {
    // The start value is read only once; later loops and restarts go from the same one.
    if (!set) set = begin();
    const auto progress = static_cast<float>(duration > 0 ? seconds / duration : 1);
    set(Eased(ease, backwards ? 1 - progress : progress));
  }
  // A step whose turn has not come gets a negative time, on which Seek changes no value.
  for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) steps[i].node->Seek(seconds - steps[i].at);
}

void TweenNode::RewindSteps() {
  // Backwards, so that when several steps change the same value, the earliest one's start value is
  // written last.
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) step->node->Rewind();
}

void TweenNode::Rewind() {
  if (!IsLive()) return;
  RewindSteps();
  if (set) set(0);
  elapsed = m_loop = 0;
  done = false;
}

Tween Tween::SetEase(Ease ease) const {
  return Change(m_node, [&](TweenNode& node) { node.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change(m_node, [&](TweenNode& node) { node.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return Change(m_node, [&](TweenNode& node) {
    node.loops = count;
    node.loopType = type;
  });
}

Tween Tween::UseRealTime() const {
  return Change(m_node, [](TweenNode& node) { node.realTime = true; });
}

Tween Tween::KeepWhenDone() const {
  return Change(m_node, [](TweenNode& node) { node.keep = true; });
}

Tween Tween::OnUpdate(const Owner& owner, Action action) const {
  return Change(m_node, [&](TweenNode& node) { node.onUpdate = Bind(owner, std::move(action)); });
}

Tween Tween::OnComplete(const Owner& owner, Action action) const {
  return Change(m_node, [&](TweenNode& node) { node.onComplete = Bind(owner, std::move(action)); });
}

Tween Tween::Append(const Tween& next) const {
  return Change(m_node, [&](TweenNode& node) { Insert(node, node.duration, next.m_node.lock()); });
}

Tween Tween::Join(const Tween& alongside) const {
  return Change(m_node, [&](TweenNode& node) { Insert(node, node.lastAppended, alongside.m_node.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
  // lastAppended stays, so a Join after the interval still starts with the last step.
  return Change(m_node, [&](TweenNode& node) { node.duration += seconds; });
}

Tween Tween::AppendCallback(Action action) const {
  return Change(m_node, [&](TweenNode& node) { Append(tween::Call(*node.target, 0, std::move(action))); });
}

Tween Tween::Pause() const {
  return Change(m_node, [](TweenNode& node) { node.paused = true; });
}

void Tween::Play() const {
  Change(m_node, [](TweenNode& node) { node.paused = false; });
}

void Tween::Restart() const {
  Change(m_node, [](TweenNode& node) {
    node.Rewind();
    node.paused = false;
  });
}

void Tween::Complete() const {
  Change(m_node, [](TweenNode& node) {
    // An endless tween has no end to jump to, so it is cut to one loop.
    if (node.loops < 0) node.loops = 1;
    node.Seek(node.TotalDuration());
  });
}

void Tween::Kill() const {
  // Only marks the node, which leaves the list in AdvanceTweens, so a callback can kill tweens
  // while the list is being walked.
  Change(m_node, [](TweenNode& node) { node.killed = true; });
}

bool Tween::IsPlaying() const {
  const auto node = m_node.lock();
  return node && node->IsLive() && !node->paused && !node->done;
}

void KillTweens(const Owner& target) { ForTweensOf(target, &Tween::Kill); }
void CompleteTweens(const Owner& target) { ForTweensOf(target, &Tween::Complete); }

void detail::AdvanceTweens() {
  Nodes& nodes = AppState<Nodes>();
  // Tweens started by a callback in this loop lie beyond count and first move on the next call.
  for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
    TweenNode& node = *nodes[i];
    if (!node.inSequence && !node.paused) node.Seek(node.elapsed + (node.realTime ? Time::RealDelta() : Time::Delta()));
  }
  std::erase_if(nodes,
                [](const auto& node) { return !node->IsLive() || node->inSequence || (node->done && !node->keep); });
}

}  // namespace engine
