#include "modes/veerway/stage/vey_cat_manager.h"

namespace Harlune::Veerway {

void Vey_CatManager::LoadOpponentAnimsAndClips(const Purrloop::PhaseData& data,
                                               const InstrumentList& opponentInstruments) {
  const std::vector<ClipRef> stems = LoadStems(data);
  for (const Purrloop::InstrumentData* instrument : opponentInstruments) {
    if (!LoadDance(data, instrument->name)) continue;
    const int index = data.GetIndexOfInstrument(*instrument);
    if (index >= 0) m_dictInstrumentSounds[instrument->name] = stems[static_cast<std::size_t>(index)];
  }
}

}  // namespace Harlune::Veerway
