#pragma once

#include "engine/anim/ease.h"
#include "engine/base/math.h"
#include "engine/base/signal.h"

namespace engine {

class CanvasGroup;
class Image;
class Object;
class Renderer;
struct TweenNode;

enum class LoopType { Restart, Yoyo };  // a sequence only restarts

// A handle to a running animation. It plays from the moment it is made, reads its start value when its delay is over,
// lands exactly on its end value and dies with its target. On an ended or empty tween every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenNode> node) : m_node(std::move(node)) {}

  Tween SetEase(Ease ease) const;  // OutQuad unless set
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // -1: without end
  Tween UseRealTime() const;
  Tween KeepWhenDone() const;  // so that it can be restarted
  Tween OnUpdate(const Owner& owner, Action action) const;
  Tween OnComplete(const Owner& owner, Action action) const;

  // For sequences, which take over the tweens given to them.
  Tween Append(const Tween& next) const;
  Tween Join(const Tween& alongside) const;  // starts with the last one appended
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action action) const;

  Tween Pause() const;
  void Play() const;
  void Restart() const;
  void Complete() const;  // jumps to the end and runs the callbacks
  void Kill() const;      // stops where it is
  bool IsPlaying() const;

 private:
  std::weak_ptr<TweenNode> m_node;
};

// Only those made for this very target: an object's transform tweens, a renderer's fades, an owner's sequences.
void KillTweens(const Owner& target);
void CompleteTweens(const Owner& target);

namespace tween {

Tween Sequence(const Owner& owner);
Tween Call(const Owner& owner, float delay, Action action);
Tween Float(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Object& object, Vec3 world, float seconds);
Tween MoveX(Object& object, float worldX, float seconds);
Tween MoveY(Object& object, float worldY, float seconds);
// These move Object::position.
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMoveX(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
// One arc to a world position.
Tween Jump(Object& object, Vec3 world, float height, float seconds);

Tween Scale(Object& object, Vec2 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
// Shakes the scale by up to `amount` and brings it back. `elasticity` is how far it swings the other way.
Tween PunchScale(Object& object, Vec2 amount, float seconds, int vibrations = 10, float elasticity = 1);
// To an angle in degrees, which may lie beyond a full turn.
Tween Rotate(Object& object, float to, float seconds);
Tween RotateY(Object& object, float to, float seconds);

Tween Fade(Renderer& renderer, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace tween

namespace detail {
void AdvanceTweens();
}

}  // namespace engine
