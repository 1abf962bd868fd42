#pragma once

#include "modes/yumble/board/tile_controller.h"

namespace Harlune::Yumble {

// The food of one note: a normal tile, a long one, or a chain of three or more. The tiles are its children.
class TileGroup : public Component {
 public:
  void Setup(int totalScore) { Score = m_totalScore = totalScore; }

  int TotalScore() const { return m_totalScore; }
  bool IsUntouched() const { return Score == m_totalScore; }
  bool IsLongTile() const { return m_totalScore == TileController::kLongScore; }
  bool IsChain() const { return m_totalScore > TileController::kLongScore; }

  int Score = 0;  // what is left to eat

 private:
  int m_totalScore = 0;
};

}  // namespace Harlune::Yumble
