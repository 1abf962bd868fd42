// For a long run: MONKEY_SEED=7 MONKEY_MINUTES=30 build/tests/play_tests --gtest_filter='Monkey*'

#include <gmock/gmock.h>

#include <random>
#include <set>

#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/collider.h"
#include "services/ads/local_mediation.h"
#include "shell/scene_id.h"
#include "support/bots/dj_bot.h"
#include "support/bots/pawkeys_bot.h"
#include "support/bots/way_home.h"
#include "support/bots/yumble_bot.h"

namespace support {
namespace {

namespace SceneID = Harlune::SceneID;

// A variable that is set but holds no number gives 0, not the fallback, since that is what atoi
// returns.
int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// Plays at random, one act after another, and notes which scenes it got to. Its choices are all
// drawn from one generator, so adding or removing a draw changes everything that follows for the
// same seed.
class Monkey {
 public:
  Monkey(TestApp& app, unsigned seed) : m_app(app), m_random(seed) {}

  void Play(double seconds) {
    // The time is looked at between acts, so a long last act, such as a bot's turn, can run past
    // the end.
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
      Act();
      scenes.insert(Scenes::ActiveIndex());
    }
    // Acts may leave fingers pressed, and the caller's own taps should start with none down.
    for (int finger = 0; finger < kFingers; ++finger) m_app.Up(finger);
    m_app.Step(0.1);
  }

  std::set<int> scenes;

 private:
  static constexpr int kFingers = 4;

  // The count must not be 0, which would be a division by zero; Place therefore tests for an empty
  // list before it draws a target.
  int Below(std::size_t count) { return static_cast<int>(m_random() % count); }
  // Moves in thousandths and stays below the limit: UpTo(6) gives at most 5.994.
  float UpTo(float most) { return most * static_cast<float>(Below(1000)) / 1000; }

  // Often on something that reacts, and seldom on the way out.
  Vec2 Place() {
    std::vector<const Object*> targets;
    for (const Button* button : FindAll<Button>()) {
      // A Home button is a target in one draw out of ten, so that a round is not over too soon.
      if (button->GetObject().name != "Home" || Below(10) == 0) targets.push_back(&button->GetObject());
    }
    for (const Collider* collider : FindAll<Collider>()) targets.push_back(&collider->GetObject());
    // One place in four is anywhere on the screen, even when there are targets.
    if (targets.empty() || Below(4) == 0) return Screen::Size() * Vec2{UpTo(1), UpTo(1)};
    return TestApp::CenterOf(*targets[Below(targets.size())]);
  }

  void Act() {
    // The width of a band is its share in percent: 0 to 34 taps, 35 to 44 drags, and the last
    // band, 83 to 99, just lets time pass. A new act has to take its share from another band.
    const int choice = Below(100), finger = Below(kFingers);
    if (choice < 35) {
      m_app.TapAt(Place(), finger);
    } else if (choice < 45) {
      const Vec2 from = Place();
      m_app.Drag(from, Place(), UpTo(0.3f));
    } else if (choice < 50) {
      // Two things within one frame.
      for (int each = 0; each < 2; ++each) m_app.Down(each, Place());
      for (int each = 0; each < 2; ++each) m_app.Up(each);
    } else if (choice < 56) {
      // The finger stays down over the following acts until something lifts it, which gives long
      // holds and presses that overlap.
      m_app.Down(finger, Place());
    } else if (choice < 62) {
      m_app.Move(finger, Place());
    } else if (choice < 74) {
      m_app.Up(finger);
    } else if (choice < 75) {
      // With the band of one percent, this is about one act in 300; going back more often would
      // keep the game near its menus.
      if (Below(3) == 0) m_app.Back();
    } else if (choice < 77) {
      m_app.Pause();
      // Half of the pauses last a mere 0.02 s, the others up to a second.
      m_app.Step(Below(2) ? 0.02f : UpTo(1));
      m_app.Resume();
    } else if (choice < 80) {
      // The script is replaced as a whole, so a fault that is not drawn this time goes back to
      // none.
      services::LocalMediation::Get().script = {
          .noFill = Below(5) == 0,
          .loadDelay = Below(4) == 0 ? UpTo(7) : 0,
          .failsToDisplay = Below(5) == 0,
          .rewardAfterClose = Below(4) == 0 ? std::optional(UpTo(0.2f)) : std::nullopt};
    } else if (choice < 83) {
      PlayWell();
    } else {
      m_app.Step(Below(8) == 0 ? UpTo(6) : UpTo(0.4f));
    }
  }

