/*
 * Links the home menu's buttons to the modes and switches the native ads object off when the
 * component starts. Pawkeys and Yumble differ only in the mode they pass to PlayLastSong.
 */
#pragma once

#include "core/game_mode.h"
#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// The home menu's ways into the modes.
class MenuHomeController : public Component {
 public:
  explicit MenuHomeController(Object& nativeAds) : m_objNativeAds(nativeAds) {}

  void OnButtonPhase(int index);
  void OnButtonSetting();
  void OnButtonWhiskspin();
  void OnButtonPawkeys() { PlayLastSong(GameMode::Pawkeys); }
  void OnButtonYumble() { PlayLastSong(GameMode::Yumble); }
  void OnButtonVeerway();

 private:
  void OnStart() override { m_objNativeAds.SetActive(false); }
  static void PlayLastSong(GameMode mode);

  Object& m_objNativeAds;
};

}  // namespace Harlune
