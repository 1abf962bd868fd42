/*
 * Builds the backdrop, the board, the speakers, the highlight and the lock badges of a stage, and
 * lists the resources that a phase needs. Moving parts are sprites hung on the backdrop, each with
 * an Ambient that poses it from its own running time, so they move and scale with the stage.
 * BuildScenery chooses the dressing by phase, while the resource functions build on one another:
 * StageResources joins the backdrop, the band and the wanted icons to the shared props. Paths here
 * carry no file extension.
 */
#include "modes/purrloop/views/scenery.h"

#include <array>

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "kit/effects.h"
#include "kit/layout.h"
#include "modes/purrloop/views/art.h"
#include "modes/purrloop/views/cat_view.h"

namespace Harlune::Purrloop {
namespace {

const std::string kProps = "Purrloop/Textures/Stage/";
const std::string kIcons = "Purrloop/Textures/Icons/";
constexpr std::array kLightColors{kit::kSun, kit::kPink, kit::kMint, kit::kSky, kit::kCoral};
constexpr float kSag = 0.55f;       // of the wire in its sprite
constexpr float kHalfWidth = 9.5f;  // what drifts turns round here, out of sight

// Moves a part of the scenery by a function of the time in seconds.
class Ambient : public Component {
 public:
  explicit Ambient(std::function<void(float)> pose) : m_pose(std::move(pose)) {}

 private:
  // Sets the first pose at the start, so that the part isn't seen as it was built.
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override { m_pose(static_cast<float>(m_time += Time::Delta())); }

