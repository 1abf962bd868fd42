/*
 * Checks where the cats and instrument pads stand, and when a cat appears, lights up and dances. A
 * test launches the game, mostly with a timeline of its own, lets the bot do the mixing and then
 * reads the scene objects. The expected moments are times of Clock(), so a test runs up to a
 * moment before it reads the cats.
 */
#include "dj_fixture.h"
#include "modes/whiskspin/dj_game_config.h"

namespace support {
namespace {

using DJStage = DJTest;

TEST_F(DJStage, KeepsTheLowestSlotsAndLaysThePadsOutInThePhasesOrder) {
  Launch(WithTimeline(R"([{"instruments": [{"name": "Trumpet"}, {"name": "Singer"}, {"name": "Keytar"},
                                           {"name": "Guitar"}, {"name": "Bass"}, {"name": "Drums"}]}])"));
  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  std::vector<float> scales;
  for (const CatAnimation* cat : FindAll<CatAnimation>()) scales.push_back(cat->GetObject().Parent()->scale.x);
  // Six instruments fill four front slots and two back ones, whose scale is the front's times the
  // depth rate.
  const float front = config.minSlotScale, back = front * config.slotDepthRate;
  EXPECT_THAT(scales, testing::UnorderedElementsAre(front, front, front, front, back, back));
  EXPECT_FALSE(Shows("Slot"));

  const auto cell = [&](const std::string& name) {
    return Vec2(TestApp::Get("Instruments/" + name).position) / config.instrumentSlotSize;
  };
  // Cells are counted in slot sizes. The timeline lists Trumpet first and Drums last, and the
  // places expected here do not follow that list.
  EXPECT_EQ(cell("Drums"), Vec2(-2, 0.5f));
  EXPECT_EQ(cell("Singer"), Vec2(2, 0.5f));
  EXPECT_EQ(cell("Trumpet"), Vec2(-2, -0.5f));
}

TEST_F(DJStage, ALaterEntryTakesOverASlot) {
  Launch();
  bot->Choose("Neon Alley");
  bot->Start();
  bot->Mix(7);
  EXPECT_FALSE(Shows("Cats/Trumpet"));
  app->WaitFor("Cats/Trumpet/Trumpet");
  EXPECT_NEAR(Clock(), 29, 0.05);
  EXPECT_EQ(FindAll<CatAnimation>().size(), 7u);
}

TEST_F(DJStage, ACatLightsUpAtItsTouchAndDancesFromItsMoment) {
  // Out of order on purpose.
  Launch(WithTimeline(R"([{"instruments": [{"name": "Drums"}]},
                          {"timeline": 7, "instruments": [{"name": "Guitar", "timeOffset": -1}]},
                          {"timeline": 2, "instruments": [{"name": "Bass", "timeOffset": 2}]}])",
                      0));
  // Stops at the first frame at or past the time, so a reading can come slightly late; the
  // tolerance of 0.05 allows for it.
  const auto runTo = [&](float time) { app->StepUntil([=] { return Clock() >= time; }); };
  bot->Start();
  bot->Mix(1);
  EXPECT_EQ(CatOf("Bass").color, (Color{0.5f, 0.5f, 0.5f, 1}));
  bot->Mix(1);
  EXPECT_EQ(CatOf("Bass").color, kWhite);
  EXPECT_EQ(CatOf("Bass").Animation(), "idle");
  runTo(4.5f);
  // Counted from the group's timeline without the offset: 4.5 - 2 = 2.5 for Bass, and further down
  // 7.5 - 7 = 0.5 for Guitar.
  EXPECT_NEAR(CatOf("Bass").TrackTime(), 2.5, 0.05);
  bot->Mix(1);
  runTo(6.9f);
  EXPECT_EQ(CatOf("Guitar").Animation(), "idle");
  runTo(7.5f);
  EXPECT_NEAR(CatOf("Guitar").TrackTime(), 0.5, 0.05);
  runTo(9);
  // The groups lie at 0, 2 and 7, yet the three cats agree on 1 at time 9, as after a common
  // restart at 8.
  for (const char* name : {"Drums", "Bass", "Guitar"}) EXPECT_NEAR(CatOf(name).TrackTime(), 1, 0.05) << name;
}

TEST_F(DJStage, AnInstrumentWithoutADanceStillPlays) {
  Launch([] {
    ShortMix()();
    Templates::Remove("Whiskspin/Anims/Phase 1/Drums");
  });
  bot->Start();
  bot->PlayToResult();
  EXPECT_THAT(FindAll<CatAnimation>(true), IsEmpty());
  EXPECT_EQ(DJBot::WonStars("Panel/Stars"), 3);
}

}  // namespace
}  // namespace support
