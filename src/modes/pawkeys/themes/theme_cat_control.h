#pragma once

#include "core/prelude.h"
#include "engine/anim/skeleton.h"

namespace Harlune::Velmora::MainGame {

class IThemeControl : public Component {};

// A cat under each column, which plays along with that column's tiles.
class ThemeCatControl : public IThemeControl {
 public:
  struct Seat {
    Skeleton& cat;
    Object& vfx;
    std::string idle, action;  // animations
    RoutineHandle rest{};
  };
  // There are at least as many rigs as seats.
  ThemeCatControl(Object& animationCat, std::vector<Seat> seats, std::vector<RigRef> allCatAnimAssets)
      : m_animationCat(animationCat), m_seats(std::move(seats)), m_allCatAnimAssets(std::move(allCatAnimAssets)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPressNote(int column);
  void OnHoldNote(int column) { SetPlaying(column, true); }
  void OnExitNoteHold(int column) { SetPlaying(column, false); }
  void SetPlaying(int column, bool playing);
  Routine RestLater(int column);

  Object& m_animationCat;
  std::vector<Seat> m_seats;
  std::vector<RigRef> m_allCatAnimAssets;
};

}  // namespace Harlune::Velmora::MainGame
