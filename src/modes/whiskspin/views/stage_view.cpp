/*
 * Builds the club stage of a phase and registers one such stage, with its dances, for each phase.
 * BuildStage lays out the scenery, the slots for cats, the speakers and the grid, then adds the
 * components that run them: ClubShow, MusicThemeController and CatManager. These share the same
 * objects, so the parts have to exist before the components are added. Ratings and shadows are
 * passed on as templates, to be built when needed.
 */
#include "modes/whiskspin/views/stage_view.h"

#include "core/game_data_file_path.h"
#include "engine/anim/animator.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/purrloop/views/cat_view.h"
#include "modes/purrloop/views/scenery.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/stage/cat_manager.h"
#include "modes/whiskspin/stage/music_theme_controller.h"
#include "modes/whiskspin/stage/text_rating_item.h"
#include "modes/whiskspin/views/art.h"
#include "modes/whiskspin/views/club_show.h"
#include "shell/widgets/auto_destructor.h"

namespace Harlune::Whiskspin {
namespace {

constexpr float kFrontRow = -6.3f, kBackRow = -3.8f;
// The rating's whole life, after which it is destroyed; the animation below has to fit into it.
constexpr float kRatingSeconds = 1.2f;

void BuildRating(Object& root) {
  SpriteRenderer& word = root.AddChild("Word").Add<SpriteRenderer>(nullptr, 20);
  const auto rise = [&word] {
    Object& object = word.GetObject();
    // Size, height and opacity are reset here and not at building, so that the state starts from
    // the same look whenever it is entered.
    object.scale = Vec2(0.3f);
    object.position.y = 0;
    word.color.a = 1;
    // Growing and rising start together; the rise takes 0.95 seconds and the fade 0.2 more, so the
    // word is gone at 1.15, just before the object is destroyed at 1.2.
    return tween::Sequence(word)
        .Append(tween::Scale(object, 1, 0.25f).SetEase(Ease::OutBack))
        .Join(tween::LocalMoveY(object, 0.7f, kRatingSeconds - 0.25f))
        .Append(tween::Fade(word, 0, 0.2f));
  };
  root.Add<Animator>().AddState("rise", rise).SetEntry("rise");
  root.Add<Utility::AutoDestructor>(kRatingSeconds);
  const auto sprite = [](const char* name) { return Resources::GetSprite(Art(name)); };
  root.Add<TextRatingItem>(word, TextRatingItem::Sprites{sprite("perfect"), sprite("great"), sprite("miss")},
                           Vec3(0, 3.9f, 0), 1.0f);
}

// The places of a full grid, so that one with fewer instruments does not look lopsided.
void AddSockets(Object& grid) {
  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  // Two full rows, whatever the mix uses: 4 columns give 8 sockets.
  const int count = config.numOfColumn * 2;
  for (int i = 0; i < count; ++i) {
    kit::WorldSprite(grid, Art("socket"),
                     Purrloop::GridPosition(i, count, config.numOfColumn, config.instrumentSlotSize));
  }
}

void BuildStage(Object& root, int phase) {
  const Purrloop::Scenery scenery = Purrloop::BuildScenery(root, phase);
  Object& cats = root.AddChild("Cats");
  std::vector<Object*> slots;
  // The order of the slots is kept in the list CatManager gets: the inner front pair, the outer
  // front pair, then the back row with its middle last, seven in all.
  for (const float x : {-1.28f, 1.28f, -3.8f, 3.8f}) slots.push_back(&cats.AddChild("Slot", {x, kFrontRow, 0}));
  for (const float x : {-2.6f, 2.6f, 0.0f}) slots.push_back(&cats.AddChild("Slot", {x, kBackRow, 0}));
  Skeleton& left = Purrloop::BuildSpeaker(cats, "Left speaker", phase, {-4.35f, -3.05f}, 0.95f);
  Skeleton& right = Purrloop::BuildSpeaker(cats, "Right speaker", phase, {4.35f, -3.05f}, 0.95f);
  Object& grid = root.AddChild("Instruments");
  AddSockets(grid);

  // The cats' group serves as the floor, so the booth moves and hides together with them. The left
  // speaker alone tells the show when to start.
  root.Add<ClubShow>(scenery.stage, cats, left);
  root.Add<MusicThemeController>(MusicThemeController::View{.stageTrans = scenery.stage,
                                                            .instrumentSlotBG = scenery.board,
                                                            .catContent = cats,
                                                            .instrumentContent = grid,
                                                            .speakerAnims = {&left, &right}});
  root.Add<CatManager>(CatManager::View{.slots = slots,
                                        .catParent = root.AddChild("Backstage"),
                                        .ratingPrefab = {"Rating", BuildRating},
                                        .shadowPrefab = {"Shadow", Purrloop::BuildShadow}});
}

void AddCatAnimation(Skeleton& cat) { cat.GetObject().Add<CatAnimation>(cat, "idle", "dance"); }

}  // namespace

void RegisterStages() {
  // Phases count from 1 and include the last one, and the number ends the template's path.
  for (int phase = 1; phase <= Purrloop::PL_Constant::TOTAL_PHASE; ++phase) {
    Templates::Register(GameDataFilePath::WHISKSPIN_THEME_PATH + std::to_string(phase),
                        [phase](Object& root) { BuildStage(root, phase); });
    // The model is a throwaway with just its phase set, used to form the path of the dances.
    const std::string dances = MusicDJDataModel{.Phase = phase}.ResourcePath(GameDataFilePath::WHISKSPIN_ANIM_PATH);
    Purrloop::RegisterDances(phase, dances, AddCatAnimation);
  }
}

}  // namespace Harlune::Whiskspin