  // Luck alone never gets far into a song.
  void PlayWell() try {
    // The bot needs the fingers for itself, so those still held from earlier acts are lifted and
    // the game gets a moment to take that in.
    for (int finger = 0; finger < kFingers; ++finger) m_app.Up(finger);
    m_app.Step(0.1);
    const int scene = Scenes::ActiveIndex();
    // One turn in four may last up to 90 s, to get far into a song; the others end within 10 s.
    const double end = Time::RealNow() + UpTo(Below(4) == 0 ? 90 : 10);
    // Also ends the turn when the scene changes, for a bot knows only its own mode. The values are
    // copied into the lambda, so it does not depend on these locals.
    const auto isOver = [=] { return Scenes::ActiveIndex() != scene || Time::RealNow() > end; };
    if (scene == SceneID::PawkeysMainGame) PawkeysBot(m_app).PlayUntil(isOver);
    if (scene == SceneID::WhiskspinScene && !DJBot::OpenPads().empty()) DJBot(m_app).Mix(Below(10));
    if (scene == SceneID::YumbleMainGame) {
      YumbleBot bot(m_app);
      bot.Start();
      bot.PlayUntil(isOver);
    }
    while (scene == SceneID::VeerwayMainGame && TestApp::Find("Tap") && !isOver()) m_app.Tap("Tap");
  } catch (const std::runtime_error&) {
    // A bot gives up this way when the game is not where it expects; the engine's own faults are other exceptions.
  }

  TestApp& m_app;
  std::mt19937 m_random;
};

TEST(Monkey, BreaksNothingAndAlwaysFindsHome) {
  const auto seed = static_cast<unsigned>(Setting("MONKEY_SEED", 1));
  const Int2 sizes[] = {{540, 960}, {540, 1200}, {720, 960}};
  // The seed picks the screen and the frames as well: seed 1 plays on 540x1200 with 30 passed to
  // UseUnevenFrames, seed 2 on 720x960 with 60.
  Player player({.size = sizes[seed % 3], .seed = seed});
  player.UseUnevenFrames(seed % 2 ? 30 : 60, true);
  Monkey monkey(player, seed);
  const char* const doors[] = {"Phase 1", "Pawkeys", "Veerway", "Whiskspin", "Yumble", "Phase 2"};
  const double end = Setting("MONKEY_MINUTES", 6) * 60;
  // Each door is opened at least once, even if the time is up before that; otherwise the scenes
  // expected at the end could be missing.
  for (std::size_t round = 0; round < std::size(doors) || Time::RealNow() < end; ++round) {
    // Kept before the search, which may itself change the scene, so that the message names the one
    // where it began.
    const int scene = Scenes::ActiveIndex();
    ASSERT_TRUE(FindWayHome(player)) << "stuck in scene " << scene << " at " << Time::RealNow() << " s";
    player.Step(1);
    player.Tap(doors[round % std::size(doors)]);
    // From 20 to 89 seconds. With seed 1 the first rounds last 21, 58 and 25 s; as 37 and 70 share
    // no factor, 70 rounds pass before the lengths repeat.
    monkey.Play(20 + (round * 37 + seed) % 70);
    // Looked at in each round, so that a failure stops the run close to the act that caused it.
    ASSERT_THAT(Log::Errors(), testing::IsEmpty());
  }
  EXPECT_TRUE(FindWayHome(player));
  // A superset, since the menu and other scenes are met on the way too.
  EXPECT_THAT(monkey.scenes,
              testing::IsSupersetOf({SceneID::MainGame, SceneID::WhiskspinScene, SceneID::PawkeysMainGame,
                                     SceneID::YumbleMainGame, SceneID::VeerwayMainGame}));
}

}  // namespace
}  // namespace support
