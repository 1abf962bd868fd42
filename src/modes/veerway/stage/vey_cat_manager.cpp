#include "modes/veerway/stage/vey_cat_manager.h"

#include "engine/storage/resources.h"

namespace Harlune::Veerway {

void Vey_CatManager::LoadOpponentAnimsAndClips(const Purrloop::PhaseData& data,
                                               const InstrumentList& opponentInstruments) {
  // Only the drawn instruments' stems are decoded: the rest of the phase would double the memory of the battle.
  const std::vector<std::string> stems = StemPaths(data);
  for (const Purrloop::InstrumentData* instrument : opponentInstruments) {
    if (!LoadDance(data, instrument->name)) continue;
    const int index = data.GetIndexOfInstrument(*instrument);
    if (index < 0 || index >= std::ssize(stems)) continue;
    if (ClipRef stem = Resources::GetClip(stems[static_cast<std::size_t>(index)]))
      m_dictInstrumentSounds[instrument->name] = std::move(stem);
  }
}

}  // namespace Harlune::Veerway
