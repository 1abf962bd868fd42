#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// Places pictures on a square page, in shelves of pictures of about one height, and takes their places back when
// they go, so that the page can be filled again.
class AtlasPage {
 public:
  explicit AtlasPage(int side);

  // The top left of a free place of that size, if there is one.
  std::optional<Int2> Place(Int2 size);
  bool HasRoom(Int2 size) const { return AtlasPage(*this).Place(size).has_value(); }
  void Free(Int2 topLeft, Int2 size);
  bool IsEmpty() const { return m_placed == 0; }

 private:
  struct Span {
    int from, to;  // pixels from the left
  };
  struct Shelf {
    int top, height;
    int placed = 0;  // none: free space of that height
    std::vector<Span> free;
  };

  static std::optional<int> Take(Shelf& shelf, int width);

  int m_side;
  int m_placed = 0;
  std::vector<Shelf> m_shelves;  // from the top down, covering the page
};

}  // namespace engine
