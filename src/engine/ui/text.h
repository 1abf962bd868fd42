#pragma once

#include "engine/render/renderer.h"

namespace engine {

enum class Align { Left, Center, Right };

struct TextStyle {
  float size = 48;  // design pixels per em
  Color color = kWhite;
  Color outline = kClear;
  Align align = Align::Center;
  bool wrap = false;
};

// UTF-8 text, centred vertically in its object's rectangle. It shrinks to fit a rectangle that has a size.
class Text : public Renderer {
 public:
  explicit Text(std::string text = "", const TextStyle& style = {}) : text(std::move(text)), style(style) {}

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;

  std::string text;
  TextStyle style;

 private:
  struct Line {
    std::u32string characters;
    float width = 0;  // ems
  };
  struct Layout {
    std::string text;
    Vec2 room{-1};  // ems at the style's size
    std::vector<Line> lines;
    float shrink = 1;
  };

  void CopyTo(Object& copy) const override { copy.Add<Text>(*this); }
  static std::vector<Line> BreakLines(const std::string& text, float width);
  const Layout& LaidOut(float unit) const;
  Vec2 LineStart(const Layout& layout, std::size_t line, float em) const;

  mutable Layout m_layout;
};

}  // namespace engine
