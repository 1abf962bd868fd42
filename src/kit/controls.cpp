/*
 * Builds buttons, text boxes, progress displays and star rows by nesting pictures and labels under
 * one object and connecting their behaviour. BlankButton is the base of Button and IconButton,
 * which put their content on its Face so that it sinks along; Pressable shrinks a whole object
 * instead. The progress builders return the fill image at 0 with the track as its parent, and
 * StarsAlong relies on that to hang its stars on the track.
 */
#include "kit/controls.h"

#include "engine/anim/tween.h"
#include "engine/host/time.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"

namespace Harlune::kit {
namespace {

constexpr float kLip = 13;                       // how far a button sinks
constexpr Color kGroove = Color::Hex(0x5B469E);  // so that an empty bar shows on a night sky too

Place SizedOr(Place place, Vec2 size) {
  if (place.size == Vec2(0)) place.size = size;
  return place;
}

// Both lists grow together, so the same index means the same star in each.
void AddStar(Stars& stars, Object& holder) {
  stars.empty.push_back(&Picture(holder, "UI/star_empty", {.size = holder.size}));
  Object& won = Picture(holder, "UI/star", {.size = holder.size}).GetObject();
  won.SetActive(false);
  PopIn(won);
  stars.won.push_back(&won);
}

class TurnWhileShown : public Component {
 public:
  explicit TurnWhileShown(Object& disk) : m_disk(disk) {}

 private:
  static constexpr float kSpeed = 200;  // degrees per second

  void OnUpdate() override {
    // One turn takes 1.8 seconds, and fmod keeps the angle from growing however long the badge is
    // shown.
    if (m_disk) m_disk->rotation = std::fmod(m_disk->rotation - kSpeed * Time::Delta(), 360.0f);
  }
  void OnDisable() override {
    if (m_disk) m_disk->rotation = 0;
  }

