#pragma once

#include "engine/anim/rig.h"
#include "engine/render/renderer.h"

namespace engine {

// Shows a rig and plays one of its animations. Without a rig it shows nothing.
class Skeleton : public Renderer {
 public:
  explicit Skeleton(RigRef rig) { SetRig(std::move(rig)); }

  // Starts over in the rig's set-up pose and own skin.
  void SetRig(RigRef rig);
  const RigRef& GetRig() const { return m_rig; }
  void SetSkin(const std::string& skin);
  const std::string& Skin() const { return m_skin; }

  // An animation that does not loop holds its last pose.
  void Play(const std::string& animation, bool loop, float startTime = 0);
  void Clear();  // back to the set-up pose
  const std::string& Animation() const { return m_animationName; }
  float TrackTime() const { return m_time; }
  float Duration(const std::string& animation) const;  // 0 when the rig has none of that name

  // In the current pose; the object's own position for an unknown bone.
  Vec3 BoneWorldPosition(const std::string& bone) const;

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  float timeScale = 1;

 private:
  void OnUpdate() override;
  void CopyTo(Object& copy) const override { copy.Add<Skeleton>(*this); }
  float PoseTime() const;
  std::vector<Rig::Pose> BonePoses() const;
  std::vector<Affine> BoneTransforms() const;
  void BlendFromCurrentPose();

  RigRef m_rig;
  std::string m_skin, m_animationName;
  const Rig::Animation* m_animation = nullptr;
  bool m_loop = false;
  float m_time = 0;
  std::vector<Rig::Pose> m_previous;
  float m_blendLeft = 0;
};

}  // namespace engine
