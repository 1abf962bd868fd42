/*
 * Builds the ready-made tweens on TweenNode::Start. Each kind that animates a value passes a begin
 * function, which runs when the delay is over, reads the start value and returns the setter that
 * takes eased progress from 0 to 1. Sequences and calls pass none and only use the node's time and
 * callbacks. The setters hold references to their targets, which works because a node stops
 * seeking once its target is gone.
 */
#include "engine/anim/tween_node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine::tween {
namespace {

// `value` belongs to `target`.
template <class T>
Tween To(const Owner& target, T& value, T to, float seconds) {
  // The reference outlives this call, so the value must live as long as the target does.
  return TweenNode::Start(target, seconds, [&value, to]() -> TweenNode::Setter {
    return [&value, from = value, to](float t) { value = Lerp(from, to, t); };
  });
}

Tween MoveAlong(Object& object, int axis, float to, float seconds) {
  return TweenNode::Start(object, seconds, [&object, axis, to]() -> TweenNode::Setter {
    return [&object, axis, from = object.WorldPosition()[axis], to](float t) {
      // The position is read afresh each time and only one axis replaced, so MoveX and MoveY can
      // run together on one object.
      Vec3 world = object.WorldPosition();
      world[axis] = Lerp(from, to, t);
      object.SetWorldPosition(world);
    };
  });
}

}  // namespace

// Starts with duration 0 and grows as steps are added.
Tween Sequence(const Owner& owner) { return TweenNode::Start(owner, 0, nullptr); }

Tween Call(const Owner& owner, float delay, Action action) {
  // The wait is the tween's duration, so a SetDelay on top adds to it.
  return TweenNode::Start(owner, delay, nullptr).OnComplete(owner, std::move(action));
}

Tween Float(const Owner& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return TweenNode::Start(owner, seconds, [=, set = std::move(set)]() -> TweenNode::Setter {
    return [=](float t) { set(Lerp(from, to, t)); };
  });
}

// Jump sets Linear for its arc, so the usual ease is put back here.
Tween Move(Object& object, Vec3 world, float seconds) { return Jump(object, world, 0, seconds).SetEase(Ease::OutQuad); }
Tween MoveX(Object& object, float worldX, float seconds) { return MoveAlong(object, 0, worldX, seconds); }
Tween MoveY(Object& object, float worldY, float seconds) { return MoveAlong(object, 1, worldY, seconds); }
Tween LocalMove(Object& object, Vec3 to, float seconds) { return To(object, object.position, to, seconds); }
Tween LocalMoveX(Object& object, float to, float seconds) { return To(object, object.position.x, to, seconds); }
Tween LocalMoveY(Object& object, float to, float seconds) { return To(object, object.position.y, to, seconds); }

Tween Jump(Object& object, Vec3 world, float height, float seconds) {
  const auto begin = [&object, world, height]() -> TweenNode::Setter {
    return [&object, from = object.WorldPosition(), world, height](float t) {
      // The added height is 0 at both ends and full halfway: with height 3 it is 2.25 at t 0.25
      // and 3 at t 0.5.
      object.SetWorldPosition(Lerp(from, world, t) + Vec3(0, 4 * height * t * (1 - t), 0));
    };
  };
  return TweenNode::Start(object, seconds, begin).SetEase(Ease::Linear);
}

Tween Scale(Object& object, Vec2 to, float seconds) { return To(object, object.scale, to, seconds); }
Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec2(to), seconds); }

Tween PunchScale(Object& object, Vec2 amount, float seconds, int vibrations, float elasticity) {
  // Counts half swings, with vibrations per second: 10 over 0.5 seconds make 5. At least 2 give
  // one swing each way.
  const float swings = std::max(2.0f, std::round(static_cast<float>(vibrations) * seconds));
  const auto begin = [=, &object]() -> TweenNode::Setter {
    return [=, &object, rest = object.scale](float t) {
      // The factor 1 - t shrinks the swings and brings the scale back to rest at the end.
      const float swing = std::sin(t * swings * kPi) * (1 - t);
      object.scale = rest + amount * (swing < 0 ? swing * elasticity : swing);
    };
  };
  return TweenNode::Start(object, seconds, begin).SetEase(Ease::Linear);
}

// Plain interpolation without wrapping: from 0 to 720 turns twice.
Tween Rotate(Object& object, float to, float seconds) { return To(object, object.rotation, to, seconds); }
Tween RotateY(Object& object, float to, float seconds) { return To(object, object.rotationY, to, seconds); }
Tween Fade(Renderer& renderer, float alpha, float seconds) { return To(renderer, renderer.color.a, alpha, seconds); }
Tween Fade(CanvasGroup& group, float alpha, float seconds) { return To(group, group.alpha, alpha, seconds); }
Tween Fill(Image& image, float amount, float seconds) { return To(image, image.fillAmount, amount, seconds); }

}  // namespace engine::tween
