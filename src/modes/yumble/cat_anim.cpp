/*
 * Switches the cat's skeleton between its bites and remembers a looping one, so that only that one
 * gets a closing animation.
 */
#include "modes/yumble/cat_anim.h"

namespace Harlune::Yumble {

void CatAnim::SetSkin(const YB_Skin& skin) {
  m_anim.SetSkin(skin.skinName);
  mouthBone = skin.mouthBone;
  m_mouthOffset = skin.mouthOffset;
}

void CatAnim::PlayEatAnim(bool isLongTile) {
  m_anim.Play(isLongTile ? m_names.eatLong : m_names.eat, isLongTile);
  m_isEatingLong = isLongTile;
}

void CatAnim::EndEatAnim() {
  if (m_isEatingLong) m_anim.Play(m_names.endEatLong, false);
}

}  // namespace Harlune::Yumble
