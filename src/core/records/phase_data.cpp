/*
 * Answers lookups on a phase and passes on two addresses from the app settings. Instruments are
 * searched by address or by name, and the background sprite is found under a path that ends in the
 * phase's id.
 */
#include "core/records/phase_data.h"

#include "core/game_data_file_path.h"
#include "core/hl_game_config.h"
#include "core/util/list_extension.h"
#include "engine/storage/resources.h"

namespace Harlune::Purrloop {

const std::string& PL_Constant::URL_TERM() { return HLGameConfig::Instance().URLTerm; }
const std::string& PL_Constant::URL_POLICY() { return HLGameConfig::Instance().URLPolicy; }

int PhaseData::GetIndexOfInstrument(const InstrumentData& instrument) const {
  for (std::size_t i = 0; i < instruments.size(); ++i) {
    // Compares addresses, so a copy with equal fields still gives -1.
    if (&instruments[i] == &instrument) return static_cast<int>(i);
  }
  return -1;
}

const InstrumentData* PhaseData::FindInstrumentByName(std::string_view instrumentName) const {
  return FindBy(instruments, &InstrumentData::name, instrumentName);
}

SpriteRef PhaseData::BG() const { return Resources::GetSprite(GameDataFilePath::BG_PURRLOOP_PATH + id); }

}  // namespace Harlune::Purrloop
