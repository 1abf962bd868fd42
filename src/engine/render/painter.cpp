/*
 * Turns the active scene into one list of triangles, back to front. PaintScene gathers the
 * renderers with their layers, sorts them, and gives each a fresh Painter, whose settings the
 * renderer may change before it draws. Each picture becomes a convex polygon, cut first in local
 * units and then in world units, and Emit appends what is left to the shared list. The list's
 * order is the drawing order, so a batch only grows while texture and blending stay the same.
 */
#include "engine/render/painter.h"

#include "engine/host/platform.h"
#include "engine/render/camera.h"
#include "engine/render/layer.h"
#include "engine/render/renderer.h"

namespace engine {

// Convex. A rectangle gains at most one corner with each of its ten possible cuts.
struct Painter::Polygon {
  struct Corner {
    Vec2 position, uv;
  };

  // Walks the edges from a to b, keeping corners on or inside the line and adding one where an
  // edge crosses it. An empty polygon stays empty.
  Polygon Kept(const Cut& cut) const {
    const auto side = [&](const Corner& corner) {
      const Vec2 offset = corner.position - cut.point;
      return offset.x * cut.normal.x + offset.y * cut.normal.y;
    };
    Polygon kept;
    // One pass can add two corners, so it needs room for both.
    for (std::size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
      const Corner &a = corners[i], &b = corners[(i + 1) % count];
      const float sideA = side(a), sideB = side(b);
      if (sideA >= 0) kept.corners[kept.count++] = a;
      if ((sideA >= 0) != (sideB >= 0)) {
        // The sides differ in sign, so the divisor is not zero. With sides 3 and -1, t is 0.75;
        // the normal's length cancels out.
        const float t = sideA / (sideA - sideB);
        kept.corners[kept.count++] = {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)};
      }
    }
    return kept;
  }

  std::array<Corner, 32> corners;
  std::size_t count = 0;
};

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
const TextureRegion kPlain{.isOpaque = true};
// Screen pixels. Software OpenGL fills a plain colour three times as fast as a texture, which pays for a new batch.
constexpr float kWorthABatch = 4000;

// Two corners are enough, as each lies on two of the edges.
std::array<Painter::Cut, 4> InwardEdges(const Rect& rect) {
  return {{{rect.min, {1, 0}}, {rect.max, {-1, 0}}, {rect.min, {0, 1}}, {rect.max, {0, -1}}}};
}

}  // namespace

float Painter::ScreenScale() const {
  // The longer axis counts when the object is stretched unevenly. A view 10 units high on 1000
  // pixels gives 100, or 200 for an object scaled by 2.
  return std::max(Length(toWorld.x), Length(toWorld.y)) * m_screenSize.y / m_view.Size().y;
}

void Painter::Draw(const Sprite& sprite, const Rect& local, Color color) {
  const Vec2 stretch = local.Size() / sprite.shape.size;
  // The larger stretch decides, so the picture is fine enough in both directions: a 100 by 50
  // sprite drawn at 200 by 200 asks for 400 units' worth of pixels.
  const float screenWidth = sprite.shape.size.x * std::max(stretch.x, stretch.y) * ScreenScale();
  if (const TextureRegion* region = sprite.Region(screenWidth)) Draw(*region, local, kWhole, color);
}

void Painter::DrawPlain(const Rect& local) { Draw(kPlain, local, kWhole, kWhite); }

void Painter::DrawSliced(const Sprite& sprite, const Rect& local) {
  if (local.Size().x <= 0 || local.Size().y <= 0) return;
  if (!sprite.IsSliced()) return Draw(sprite, local);
  const Sprite::Shape& shape = sprite.shape;
  // Borders that do not fit shrink together, so that corners stay round.
  const Vec2 room = local.Size() / (shape.borderMin + shape.borderMax + 1e-6f);
  // Two borders of 20 in a width of 30 give 0.75, so each takes 15 and the middle column is
  // skipped as empty. Without borders, the small addend above avoids a division by zero.
  const float scale = std::min({unit, room.x, room.y});
  const TextureRegion* region = sprite.Region(shape.size.x * scale * ScreenScale());
  if (!region) return;
  const std::array places{local.min, local.min + shape.borderMin * scale, local.max - shape.borderMax * scale,
                          local.max};
  const std::array parts{Vec2(0), shape.borderMin / shape.size, 1.0f - shape.borderMax / shape.size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect place{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
      if (place.Size().x <= 0 || place.Size().y <= 0) continue;
      const float pixels = place.Size().x * place.Size().y * ScreenScale() * ScreenScale();
      // A flat middle of 64 by 64 pixels is drawn plain, one of 60 by 60 still from the texture.
      if (x == 1 && y == 1 && sprite.FlatMiddle() && pixels > kWorthABatch) {
        Draw(kPlain, place, kWhole, *sprite.FlatMiddle());
        continue;
      }
      Draw(*region, place, {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}}, kWhite);
    }
  }
}

