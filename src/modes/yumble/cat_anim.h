/*
 * Drives the cat's skeleton and reports where its mouth is. A skin must be set before the mouth
 * position is read, since the skin names the bone.
 */
#pragma once

#include "engine/anim/skeleton.h"
#include "modes/yumble/themes/yb_skin.h"

namespace Harlune::Yumble {

// The cat's animations, and where its mouth is.
class CatAnim : public Component {
 public:
  struct Names {
    std::string idle, eat, eatLong, endEatLong;
  };

  CatAnim(Skeleton& anim, Names names) : m_anim(anim), m_names(std::move(names)) {}

  void SetSkin(const YB_Skin& skin);
  void StartGame() { PlayIdleAnim(); }
  void PlayIdleAnim() { m_anim.Play(m_names.idle, true); }
  void PlayCryAnim() { PlayIdleAnim(); }
  void PlayEatAnim(bool isLongTile);
  void EndEatAnim();
  // Worked out anew on each call, because the bone moves with the animation and the cat.
  Vec3 MouthPosition() const { return m_anim.BoneWorldPosition(mouthBone) + m_mouthOffset; }

 private:
  void OnStart() override { PlayIdleAnim(); }

  Skeleton& m_anim;
  Names m_names;
  std::string mouthBone;
  Vec3 m_mouthOffset{0};
  bool m_isEatingLong = false;
};

}  // namespace Harlune::Yumble
