#pragma once

#include "core/prelude.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/storage/record.h"

namespace Harlune {

// How a tap shows.
enum class EffectHit { None, Broken, MusicNote, CircleHit };

namespace Pawkeys {

// One theme's content. Any effect may be empty.
struct ThemesInGameDataModel {
  int ID = 0;
  float SizeTailX = 2.7f;  // the width of a hold's trail
  Template BGTheme;
  SpriteRef NoteStart, NoteEndless;
  SpriteRef NoteNormal, NoteNormalTapped;
  SpriteRef NoteLong, NoteLongHold, NoteLongTapped;
  SpriteRef Circle, HeadLong, TailLong, Line, HoldAnimation, Dot;
  // These four belong to the circle-hit style.
  Template EffectTouchNoteNormal, EffectTouchNoteLong, EffectKeepNoteLong, EffectCompletedNoteLong;
  SpriteRef NoteBig;
  Template EffectStartGame;
  Template EffectCompletedTouch;  // at the top of every pressed tile
  EffectHit EffectNoteNormal = EffectHit::None;

  RECORD_FIELDS(ID, SizeTailX, BGTheme, NoteStart, NoteEndless, NoteNormal, NoteNormalTapped, NoteLong, NoteLongHold,
                NoteLongTapped, Circle, HeadLong, TailLong, Line, HoldAnimation, Dot, EffectTouchNoteNormal,
                EffectTouchNoteLong, EffectKeepNoteLong, EffectCompletedNoteLong, NoteBig, EffectStartGame,
                EffectCompletedTouch, EffectNoteNormal)
};

struct ThemesDataModel {
  int index = 0;
  SpriteRef IconBG;
  std::string songButtonSound;
  Template effectMenuHome;

  RECORD_FIELDS(index, IconBG, songButtonSound, effectMenuHome)
};

}  // namespace Pawkeys
}  // namespace Harlune
