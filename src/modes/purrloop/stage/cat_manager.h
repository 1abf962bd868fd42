#pragma once

#include <map>

#include "core/records/phase_data.h"
#include "engine/audio/clip.h"
#include "modes/purrloop/stage/cat_music_animation.h"

namespace Harlune::Purrloop {

// The current phase's dances and stems by instrument name, and the highlight that marks a cat.
class CatManager : public Component {
 public:
  explicit CatManager(Object& highLight, Vec3 highLightOffset = Vec3(0))
      : m_highLight(highLight), m_highLightOffset(highLightOffset) {}

  void Init();
  void LoadCatMusicAnims();
  void LoadInstrumentSounds();

  // Both give none, and log an error, for an instrument that lacks it. There is one dance for each instrument, which
  // moves to whichever cat plays it.
  ClipRef GetClip(const std::string& instrumentName) const;
  CatMusicAnimation* GetCatInstrumentAnim(const std::string& instrumentName) const;

  void ActiveHighLight(Object& catTrans);
  void InactiveHighLight() { m_highLight.SetActive(false); }

  // Sorted by name, which is the order of the phase's instruments.
  static std::vector<ClipRef> LoadStems(const PhaseData& phase);
  // The same, by resource path, without loading them.
  static std::vector<std::string> StemPaths(const PhaseData& phase);

 protected:
  // False when the instrument has no dance template.
  bool LoadDance(const PhaseData& phase, const std::string& instrumentName);

  std::map<std::string, CatMusicAnimation*> m_dictCatMusicAnims;
  std::map<std::string, ClipRef> m_dictInstrumentSounds;

 private:
  void OnStart() override { Init(); }

  Object& m_highLight;
  Vec3 m_highLightOffset;
  bool m_isInited = false;
};

}  // namespace Harlune::Purrloop
