#pragma once

#include "modes/purrloop/stage/cat_audio_source.h"
#include "modes/purrloop/stage/cat_manager.h"

namespace Harlune::Veerway {

// What the cats of both bands have in common: an instrument with its stem and its dance.
class BandMember : public Component {
 public:
  explicit BandMember(Purrloop::CatAudioSource& catAudio) : m_catAudio(catAudio) {}

  // A cat that is not paused starts its stem over. One without an instrument does nothing.
  void PlayBattleAnim(const std::string& animState, bool isPaused);

 protected:
  // Starts the instrument's stem silently, and gives its dance, waiting, as a child of `body`.
  Object& TakeUpInstrument(Object& body);

  Purrloop::CatAudioSource& m_catAudio;
  Handle<Purrloop::CatManager> m_catManager;
  const Purrloop::InstrumentData* m_instrumentData = nullptr;
  Handle<Purrloop::CatMusicAnimation> m_catMusicAnim;
};

}  // namespace Harlune::Veerway