  std::function<void(float)> m_pose;
  // Summed as a double. A float near 14400 s, four hours in, moves in steps of about 0.001 s, and
  // the rounding of every frame would add up; so only the value handed to the pose is rounded.
  double m_time = 0;
};

// From -1 to 1; `shift` is a fraction of the period.
float Wave(float time, float period, float shift = 0) { return std::sin(2 * kPi * (time / period + shift)); }

// Lies one step in front of the backdrop, at -99, and so still behind shadows, board and cats. The
// position is relative to the parent.
SpriteRenderer& Prop(Object& parent, const std::string& sprite, Vec2 position, Color color = kWhite, float scale = 1) {
  SpriteRenderer& prop = kit::WorldSprite(parent, sprite, Vec3(position, 0), kSceneryOrder + 1);
  prop.color = color;
  prop.GetObject().scale = Vec2(scale);
  return prop;
}

// Changes x alone, so a second Ambient on the same object may move its height. The start is
// shifted to count from the left turning point: a cloud at x = 8 begins at 17.5 and, on reaching
// 19, comes back at -9.5. Start and speed must not be negative, since fmod keeps the sign and x
// would then run out on the left.
void Drift(Object& object, float speed) {
  object.Add<Ambient>([&object, speed, start = object.position.x + kHalfWidth](float time) {
    object.position.x = std::fmod(start + speed * time, 2 * kHalfWidth) - kHalfWidth;
  });
}

void AddSky(Object& stage, Color clouds) {
  for (int i = 0; i < 16; ++i) {
    // One star for each unit of width, from -7.5 to 7.5, at a random height: the sky is covered
    // evenly without looking like a grid.
    const Vec2 place(-7.5f + static_cast<float>(i), Random::Cosmetic(3.6f, 6.8f));
    Object& star = Prop(stage, "UI/sparkle", place, kit::kCream).GetObject();
    star.Add<Ambient>([&star, period = Random::Cosmetic(2, 4), shift = Random::Cosmetic()](float time) {
      star.scale = Vec2(0.33f + 0.22f * Wave(time, period, shift));
    });
  }
  // Here z is no depth but the cloud's scale, and it sets the speed too: 0.9 drifts at 0.144 units
  // a second and 0.65 at 0.104, so smaller clouds seem farther off.
  for (const Vec3 cloud : {Vec3(-3.6f, 3.9f, 0.9f), Vec3(3.4f, 4.6f, 0.65f), Vec3(8, 3.6f, 0.8f)}) {
    Drift(Prop(stage, kProps + "cloud", cloud, clouds, cloud.z).GetObject(), cloud.z * 0.16f);
  }
}

struct Lights {
  std::string sprite;
  int perWire;
  float glowDepth;  // below the hook
  float glowScale;
  float period;  // seconds in which a wave of light passes
};

// Two wires that meet above the middle of the stage.
void AddLights(Object& stage, const Lights& lights) {
  // Runs on across both wires, so that colours and the wave of light pass from the left wire to
  // the right one without a break.
  int index = 0;
  for (const float side : {-1.0f, 1.0f}) {
    Object& wire = Prop(stage, kProps + "wire", {side * 3.98f, 3.5f}).GetObject();
    for (int i = 0; i < lights.perWire; ++i, ++index) {
      // Puts the lamps in the middle of equal parts of the wire, from -1 to 1. With four lamps
      // that gives -0.75, -0.25, 0.25 and 0.75, so the hooks hang at x = -3, -1, 1 and 3. Their
      // height follows a parabola that is 0 at the wire's ends: -0.24 for the outer lamps and
      // -0.52 for the inner.
      const float along = (2 * static_cast<float>(i) + 1) / static_cast<float>(lights.perWire) - 1;
      const Color color = kLightColors[static_cast<std::size_t>(index) % kLightColors.size()];
      Object& hook = wire.AddChild("Light", {4 * along, kSag * (along * along - 1), 0});
      SpriteRenderer& glow = Prop(hook, "UI/glow", {0, -lights.glowDepth}, color, lights.glowScale);
      SpriteRenderer& lamp = Prop(hook, kProps + lights.sprite, Vec2(0));
      // Colour, period and shift are copied, as they end with this pass of the loop; hook, glow
      // and lamp are objects of the stage. Each lamp is a quarter period behind the one before, so
      // with a period of 2 s its neighbour peaks 0.5 s later and every fourth lamp shines in step.
      hook.Add<Ambient>([&, color, period = lights.period, shift = static_cast<float>(index) / 4](float time) {
        const float brightness = 0.5f + 0.5f * Wave(time, period, -shift);
        glow.color.a = 0.25f + 0.6f * brightness;
        lamp.color = Lerp(color, kit::kCream, 0.45f * brightness);
        hook.rotation = 6 * Wave(time, 3.4f, shift * 0.6f);
      });
    }
  }
}

void AddParticles(Object& stage, std::string name, Vec2 position, ParticleStyle style) {
  kit::Emit(stage.AddChild(std::move(name), Vec3(position, 0)), std::move(style)).sortingOrder = kSceneryOrder + 2;
}

void DressRooftop(Object& stage) {
  AddSky(stage, Color::Hex(0x9A5CC4).WithAlpha(0.6f));
  for (const Vec2 place : {Vec2(-2.6f, 1.7f), Vec2(-3.2f, 2), Vec2(-3.5f, 1.5f)}) {
    Object& bird = Prop(stage, kProps + "bird", place).GetObject();
    // All birds have the same speed, so the flock keeps its shape. The Ambient below sets only
    // height and scale and doesn't disturb the drift.
    Drift(bird, 0.55f);
    bird.Add<Ambient>([&bird, place](float time) {
      // The flattened height stands for the wing beat. It runs between 0.05 and 0.85 and so never
      // turns the bird over; its place.x shifts the beat, so that the birds don't flap together.
      bird.scale = Vec2(0.7f, 0.45f + 0.4f * Wave(time, 0.7f, place.x));
      bird.position.y = place.y + 0.1f * Wave(time, 3, place.x);
    });
  }
  SpriteRenderer& neon = Prop(stage, kProps + "neon", {3.75f, 1.75f}, kWhite, 0.72f);
  neon.GetObject().Add<Ambient>([&neon](float time) {
    // The slow wave is above 0.95 for about 0.4 s in every 4. Within that time the fast one dims
    // the sign for 0.1 s at a go, first near 0.8 s and again at 1 s.
    const bool flickers = Wave(time, 4) > 0.95f && Wave(time, 0.2f) > 0;
    neon.color = flickers ? kit::kMuted : kWhite;
  });
  AddLights(stage, {.sprite = "bulb", .perWire = 7, .glowDepth = 0.46f, .glowScale = 0.55f, .period = 2});
}

void DressGarden(Object& stage) {
  AddSky(stage, Color::Hex(0x5570BE).WithAlpha(0.5f));
  AddLights(stage, {.sprite = "lantern", .perWire = 4, .glowDepth = 0.66f, .glowScale = 0.9f, .period = 5});
  AddParticles(stage, "Fireflies", {0, -1.6f},
               {.sprites = {Resources::GetSprite("UI/glow")},
                .colors = {Color::Hex(0xF4FF9A)},
                .burst = 10,
                .rate = 4,
                .area = {1400, 520},
                .life = {3, 5},
                .speed = {15, 50},
                .scale = {0.14f, 0.24f},
                .glow = true});
  AddParticles(stage, "Petals", {0, 1.2f},
               {.sprites = {Resources::GetSprite(kProps + "petal")},
                .burst = 4,
                .rate = 2,
                .area = {1400, 100},
                .life = {5, 7},
                .speed = {70, 120},
                .direction = {245, 305},
                .spin = {-120, 120},
                .endScale = 1});
}

}  // namespace

Scenery BuildScenery(Object& parent, int phase) {
  const std::string id = std::to_string(phase);
  Object& stage = kit::WorldSprite(parent, GameDataFilePath::BG_PURRLOOP_PATH + id, Vec3(0), kSceneryOrder).GetObject();
  stage.name = "Stage";
  // Every phase but 1 is dressed as the garden, though backdrop and board are found by the phase's
  // own number.
  phase == 1 ? DressRooftop(stage) : DressGarden(stage);

  SpriteRenderer& board = kit::WorldSprite(parent, kProps + "board_" + id, Vec3(0), kBoardOrder);
  board.GetObject().name = "Board";
  // Once fitted it has the world's scale. Its side outlines lie just beyond the screen.
  board.size = Vec2(Camera::Main().View().Size().x + 0.2f, board.sprite->WorldSize().y);
  return {stage, board};
}

Skeleton& BuildSpeaker(Object& parent, std::string name, int phase, Vec2 position, float scale) {
  Object& object = parent.AddChild(std::move(name), Vec3(position, 0));
  object.scale = Vec2(scale);
  Skeleton& speaker = object.Add<Skeleton>(Resources::GetRig("Rigs/speaker"));
  speaker.timeScale = phase == 1 ? 1 : 0.8f;  // the rig is at 120 BPM, the garden at 96
  // At -41, just behind the shadows; the highlight is at -39, just in front of them. The board at
  // -20 covers both.
  speaker.sortingOrder = kShadowOrder - 1;
  return speaker;
}

Object& BuildHighlight(Object& parent, float scale) {
  Object& highlight = kit::WorldSprite(parent, kProps + "highlight", Vec3(0), kShadowOrder + 1).GetObject();
  highlight.scale = Vec2(scale);
  kit::Pulse(highlight, 1.06f, 0.3f);
  highlight.SetActive(false);
  return highlight;
}

void AddLockBadges(Object& tile, int sortingOrder) {
  kit::WorldSprite(tile, HudArt("lock_badge"), {-0.62f, -0.62f, 0}, sortingOrder);
  kit::Pulse(kit::WorldSprite(tile, HudArt("video_badge"), {0.62f, 0.7f, 0}, sortingOrder).GetObject(), 1.1f);
}

namespace {

// Of each instrument's three icons, of 0.4 MiB each at 1080x1920, the kinds the stage shows: the phase's own, not
// every phase's.
std::vector<std::string> IconResources(int phase, StageIcons shown) {
  std::vector<std::string> paths;
  // A phase without data gives an empty list. So does a missing icon for its own entry, and the
  // icons that the caller has switched off are left out.
  const PhaseData* data = GameManager::Instance().FindPhase(phase);
  if (!data) return paths;
  for (const InstrumentData& instrument : data->instruments) {
    for (const auto& [icon, isShown] : {std::pair(instrument.icon, shown.active),
                                        {instrument.iconInactive, shown.inactive},
                                        {instrument.iconLocked, shown.locked}})
      if (icon && isShown) paths.push_back(kIcons + icon->name);
  }
  return paths;
}

}  // namespace

std::vector<std::string> BandResources(int phase) {
  // Read now, behind the loading bar: no frame in play may read a file.
  GameManager::Instance().FindPhase(phase);
  const std::string id = std::to_string(phase);
  return {DanceFolder(id), GameDataFilePath::PHASE_PATH + id};
}

std::vector<std::string> BackdropResources(int phase) {
  return {GameDataFilePath::BG_PURRLOOP_PATH + std::to_string(phase), kProps + "board_" + std::to_string(phase)};
}

std::vector<std::string> StageResources(int phase, StageIcons icons) {
  const std::string board = kProps + "board_";
  std::vector<std::string> paths{"UI/", "Cat/", "Rigs/", HudArt()};
  std::ranges::move(BackdropResources(phase), std::back_inserter(paths));
  // The props are the phases' alike; each has a board of its own.
  for (const std::string& file : Resources::List(kProps)) {
    // Cuts the four characters of ".png", so "cloud.png" is listed as "cloud". Boards are skipped
    // here because BackdropResources has already added the one that is needed.
    if (file.ends_with(".png") && !file.starts_with(board)) paths.push_back(file.substr(0, file.size() - 4));
  }
  std::ranges::move(BandResources(phase), std::back_inserter(paths));
  std::ranges::move(IconResources(phase, icons), std::back_inserter(paths));
  return paths;
}

}  // namespace Harlune::Purrloop
