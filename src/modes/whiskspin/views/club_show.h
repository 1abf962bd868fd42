#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Whiskspin {

// What makes a stage a club: the DJ's booth and the beams of light. They follow the run clock once the speakers play.
class ClubShow : public Component {
 public:
  ClubShow(Object& stage, Object& floor, const Skeleton& speaker);

 private:
  void OnUpdate() override;
  void AddBooth(Object& floor);

  const Skeleton& m_speaker;
  Skeleton* m_dj = nullptr;
  std::vector<SpriteRenderer*> m_beams;
  std::vector<Object*> m_levels;
};

}  // namespace Harlune::Whiskspin
