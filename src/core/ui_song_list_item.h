#pragma once

#include "core/prelude.h"
#include "core/records/song_data_model.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Harlune {

// A row of a song list.
class UI_SongListItem : public Component {
 public:
  virtual void RefreshCellView() {}
  virtual void SetUp(SongRef song, SpriteRef sprDisk) = 0;
};

}  // namespace Harlune