void Painter::Draw(const TextureRegion& region, const Rect& wholeLocal, const Rect& wholePart, Color untinted) {
  const Color color = untinted * tint;
  // Only the part of the picture that shows, so that its transparent margins cost no pixels.
  const Rect part = wholePart.Intersection(region.shown);
  if (part.max.x <= part.min.x || part.max.y <= part.min.y) return;
  // Maps a fraction of the picture to local units: with the part from 0.5 to 1 drawn over 0 to 10,
  // 0.75 lands at 5.
  const auto placeOf = [&](Vec2 at) {
    return wholeLocal.min + (at - wholePart.min) / wholePart.Size() * wholeLocal.Size();
  };
  const Rect local = part == wholePart ? wholeLocal : Rect{placeOf(part.min), placeOf(part.max)};
  const Rect bounds = toWorld(local);
  if (color.a <= 0.002f || !bounds.Overlaps(inside.value_or(m_view))) return;
  // What lies behind a picture that fills the screen need not be drawn.
  if (region.isOpaque && color.a >= 1 && !glow && FillsView(bounds)) m_list.Clear();
  // Passes the untinted colour, since the inner call tints it again: a tint alpha of 0.5 would
  // otherwise count as 0.25.
  for (const TextureRegion& tile : region.tiles) Draw(tile, wholeLocal, wholePart, untinted);
  if (!region.tiles.empty()) return;

  Polygon polygon;
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 place(corner.x == 0 ? local.min.x : local.max.x, corner.y == 0 ? local.min.y : local.max.y);
    const Vec2 uv = part.At(corner);
    // Parts count y upwards but texture coordinates start at the top left, hence the flip.
    polygon.corners[polygon.count++] = {place, region.topLeft + region.extent * Vec2(uv.x, 1 - uv.y)};
  }
  // Fitted to the picture's outline, in local units, whichever way the part is turned.
  Vec2 middle(0);
  for (std::size_t i = 0; i < region.outlineCorners; ++i) middle += region.outline[i] / float(region.outlineCorners);
  // The corners' mean lies within a convex outline, so it tells below which side of each edge to
  // keep. Without an outline neither loop runs.
  const Vec2 center = placeOf(middle);
  for (std::size_t i = 0; i < region.outlineCorners; ++i) {
    const Vec2 from = placeOf(region.outline[i]), to = placeOf(region.outline[(i + 1) % region.outlineCorners]);
    Vec2 normal(from.y - to.y, to.x - from.x);
    if ((center.x - from.x) * normal.x + (center.y - from.y) * normal.y < 0) normal = -normal;
    polygon = polygon.Kept({from, normal});
  }
  // These cuts are in local units, so they come before the corners move to the world; `inside` and
  // `outside` are in the world and come after.
  for (const auto& cut : cuts) {
    if (cut) polygon = polygon.Kept(*cut);
  }
  for (std::size_t i = 0; i < polygon.count; ++i) polygon.corners[i].position = toWorld(polygon.corners[i].position);
  if (inside && !(inside->Contains(bounds.min) && inside->Contains(bounds.max))) {
    for (const Cut& edge : InwardEdges(*inside)) polygon = polygon.Kept(edge);
  }
  if (!outside || !outside->Overlaps(bounds)) return Emit(polygon, region, color);
  // Each edge splits off the piece beyond it, and the rest goes on to the next: left, right,
  // bottom, then top. The pieces do not overlap, so nothing blended is drawn twice, and what
  // remains after the last edge is hidden and dropped.
  for (const Cut& edge : InwardEdges(*outside)) {
    Emit(polygon.Kept({edge.point, -edge.normal}), region, color);
    polygon = polygon.Kept(edge);
  }
}

bool Painter::FillsView(const Rect& bounds) const {
  // Strict on purpose, as a wrong yes would lose what was drawn before, while a wrong no only
  // costs pixels. Any cut, or any turn, even a quarter one, says no.
  const bool isWhole = !cuts[0] && !cuts[1] && !outside && toWorld.x.y == 0 && toWorld.y.x == 0;
  const Rect shown = bounds.Intersection(inside.value_or(bounds));
  const Vec2 slack = m_view.Size() / m_screenSize / 10.0f;  // a tenth of a pixel
  return isWhole && shown.Contains(m_view.min + slack) && shown.Contains(m_view.max - slack);
}

