#include "modes/veerway/stage/vey_cat_manager.h"

#include "engine/storage/resources.h"
#include "modes/veerway/content_error.h"

namespace Harlune::Veerway {

void Vey_CatManager::LoadOpponentAnimsAndClips(const Purrloop::PhaseData& data,
                                               const InstrumentList& opponentInstruments) {
  // Only the drawn instruments' stems are decoded: the rest of the phase would double the memory of the battle.
  const std::vector<std::string> stems = StemPaths(data);
  // Stems are matched by position, so with one missing the others could be the wrong ones.
  RequireContent(stems.size() >= data.instruments.size(), "phase " + data.id + " has too few stems");
  for (const Purrloop::InstrumentData* instrument : opponentInstruments) {
    if (!LoadDance(data, instrument->name)) continue;
    const int index = data.GetIndexOfInstrument(*instrument);
    if (index < 0) continue;
    if (ClipRef stem = Resources::GetClip(stems[static_cast<std::size_t>(index)]))
      m_dictInstrumentSounds[instrument->name] = std::move(stem);
  }
}

void Vey_CatManager::RequireLoaded(const InstrumentList& instruments) const {
  for (const Purrloop::InstrumentData* instrument : instruments) {
    const std::string& name = instrument->name;
    RequireContent(m_dictCatMusicAnims.contains(name) && m_dictCatMusicAnims.at(name)->Anim().GetRig(),
                   name + " has no dance");
    RequireContent(m_dictInstrumentSounds.contains(name), name + " has no stem");
  }
}

}  // namespace Harlune::Veerway
