/*
 * Creates the basic objects of a screen. Group turns a Place into anchors, offset and size, and
 * the other interface builders go through it, adding an image, text, widget or skeleton to the
 * object it returns. Round scales one sprite to the radius asked for, Box nests two of those to
 * get an outline, and Spotlight builds on Cover. ScreenCanvas and WorldSprite add their objects
 * directly.
 */
#include "kit/layout.h"

#include <array>

#include "engine/base/random.h"
#include "engine/storage/resources.h"

namespace Harlune::kit {
namespace {

constexpr float kRoundRadius = 96;  // of the sprite UI/round

// In the order of Anchor.
constexpr std::array<Rect, 13> kAnchors{{
    {{0.5f, 0.5f}, {0.5f, 0.5f}},
    {{0.5f, 1}, {0.5f, 1}},
    {{0.5f, 0}, {0.5f, 0}},
    {{0, 0.5f}, {0, 0.5f}},
    {{1, 0.5f}, {1, 0.5f}},
    {{0, 1}, {0, 1}},
    {{1, 1}, {1, 1}},
    {{0, 0}, {0, 0}},
    {{1, 0}, {1, 0}},
    {{0, 1}, {1, 1}},
    {{0, 0.5f}, {1, 0.5f}},
    {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
}};

// "UI/star" gives "star". Without a slash, rfind returns npos, which wraps to 0 when 1 is added,
// so the whole path is kept.
std::string LastPart(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Keeps a picture just large enough to cover its parent.
class CoverParent : public Component {
  // Sets the scale at the start too, without waiting for the first update.
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override {
    Object& object = GetObject();
    const Vec2 needed = object.Parent()->LocalRect().Size() / object.size;
    // The larger ratio covers both directions: a picture of 1000 by 1000 in a parent of 1080 by
    // 1920 needs 1.08 and 1.92, and gets 1.92.
    object.scale = Vec2(std::max(needed.x, needed.y));
  }
};

}  // namespace

Object& ScreenCanvas(Object& parent, std::string name, int sortingOrder) {
  Object& object = parent.AddChild(std::move(name));
  object.Add<Canvas>(Canvas::Space::Screen, sortingOrder);
  return object;
}

Object& Group(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name), Vec3(place.offset, 0));
  object.anchorMin = kAnchors.at(static_cast<std::size_t>(place.anchor)).min;
  object.anchorMax = kAnchors.at(static_cast<std::size_t>(place.anchor)).max;
  // Between stretched anchors the size is added to the parent's span: -14 in a parent 600 wide
  // gives 586, and 0 fills it exactly.
  object.size = place.size;
  return object;
}

Image& Picture(Object& parent, const std::string& sprite, const Place& place, Color tint) {
  Object& object = Group(parent, LastPart(sprite), place);
  Image& image = object.Add<Image>(Resources::GetSprite(sprite), tint);
  const bool stretches = object.anchorMin != object.anchorMax;
  // A size of zero stands for the sprite's own size only at a point anchor; when stretched it
  // means an exact fill.
  if (!stretches && place.size == Vec2(0)) image.SetNativeSize();
  image.keepAspect = !stretches && image.sprite && !image.sprite->IsSliced();
  return image;
}

Image& Backdrop(Object& parent, const std::string& sprite) {
  Image& image = Picture(parent, sprite);
  // CoverParent divides by the picture's size, which a missing sprite can't supply.
  if (image.sprite) image.GetObject().Add<CoverParent>();
  return image;
}

Text& Label(Object& parent, std::string text, const Place& place, const TextStyle& style) {
  return Group(parent, "Label", place).Add<Text>(std::move(text), style);
}

Image& Round(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Image& image = Group(parent, std::move(name), place).Add<Image>(Resources::GetSprite("UI/round"), color);
  image.borderScale = radius / kRoundRadius;
  return image;
}

Object& Box(Object& parent, std::string name, const Place& place, Color color, float radius) {
  Object& box = Round(parent, std::move(name), place, kInk, radius).GetObject();
  // Taking the outline off the radius too keeps it equally thick around the corners. The radius
  // has to be larger than kOutline.
  Round(box, "Fill", {.anchor = Anchor::Fill, .size = Vec2(-2 * kOutline)}, color, radius - kOutline);
  return box;
}

Object& Panel(Object& parent, const Place& place) {
  Object& panel = Group(parent, "Panel", place);
  panel.Add<Image>(Resources::GetSprite("UI/panel"));
  panel.Add<Widget>();
  return panel;
}

Image& Cover(Object& parent, Color color) {
  // Far larger than its parent, so that it still covers the screen while a popup slides or grows.
  Object& cover = Group(parent, "Cover", {.anchor = Anchor::Fill, .size = Vec2(20000)});
  cover.Add<Widget>();
  return cover.Add<Image>(nullptr, color);
}

Object& Spotlight(Object& parent, bool blocksOutside) {
  Image& cover = Cover(parent);
  Object& hole = Picture(parent, "UI/spotlight", {.size = Vec2(400)}, kDim).GetObject();
  Picture(hole, "UI/spotlight_rim", {.anchor = Anchor::Fill, .size = Vec2(12)});
  // The same object marks the gap in the dimming and, below, in the touch area, so moving or
  // resizing it shifts both. With blocksOutside false only the widget is switched off: the dimming
  // stays, and touches outside the hole pass through as well.
  cover.hiddenBy = hole;
  Widget& blocker = *cover.GetObject().Get<Widget>();
  blocker.hole = hole;
  blocker.SetEnabled(blocksOutside);
  return hole;
}

SpriteRenderer& WorldSprite(Object& parent, const std::string& sprite, Vec3 position, int sortingOrder) {
  return parent.AddChild(LastPart(sprite), position).Add<SpriteRenderer>(Resources::GetSprite(sprite), sortingOrder);
}

Skeleton& Cat(Object& parent, const CatLook& look, const Place& place) {
  Object& object = Group(parent, "Cat", place);
  object.scale = Vec2(look.scale);
  Skeleton& cat = object.Add<Skeleton>(Resources::GetRig(look.rig));
  if (look.skin > 0) cat.SetSkin("skin" + std::to_string(look.skin));
  // A random starting point keeps several cats from moving in step.
  cat.Play(look.animation, true, Random::Cosmetic(0, cat.Duration(look.animation)));
  return cat;
}

}  // namespace Harlune::kit
