#include "modes/purrloop/views/cat_view.h"

#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/layout.h"
#include "modes/purrloop/stage/cat_music_animation.h"
#include "modes/purrloop/views/scenery.h"

namespace Harlune::Purrloop {

CatRestAnimation& BuildRestingCat(Object& cat) {
  Object& body = cat.AddChild("Body");
  Skeleton& figure = body.AddChild("Resting").Add<Skeleton>(Resources::GetRig("Rigs/cat"));
  kit::WorldSprite(body, "Cat/shadow", Vec3(0), kShadowOrder);
  return body.Add<CatRestAnimation>(figure);
}

CatAudioSource& AddStemPlayer(Object& cat) { return cat.Add<CatAudioSource>(cat.Add<AudioSource>()); }

void RegisterDances() {
  for (const std::string& file : Resources::List("Purrloop/Anims/")) {
    const std::string path = file.substr(0, file.find('.'));
    Templates::Register(path, [path](Object& dance) {
      dance.Add<CatMusicAnimation>(dance.Add<Skeleton>(Resources::GetRig(path)), "idle", "dance");
    });
  }
}

}  // namespace Harlune::Purrloop
