/*
 * Turns a rig's set-up pose and the running animation into bone transforms, and draws the slots'
 * pictures with them. Play and Clear choose the animation and OnUpdate moves the clock. No
 * finished pose is cached, so drawing, bounds and bone lookups each work it out again. BonePoses
 * gives poses relative to the parent bone, and BoneTransforms chains them into design pixels of
 * the whole figure. After a switch, a snapshot of the old pose fades out over a short blend.
 */
#include "engine/anim/skeleton.h"

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/render/painter.h"

namespace engine {
namespace {
constexpr float kBlendSeconds = 0.08f;
}

void Skeleton::SetRig(RigRef rig) {
  m_rig = std::move(rig);
  m_skin = m_rig ? m_rig->defaultSkin : "";
  // m_animation points into the old rig, and m_previous has one pose for each of the old rig's
  // bones, so neither may be used with the new one.
  m_animation = nullptr;
  m_animationName.clear();
  m_blendLeft = 0;
}

void Skeleton::SetSkin(const std::string& skin) {
  if (!m_rig) return;
  if (!m_rig->skins.contains(skin)) return Log::Error("a rig has no skin " + skin);
  m_skin = skin;
}

void Skeleton::Play(const std::string& animation, bool loop, float startTime) {
  if (!m_rig) return;
  const auto found = m_rig->animations.find(animation);
  if (found == m_rig->animations.end()) return Log::Error("a rig has no animation " + animation);
  // Comes before the new animation and time are set, because the snapshot is computed from the old
  // ones. Playing the same animation again jumps to startTime without a new blend.
  if (m_animation && m_animation != &found->second) BlendFromCurrentPose();
  m_animation = &found->second;
  m_animationName = animation;
  m_loop = loop;
  m_time = startTime;
}

void Skeleton::Clear() {
  if (m_animation) BlendFromCurrentPose();
  m_animation = nullptr;
  m_animationName.clear();
}

void Skeleton::BlendFromCurrentPose() {
  // BonePoses includes a blend still under way, so an interrupted blend goes on from the pose last
  // reached.
  m_previous = BonePoses();
  m_blendLeft = kBlendSeconds;
}

float Skeleton::Duration(const std::string& animation) const {
  return m_rig && m_rig->animations.contains(animation) ? m_rig->animations.at(animation).duration : 0;
}

void Skeleton::OnUpdate() {
  m_time += Time::Delta() * timeScale;
  // The blend takes the plain frame time, so timeScale does not stretch it.
  m_blendLeft = std::max(0.0f, m_blendLeft - Time::Delta());
}

float Skeleton::PoseTime() const {
  const float duration = m_animation->duration;
  // A loop of 2 seconds at time 5 shows second 1. A duration of 0 must not reach fmod, which would
  // give NaN.
  return m_loop && duration > 0 ? std::fmod(m_time, duration) : std::min(m_time, duration);
}

std::vector<Rig::Pose> Skeleton::BonePoses() const {
  std::vector<Rig::Pose> poses;
  poses.reserve(m_rig->bones.size());
  for (const Rig::Bone& bone : m_rig->bones) poses.push_back(bone.pose);
  if (m_animation) {
    using enum Rig::Channel;
    const float time = PoseTime();
    for (const Rig::Track& track : m_animation->tracks) {
      // The targets of these tracks count slots and must not index the bones' poses.
      if (track.channel == Alpha || track.channel == Picture) continue;
      Rig::Pose& pose = poses[track.target];
      const float value = track.At(time);
      // Keys are relative to the set-up pose: rotation 30 with value 15 gives 45, scale 2 with
      // value 0.5 gives 1.
      if (track.channel == X) pose.position.x += value;
      if (track.channel == Y) pose.position.y += value;
      if (track.channel == Rotation) pose.rotation += value;
      if (track.channel == Scale || track.channel == ScaleX) pose.scale.x *= value;
      if (track.channel == Scale || track.channel == ScaleY) pose.scale.y *= value;
    }
  }
  // The weight of the snapshot, falling from 1 to 0: with 0.02 of the 0.08 seconds left it is
  // 0.25.
  const float old = m_blendLeft / kBlendSeconds;
  for (std::size_t i = 0; old > 0 && i < poses.size(); ++i) {
    poses[i] = {Lerp(poses[i].position, m_previous[i].position, old),
                Lerp(poses[i].rotation, m_previous[i].rotation, old), Lerp(poses[i].scale, m_previous[i].scale, old)};
  }
  return poses;
}

std::vector<Affine> Skeleton::BoneTransforms() const {
  const std::vector<Rig::Pose> poses = BonePoses();
  std::vector<Affine> transforms(poses.size());
  for (std::size_t i = 0; i < poses.size(); ++i) {
    const int parent = m_rig->bones[i].parent;
    // One pass is enough, because a parent's transform is finished before its children need it.
    transforms[i] = parent < 0 ? poses[i].ToAffine() : transforms[parent] * poses[i].ToAffine();
  }
  return transforms;
}

Vec3 Skeleton::BoneWorldPosition(const std::string& bone) const {
  const Vec3 origin = GetObject().WorldPosition();
  if (!m_rig) return origin;
  const auto found = std::ranges::find(m_rig->bones, bone, &Rig::Bone::name);
  if (found == m_rig->bones.end()) return origin;
  return {GetObject().ToWorld()(BoneTransforms()[found - m_rig->bones.begin()].origin * PixelUnit()), origin.z};
}

void Skeleton::Draw(Painter& painter) const {
  if (!m_rig) return;
  std::vector<std::pair<int, Color>> looks;
  looks.reserve(m_rig->slots.size());
  for (const Rig::Slot& slot : m_rig->slots) looks.emplace_back(slot.picture, slot.color);
  if (m_animation) {
    const float time = PoseTime();
    for (const Rig::Track& track : m_animation->tracks) {
      // Unlike the bone tracks, these replace the set-up value. A negative picture hides the slot.
      if (track.channel == Rig::Channel::Picture) looks[track.target].first = static_cast<int>(track.At(time));
      if (track.channel == Rig::Channel::Alpha) looks[track.target].second.a = track.At(time);
    }
  }
  const std::vector<SpriteRef>& sprites = m_rig->skins.at(m_skin);
  const std::vector<Affine> bones = BoneTransforms();
  // Worked out once before the loop, which overwrites painter.toWorld for each slot.
  const Affine toWorld = painter.toWorld * Affine::Of(Vec2(0), 0, Vec2(painter.unit));
  for (std::size_t i = 0; i < looks.size(); ++i) {
    const auto [picture, tint] = looks[i];
    if (picture < 0 || !sprites[picture]) continue;
    painter.toWorld = toWorld * bones[m_rig->slots[i].bone] * m_rig->slots[i].pose.ToAffine();
    painter.Draw(*sprites[picture], sprites[picture]->PixelRect(), tint);
  }
}

Rect Skeleton::LocalBounds() const {
  if (!m_rig) return {};
  const std::vector<Affine> bones = BoneTransforms();
  Rect bounds;
  for (const Rig::Slot& slot : m_rig->slots) {
    const Sprite* sprite = slot.picture < 0 ? nullptr : m_rig->skins.at(m_skin)[slot.picture].get();
    if (!sprite) continue;
    const Rect part = (bones[slot.bone] * slot.pose.ToAffine())(sprite->PixelRect());
    bounds = bounds.Including(part.min * PixelUnit()).Including(part.max * PixelUnit());
  }
  return bounds;
}

}  // namespace engine
