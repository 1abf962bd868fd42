#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/object.h"

// What the cats and speakers of the three stage modes have in common.
namespace Harlune::Purrloop {

inline constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};  // of a cat that is not heard

// The time scale at which one cycle of the dance fills a loop of that many seconds.
inline float DanceSpeed(const Skeleton& cat, const std::string& dance, float loop) {
  constexpr float kOverrun = 0.1f;  // seconds of a dance beyond its cycle, which bridge the frame of the wrap
  return loop > 0 ? (cat.Duration(dance) - kOverrun) / loop : 1;
}

// Makes the cat a child of that place, at its origin and its size.
inline void StandOn(Object& place, Object& cat) {
  cat.SetParent(place);
  cat.position = Vec3(0);
  cat.scale = Vec2(1);
}

inline void RunSpeaker(Skeleton& speaker, bool isOn) { isOn ? speaker.Play("animation", true) : speaker.Clear(); }

}  // namespace Harlune::Purrloop
