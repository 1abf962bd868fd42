#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"

namespace Harlune::Yumble {

struct YB_Theme {
  std::string name;
  int sortingOrderOffset = 0;  // from one tile of a chain to the next: 1 draws the upper one in front

  RECORD_FIELDS(name, sortingOrderOffset)
};

struct YB_ThemeData {
  static constexpr char PATH[] = "Yumble/ThemeData";

  // The last one for an id past the end.
  const YB_Theme& Theme(int id) const { return themes.at(std::min(id, TotalTheme() - 1)); }
  int TotalTheme() const { return static_cast<int>(themes.size()); }

  std::vector<YB_Theme> themes;

  RECORD_FIELDS(themes)
};

struct YB_ThemeAsset {
  SpriteRef bgSprite, botOffsetSprite;
  SpriteRef tileSprite, tileSpriteDrop, tileSpriteLong, tileSpriteLongDrop;
  Template takeNoteFx;
  int sortingOrderOffset = 0;
};

}  // namespace Harlune::Yumble
