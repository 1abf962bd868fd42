#pragma once

#include "modes/veerway/stage/band_member.h"
#include "modes/veerway/stage/vey_cat_manager.h"

namespace Harlune::Veerway {

// A cat of the other band. It is nothing but its dance, which goes under its object's first child.
class Vey_OpponentCatController : public BandMember {
 public:
  using BandMember::BandMember;

  void Init(Vey_CatManager& catManager, const Purrloop::InstrumentData& data) {
    m_catManager = &catManager;
    m_instrumentData = &data;
  }
  void AddInstrument() { TakeUpInstrument(GetObject().Child(0)); }
};

}  // namespace Harlune::Veerway
