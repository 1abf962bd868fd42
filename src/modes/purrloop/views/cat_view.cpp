/*
 * Assembles a cat's parts and registers a template for each dance rig found in a phase's folder.
 */
#include "modes/purrloop/views/cat_view.h"

#include "core/game_data_file_path.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "modes/purrloop/views/scenery.h"

namespace Harlune::Purrloop {

CatRestAnimation& BuildRestingCat(Object& cat) {
  Object& body = cat.AddChild("Body");
  // The figure has to be added before the shadow, as CatRestAnimation's object has them as first
  // and second child.
  Skeleton& figure = body.AddChild("Resting").Add<Skeleton>(Resources::GetRig("Rigs/cat"));
  BuildShadow(body.AddChild("Shadow"));
  return body.Add<CatRestAnimation>(figure);
}

CatAudioSource& AddStemPlayer(Object& cat) { return cat.Add<CatAudioSource>(cat.Add<AudioSource>()); }

void BuildShadow(Object& root) { root.Add<SpriteRenderer>(Resources::GetSprite("Cat/shadow"), kShadowOrder); }

void RegisterDances(int phase, const std::string& folder, const std::function<void(Skeleton&)>& addComponent) {
  const std::string rigs = DanceFolder(std::to_string(phase));
  for (const std::string& file : Resources::List(rigs)) {
    // Cuts at the first dot of the whole path, so a folder name must not contain one.
    const std::string rig = file.substr(0, file.find('.'));
    // The template is built after this call has returned, so the lambda captures copies, including
    // one of `addComponent`.
    Templates::Register(folder + rig.substr(rigs.size()),
                        [=](Object& cat) { addComponent(cat.Add<Skeleton>(Resources::GetRig(rig))); });
  }
}

std::string DanceFolder(const std::string& phaseId) {
  using namespace GameDataFilePath;
  return ReplaceAll(CAT_INSTRUMENT_ANIM_PATH, INDEX, phaseId);
}

}  // namespace Harlune::Purrloop
