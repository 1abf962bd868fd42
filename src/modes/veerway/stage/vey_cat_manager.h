#pragma once

#include "modes/purrloop/stage/cat_manager.h"

namespace Harlune::Veerway {

using InstrumentList = std::vector<const Purrloop::InstrumentData*>;

// The dances and stems of both bands.
class Vey_CatManager : public Purrloop::CatManager {
 public:
  using CatManager::CatManager;

  void LoadOpponentAnimsAndClips(const Purrloop::PhaseData& data, const InstrumentList& opponentInstruments);
};

}  // namespace Harlune::Veerway
