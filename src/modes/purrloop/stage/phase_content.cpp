/*
 * Reports each instrument of a phase whose dance template is absent or has no rig, and a phase
 * with fewer stems than instruments; surplus stems pass.
 */
#include "modes/purrloop/stage/phase_content.h"

#include "core/game_data_file_path.h"
#include "engine/anim/skeleton.h"
#include "modes/purrloop/stage/cat_manager.h"

namespace Harlune::Purrloop {

void RequirePerformers(ContentCheck& check, const PhaseData& phase) {
  using namespace GameDataFilePath;
  const std::string dances = ReplaceAll(CAT_INSTRUMENT_ANIM_PATH, INDEX, phase.id);
  for (const InstrumentData& instrument : phase.instruments) {
    const Object* dance = check.Inspect(dances + instrument.name);
    // Null both for a missing template and for one without a skeleton, so the one message below
    // covers these and a missing rig.
    const Skeleton* figure = dance ? dance->Get<Skeleton>() : nullptr;
    check.Require(figure && figure->GetRig(), instrument.name + " has no dance");
  }
  // One missing from the middle would move every later instrument onto the wrong stem.
  check.Require(CatManager::StemPaths(phase).size() >= phase.instruments.size(),
                "phase " + phase.id + " has too few stems");
}

}  // namespace Harlune::Purrloop