void Painter::Emit(const Polygon& polygon, const TextureRegion& region, Color color) {
  if (polygon.count < 3) return;
  const int vertexCount = static_cast<int>(m_list.vertices.size());
  const bool blends = !region.isOpaque || color.a < 1 || glow;
  auto& batches = m_list.batches;
  // The batch keeps a plain pointer, so the texture must live until the list is drawn.
  if (batches.empty() || batches.back().texture != region.texture.get() || batches.back().blends != blends) {
    batches.push_back({region.texture.get(), blends, vertexCount, static_cast<int>(m_list.indices.size())});
  }
  // Colours are premultiplied: a red of 1 at alpha 0.5 becomes 128. A glow writes alpha 0, which
  // in premultiplied blending adds light without covering what is behind.
  const auto byte = [alpha = Clamp01(color.a)](float c) {
    return static_cast<std::uint8_t>(Clamp01(c) * alpha * 255 + 0.5f);
  };
  DrawList::Vertex vertex{{}, {byte(color.r), byte(color.g), byte(color.b), byte(glow ? 0 : 1)}, {}};
  const Vec2 topLeft(m_view.min.x, m_view.max.y), pixelsPerUnit = Vec2(1, -1) * m_screenSize / m_view.Size();
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Polygon::Corner& corner = polygon.corners[i];
    // With a view from -5 to 5 both ways on 1000 by 1000 pixels, the world's origin lands at 500,
    // 500.
    vertex.position = (corner.position - topLeft) * pixelsPerUnit;
    vertex.uv = {Clamp01(corner.uv.x), Clamp01(corner.uv.y)};
    m_list.vertices.push_back(vertex);
  }
  // Reads the corners back from the end of the list, so it must follow the loop above.
  NoteCover(blends, polygon.count);
  // In a batch that starts at vertex 100, a rectangle added at 108 gets the triangles 8, 9, 10 and
  // 8, 10, 11.
  const int first = vertexCount - batches.back().firstVertex;
  for (int i = 2; i < static_cast<int>(polygon.count); ++i) {
    m_list.indices.insert(m_list.indices.end(), {first, first + i - 1, first + i});
  }
}

// The pixels of what was drawn last: blended, or an opaque upright rectangle with nothing blended under it.
void Painter::NoteCover(bool blends, std::size_t corners) {
  const auto& vertices = m_list.vertices;
  Rect bounds{vertices.back().position, vertices.back().position};
  for (std::size_t i = vertices.size() - corners; i < vertices.size(); ++i) {
    bounds.min = {std::min(bounds.min.x, vertices[i].position.x), std::min(bounds.min.y, vertices[i].position.y)};
    bounds.max = {std::max(bounds.max.x, vertices[i].position.x), std::max(bounds.max.y, vertices[i].position.y)};
  }
  std::vector<Rect>& blended = m_list.blendedBounds;
  if (blends) {
    constexpr std::size_t kMostKept = 64;
    // The merged rectangle may cover more than its parts did. That can only keep opaque rectangles
    // from being noted, so a little more gets cleared.
    if (blended.size() == kMostKept) {
      for (const Rect& rect : blended) {
        bounds.min = {std::min(bounds.min.x, rect.min.x), std::min(bounds.min.y, rect.min.y)};
        bounds.max = {std::max(bounds.max.x, rect.max.x), std::max(bounds.max.y, rect.max.y)};
      }
      blended.clear();
    }
    blended.push_back(bounds);
    return;
  }
  if (corners != 4 || std::ranges::any_of(blended, [&](const Rect& rect) { return rect.Overlaps(bounds); })) return;
  const std::size_t first = vertices.size() - 4;
  const auto at = [&](std::size_t i) { return vertices[first + i].position; };
  // The first edge may be level or vertical, depending on how the picture was turned or cut. The
  // comparison is exact: a slight tilt counts as not upright.
  const bool upright = (at(0).y == at(1).y && at(1).x == at(2).x && at(2).y == at(3).y && at(3).x == at(0).x) ||
                       (at(0).x == at(1).x && at(1).y == at(2).y && at(2).x == at(3).x && at(3).y == at(0).y);
  if (upright) m_list.opaqueUnder.push_back(bounds);
}

void PaintScene(DrawList& list) {
  struct Item {
    const Renderer* renderer;
    Layer layer;
  };
  std::vector<Item> items;
  std::vector<std::pair<std::tuple<int, float>, std::size_t>> order;
  VisitLayers([&](const Component& component, const Layer& layer) {
    const Renderer* renderer = component.AsRenderer();
    if (!renderer || layer.alpha * renderer->color.a <= 0) return;
    // The index breaks ties, so renderers with equal keys, such as all those of one canvas, keep
    // the order of the tree although the sort is not stable.
    order.emplace_back(layer.Order(renderer->sortingOrder), items.size());
    items.push_back({renderer, layer});
  });
  std::ranges::sort(order);

  list.background = Camera::Main().background;
  list.Clear();
  const Rect view = Camera::Main().View();
  for (const auto& [key, index] : order) {
    const auto& [renderer, layer] = items[index];
    Painter painter(list, view, Screen::Size());
    painter.toWorld = layer.toWorld;
    // Inside a canvas a local unit is a design pixel; elsewhere kPixelsPerUnit of them make one
    // unit.
    painter.unit = layer.inCanvas ? 1 : 1 / kPixelsPerUnit;
    painter.tint = renderer->color.WithAlpha(renderer->color.a * layer.alpha);
    painter.inside = layer.clip;
    if (renderer->hiddenBy && renderer->hiddenBy->IsActive()) painter.outside = renderer->hiddenBy->WorldRect();
    renderer->Draw(painter);
  }
}

}  // namespace engine
