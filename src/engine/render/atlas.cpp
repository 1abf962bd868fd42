/*
 * Keeps the page as a stack of shelves without gaps, where a shelf with nothing placed on it is
 * free space. Place tries the shelves in use first and then cuts a new one from free space; Free
 * gives a stretch of a shelf back and, once the shelf is empty, merges it with free neighbours. A
 * shelf is found again by its top, so Free needs the corner that Place returned and the same size.
 */
#include "engine/render/atlas.h"

#include <algorithm>

namespace engine {

AtlasPage::AtlasPage(int side) : m_side(side), m_shelves{{0, side}} {}

std::optional<int> AtlasPage::Take(Shelf& shelf, int width) {
  const auto span = std::ranges::find_if(shelf.free, [width](const Span& s) { return s.to - s.from >= width; });
  if (span == shelf.free.end()) return std::nullopt;
  const int left = span->from;
  span->from += width;
  // No empty span is kept, and the rest stay sorted from the left, which Free relies on.
  if (span->from == span->to) shelf.free.erase(span);
  ++shelf.placed;
  return left;
}

std::optional<Int2> AtlasPage::Place(Int2 size) {
  if (size.x <= 0 || size.y <= 0 || size.x > m_side || size.y > m_side) return std::nullopt;
  // A shelf in use that is not much taller than the picture.
  for (Shelf& shelf : m_shelves) {
    // A picture 20 high accepts shelves from 20 up to 20 * 5 / 4 + 8 = 33 high.
    if (shelf.placed == 0 || size.y > shelf.height || size.y * 5 / 4 + 8 < shelf.height) continue;
    if (const std::optional<int> left = Take(shelf, size.x)) return ++m_placed, Int2(*left, shelf.top);
  }
  // Else free space, of which the new shelf takes only the height it needs, in steps of 8 pixels.
  const int height = std::min((size.y + 7) / 8 * 8, m_side);
  for (std::size_t i = 0; i < m_shelves.size(); ++i) {
    // Compared with the picture's own height, not the rounded one: a leftover 4 high still takes a
    // picture 3 high, though that rounds to 8.
    if (m_shelves[i].placed > 0 || m_shelves[i].height < size.y) continue;
    if (m_shelves[i].height > height) {
      const Shelf rest{m_shelves[i].top + height, m_shelves[i].height - height};
      m_shelves[i].height = height;
      m_shelves.insert(m_shelves.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
    }
    // Taken only now, since the insert may move the shelves in memory.
    Shelf& shelf = m_shelves[i];
    shelf.free = {{0, m_side}};
    Take(shelf, size.x);
    return ++m_placed, Int2(0, shelf.top);
  }
  return std::nullopt;
}

void AtlasPage::Free(Int2 topLeft, Int2 size) {
  const auto found = std::ranges::find_if(m_shelves, [&](const Shelf& s) { return s.top == topLeft.y; });
  if (found == m_shelves.end() || found->placed == 0) return;
  --m_placed;
  if (--found->placed > 0) {
    std::vector<Span>& free = found->free;
    const auto next = std::ranges::find_if(free, [&](const Span& s) { return s.from >= topLeft.x; });
    // With {0, 10} and {30, 100} free, returning 10 to 30 joins the right neighbour and then the
    // left, leaving {0, 100}.
    const auto span = free.insert(next, {topLeft.x, topLeft.x + size.x});
    if (const auto after = span + 1; after != free.end() && after->from == span->to) {
      span->to = after->to;
      free.erase(after);
    }
    if (span != free.begin() && std::prev(span)->to == span->from) {
      std::prev(span)->to = span->to;
      free.erase(span);
    }
    return;
  }
  // An empty shelf joins the free space above and below it.
  found->free.clear();
  auto first = found, last = found + 1;
  // One step each way is enough, because two free shelves never lie side by side.
  if (first != m_shelves.begin() && std::prev(first)->placed == 0) --first;
  if (last != m_shelves.end() && last->placed == 0) ++last;
  first->height = std::prev(last)->top + std::prev(last)->height - first->top;
  m_shelves.erase(first + 1, last);
}

}  // namespace engine
