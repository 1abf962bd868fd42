#pragma once

#include "engine/anim/tween.h"

namespace engine {

struct TweenNode {
  using Setter = std::function<void(float progress)>;

  // `begin` reads the start value and gives the function that animates from it.
  static Tween Start(const Owner& target, float seconds, std::function<Setter()> begin);

  bool IsLive() const { return target && !killed; }
  // Moves to `seconds` after the tween's start, delay included.
  void Seek(double seconds);
  void Rewind();
  double TotalDuration() const;

  struct Step {
    double at;
    std::shared_ptr<TweenNode> node;
  };

  Handle<const Owner> target;
  double duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false, keep = false, paused = false, done = false, killed = false, inSequence = false;
  std::function<Setter()> begin;
  Setter set;
  std::vector<Step> steps;
  double lastAppended = 0;
  Action onUpdate, onComplete;

 private:
  void SeekInLoop(double seconds, bool backwards);
  void RewindSteps();

  double m_loop = 0;
};

}  // namespace engine
