#pragma once

#include "engine/anim/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "kit/style.h"

// The still pieces of a screen. Each function adds a child to `parent`. Sprites are named by resource path.
namespace Harlune::kit {

// The bands stretch across their parent, and Fill over all of it.
enum class Anchor {
  Center,
  Top,
  Bottom,
  Left,
  Right,
  TopLeft,
  TopRight,
  BottomLeft,
  BottomRight,
  TopBand,
  MiddleBand,
  BottomBand,
  Fill,
};

// `offset` leads from the anchor to the piece's centre, y up. Where a piece stretches, `size` is added to its parent's.
struct Place {
  Anchor anchor = Anchor::Center;
  Vec2 offset{0};
  Vec2 size{0};
};
inline constexpr Place kFill{.anchor = Anchor::Fill};

// A canvas over the whole screen, at least 1080 x 1920: taller on 9:20, wider on 3:4.
Object& ScreenCanvas(Object& parent, std::string name, int sortingOrder = kHudOrder);
Object& Group(Object& parent, std::string name, const Place& place = {});

// Without a size it has the sprite's own; with one it keeps its aspect, unless it is sliced or stretches.
Image& Picture(Object& parent, const std::string& sprite, const Place& place = {}, Color tint = kWhite);
// Covers its parent without distortion; what does not fit hangs over.
Image& Backdrop(Object& parent, const std::string& sprite);
// With a size the text shrinks to fit it.
Text& Label(Object& parent, std::string text, const Place& place = {}, const TextStyle& style = kCaption);

// A rounded shape; a radius of half its size or more makes a pill or a circle.
Image& Round(Object& parent, std::string name, const Place& place, Color color, float radius);
// The same with an outline.
Object& Box(Object& parent, std::string name, const Place& place, Color color, float radius);
// A popup's cream card. It takes the touches that land on it.
Object& Panel(Object& parent, const Place& place);
// Dims all of its parent and takes every touch, for the back of a popup.
Image& Cover(Object& parent, Color color = kDim);
// Like Cover but for a rounded hole, which lets touches through. Gives the hole, to be moved, sized and scaled.
Object& Spotlight(Object& parent, bool blocksOutside = true);

// A sprite or a figure outside a canvas, placed in world units.
SpriteRenderer& WorldSprite(Object& parent, const std::string& sprite, Vec3 position = Vec3(0), int sortingOrder = 0);

// At scale 1 a cat is 400 design pixels tall, and its place is between its feet.
struct CatLook {
  std::string rig = "Rigs/cat";
  int skin = 0;  // 1 to 5: ginger, white, grey, black, pink; 0 keeps the rig's own
  std::string animation = "idle";
  float scale = 1;
};
// Loops its animation from a random point, so that no two move alike. Works in the world too.
Skeleton& Cat(Object& parent, const CatLook& look, const Place& place = {});

}  // namespace Harlune::kit