  Handle<Object> m_disk;
};

}  // namespace

engine::Button& BlankButton(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Object& object = Group(parent, std::move(name), place);
  // Both layers are 13 shorter than the button, the base moved to its bottom and the face to its
  // top. At a height of 150 the base spans -75 to 62 and the face -62 to 75, so 13 of the base
  // show below.
  Round(object, "Base", {.anchor = Anchor::Fill, .offset = {0, -kLip / 2}, .size = {0, -kLip}}, kInk, radius);
  Object& face =
      Box(object, "Face", {.anchor = Anchor::Fill, .offset = {0, kLip / 2}, .size = {0, -kLip}}, color, radius);
  // A face with half circles for ends gets no gloss. IconButton's faces are such a case: 132
  // across, they have a radius of 66 and half a height of 66.
  if (radius < face.LocalRect().Size().y / 2) {
    Round(face, "Gloss", {.anchor = Anchor::TopBand, .offset = {0, -24}, .size = {-radius * 1.6f, 12}},
          kWhite.WithAlpha(0.4f), 6);
  }
  auto& button = object.Add<engine::Button>();
  button.padding = 6;
  button.pressedChanged.Connect(face, [&face](bool pressed) {
    // The rise from an earlier release may still be running and would pull the pressed face up
    // again.
    KillTweens(face);
    if (pressed) face.position.y = -kLip / 2 + 2;
    if (!pressed) tween::LocalMoveY(face, kLip / 2, 0.14f).SetEase(Ease::OutBack).UseRealTime();
  });
  return button;
}

Object& Face(const engine::Button& button) { return *button.GetObject().Find("Face"); }

engine::Button& Button(Object& parent, const std::string& name, Place place, const ButtonLook& look) {
  auto& button = BlankButton(parent, name, SizedOr(place, {520, 150}), look.color);
  const float icon = look.icon.empty() ? 0 : look.textSize * 1.5f;
  if (icon > 0)
    Picture(Face(button), look.icon, {.anchor = Anchor::Left, .offset = {34 + icon / 2, -2}, .size = Vec2(icon)});
  // At the default size and text size, the icon takes 34 to 124 from the left edge, and the label
  // runs from 132 to 42 short of the right edge. Without an icon the label keeps 42 free on both
  // sides.
  Label(Face(button), name, {.anchor = Anchor::MiddleBand, .offset = {icon / 2, -2}, .size = {-84 - icon, 0}},
        Sized(kCaption, look.textSize));
  return button;
}

engine::Button& IconButton(Object& parent, std::string name, const std::string& icon, Place place, Color color) {
  place = SizedOr(place, Vec2(132));
  const float diameter = place.size.x;
  // BlankButton takes kLip off the height again for the face, which so comes out exactly round. A
  // height passed in by the caller is not used.
  place.size.y = diameter + kLip;
  auto& button = BlankButton(parent, std::move(name), place, color, diameter / 2);
  Picture(Face(button), icon, {.size = Vec2(diameter * 0.7f)}).GetObject().name = "Icon";
  return button;
}

engine::Button& CloseButton(Object& panel) {
  return IconButton(panel, "Close", "UI/close", {.anchor = Anchor::TopRight, .offset = {-40, -40}, .size = Vec2(120)},
                    kCoral);
}

engine::Button& SettingsButton(Object& panel) {
  return IconButton(panel, "Settings", "UI/settings",
                    {.anchor = Anchor::TopLeft, .offset = {40, -40}, .size = Vec2(120)});
}

engine::Button& Pressable(Object& object) {
  auto& button = object.Add<engine::Button>();
  button.pressedChanged.Connect(object, [&object](bool pressed) { object.scale = Vec2(pressed ? 0.94f : 1); });
  return button;
}

TextField& InputField(Object& parent, std::string name, const Place& place, std::string hint, const TextStyle& style) {
  constexpr Place kInside{.anchor = Anchor::Fill, .size = {-56, -24}};
  Object& box = Box(parent, std::move(name), place, kWhite, 36);
  Object& placeholder = Label(box, std::move(hint), kInside, Colored(style, kMuted)).GetObject();
  return box.Add<TextField>(Label(box, "", kInside, style), &placeholder);
}

Image& ProgressBar(Object& parent, const Place& place, Color color) {
  const float radius = place.size.y / 2;
  Object& track = Round(parent, "Bar", place, kInk, radius).GetObject();
  constexpr Place kInside{.anchor = Anchor::Fill, .size = Vec2(-14)};
  Round(track, "Groove", kInside, kGroove, radius);
  Image& fill = Round(track, "Fill", kInside, color, radius);
  fill.fill = Image::Fill::Bar;
  fill.fillAmount = 0;
  return fill;
}

Image& ProgressRing(Object& parent, const Place& place, Color color, Color track) {
  Object& ring = Picture(parent, "UI/ring_track", place, track).GetObject();
  Image& fill = Picture(ring, "UI/ring", kFill, color);
  fill.fill = Image::Fill::Radial;
  fill.fillAmount = 0;
  return fill;
}

Stars StarRow(Object& parent, const Place& place, float starSize, int count, bool arched) {
  Stars stars{.row = &Group(parent, "Stars", place)};
  const float half = static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const float step = static_cast<float>(i) - half;
    // The lift follows a parabola: with three stars half is 1 and the lifts are 0, 1 and 0, so the
    // middle one is 1.2 times as large and a fifth of a star higher. A single star has a half of
    // 0, and the count test keeps it out of the division.
    const float lift = arched && count > 1 ? 1 - step * step / (half * half) : 0;
    Object& holder = Group(*stars.row, "Star " + std::to_string(i + 1),
                           {.offset = Vec2(step * (arched ? 1.12f : 1), lift * 0.2f) * starSize,
                            .size = Vec2(starSize * (1 + lift * 0.2f))});
    if (arched) holder.rotation = -step / std::max(half, 1.0f) * 12;
    AddStar(stars, holder);
  }
  return stars;
}

Stars StarsAlong(const Image& bar, const std::vector<float>& fractions, float starSize) {
  Stars stars{.row = bar.GetObject().Parent()};
  for (const float fraction : fractions) {
    // The width is read once, so the track needs its final size before this call. On a track 600
    // wide, a fraction of 0.5 puts the star at 300.
    const float x = stars.row->LocalRect().Size().x * fraction;
    AddStar(stars, Group(*stars.row, "Star " + std::to_string(stars.won.size() + 1),
                         {.anchor = Anchor::Left, .offset = {x, 4}, .size = Vec2(starSize)}));
  }
  return stars;
}

Image& ListRow(Object& row, Color color) {
  return Round(row, "Plate", {.anchor = Anchor::Fill, .size = {0, -22}}, color, 44);
}

Preview PreviewButton(Object& row, const std::string& disk, const Place& place) {
  Object& listen = Group(row, "Listen", place);
  Image& picture = Picture(listen, disk);
  const float diameter = std::max(place.size.x * 0.42f, 80.0f);
  const auto badge = [&](const char* name, const char* icon, Color color) -> Object& {
    Object& circle =
        Box(listen, name, {.offset = place.size * Vec2(0.27f, -0.25f), .size = Vec2(diameter)}, color, diameter / 2);
    Picture(circle, icon, {.size = Vec2(diameter * 0.65f)});
    return circle;
  };
  Object& playing = badge("Playing", "UI/pause", kPink);
  // The badge carries the component but the disk is what turns, so showing or hiding the badge
  // starts or stops it.
  playing.Add<TurnWhileShown>(picture.GetObject());
  return {Pressable(listen), picture, playing, badge("Pausing", "UI/listen", kGrape)};
}

}  // namespace Harlune::kit
