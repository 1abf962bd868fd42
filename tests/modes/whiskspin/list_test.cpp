/*
 * Works through the list of mixes, from the start screen and over a result: previews, rows, locks
 * and the videos that open them. Sounding names the clip of each player that is playing, so IsOnly
 * proves both that the right mix is heard and that no other is. What was won or unlocked is read
 * back from the rows, the profile or a second launch on the same data folder.
 */
#include "core/profile/profile_manager.h"
#include "dj_fixture.h"
#include "services/ads/local_mediation.h"
#include "shell/scene_id.h"
#include "support/videos.h"

namespace support {
namespace {

// Put before a row's name where the result behind the list may show a row of the same name.
const std::string kList = "UI_PopUp_ListMusicWhiskspin/";

class DJList : public DJTest {
 protected:
  void OpenList() {
    app->Tap("Mixes");
    // Gives the list time to open before its rows are used.
    app->Step(0.4);
  }
  static std::vector<std::string> Sounding() {
    std::vector<std::string> clips;
    for (const MixPlayer* player : FindAll<MixPlayer>()) {
      if (player->IsPlaying()) clips.push_back(player->GetClip()->name);
    }
    return clips;
  }
  static auto IsOnly(const std::string& clip) { return ElementsAre(testing::EndsWith(clip)); }
};

TEST_F(DJList, APreviewButtonDoesWhatItShows) {
  Launch();
  OpenList();
  // Goes from one mix to another and back without stopping in between, so each tap must also end
  // the preview before it.
  for (const auto& [mix, clip] :
       {std::pair("Neon Alley", "Mix 2"), {"Catnap Dreams", "Mix 3"}, {"Neon Alley", "Mix 2"}}) {
    EXPECT_TRUE(Shows(std::string(mix) + "/Pausing"));
    app->Tap(std::string(mix) + "/Listen");
    EXPECT_TRUE(Shows(std::string(mix) + "/Playing"));
    EXPECT_THAT(Sounding(), IsOnly(clip));
  }
  // A second tap on the mix that is playing stops it.
  app->Tap("Neon Alley/Listen");
  EXPECT_TRUE(Sounding().empty() && !Shows("Playing"));

  app->Tap("Neon Alley/Listen");
  // Closing the list ends its preview, and the reopened list must not show it as playing.
  app->Tap("Close");
  OpenList();
  EXPECT_TRUE(Sounding().empty() && !Shows("Playing"));
  EXPECT_EQ(TestApp::Get(kList + "Content").ChildCount(), 6);
}

TEST_F(DJList, OneThingSoundsAtATimeOverTheResult) {
  Launch(ShortMix());
  bot->Start();
  bot->PlayToResult();
  EXPECT_THAT(Sounding(), IsOnly("Mix 1")) << "the mix plays on";
  // A preview started on the result takes the place of the mix that was still playing.
  app->Tap("Neon Alley/Listen");
  EXPECT_THAT(Sounding(), IsOnly("Mix 2"));
  OpenList();
  app->Tap(kList + "Skyline Fever/Listen");
  EXPECT_THAT(Sounding(), IsOnly("Mix 3"));
  app->Tap("Close");
  // Closing ends the preview and does not bring the mix back.
  EXPECT_TRUE(Sounding().empty() && !Shows("Playing"));
}

TEST_F(DJList, RowsShowTheirPhasesPlatesInTurnAndTheLatestProgress) {
  Launch([] {
    // The first call makes the action and the second runs it.
    ShortMix()();
    Resources::Override("ListMusicDJ.json", R"([
        {"ID": 1, "MusicName": "A", "Phase": 1, "Index": 1, "Price": {"Type": 4}}, {"ID": 2, "MusicName": "B", "Phase": 2},
        {"ID": 3, "MusicName": "C", "Phase": 1}, {"ID": 4, "MusicName": "D", "Phase": 1},
        {"ID": 5, "MusicName": "E", "Phase": 1}, {"ID": 6, "MusicName": "F", "Phase": 3}])");
  });
  OpenList();
  std::vector<std::string> plates;
  for (const Object* row : TestApp::Get(kList + "Content").Children()) {
    const std::string& sprite = row->Child(0).Get<Image>()->sprite->name;
    plates.push_back(sprite.substr(sprite.rfind('/') + 1));
  }
  // Plates are numbered per set and start again after three: the fourth mix of phase 1 gets
  // rooftop_1. Phase 3 shares the garden with phase 2 and goes on counting, so F gets garden_2.
  EXPECT_THAT(plates, ElementsAre("rooftop_1", "garden_1", "rooftop_2", "rooftop_3", "rooftop_1", "garden_2"));
  EXPECT_EQ(DJBot::WonStars("A"), 0);
  app->Tap("B/Listen");
  EXPECT_FALSE(Shows("Playing")) << "it has no clip";
  app->Tap("Close");

  bot->Start();
  bot->PlayToResult();
  // Winning A has opened B, the next mix, while C stays locked.
  EXPECT_TRUE(Shows("B/Play"));
  OpenList();
  // The same row showed no stars when the list was first open, so it must be brought up to date on
  // reopening.
  EXPECT_EQ(DJBot::WonStars(kList + "A"), 3);
  EXPECT_TRUE(Shows(kList + "B/Play") && Shows(kList + "C/Unlock"));
}

TEST_F(DJList, AVideoUnlocksAMixForGood) {
  // Both launches use this folder, so the second one sees what the first has saved.
  const TempFolder data;
  Launch(nullptr, {.dataFolder = data.path});
  OpenList();
  app->Tap("Firefly Dance/Unlock");
  RefuseVideo(*app);
  // The refused video must leave the mix locked and the button working.
  app->Tap("Firefly Dance/Unlock");
  WatchVideo(*app);
  app->StepUntil([] { return Shows("Start screen") && !Shows("Mix list"); });
  EXPECT_TRUE(TestApp::ShowsText("Firefly Dance"));

  Launch(nullptr, {.dataFolder = data.path});
  // The unlocked mix is also the one that the next launch opens with.
  EXPECT_EQ(CurrentMix(), "Firefly Dance");
  OpenList();
  EXPECT_TRUE(Shows("Firefly Dance/Play") && Shows("Catnap Dreams/Unlock"));
}

TEST_F(DJList, AfterALossALockedNextMixCostsAVideo) {
  Launch();
  // With the second mix already won, the next one offered is Neon Alley, which is not owned yet
  // and shows the video sign.
  ProfileManager::Instance().UpdateMusicDJResult("Moonlit Stroll", 3);
  bot->Start();
  bot->Miss();
  bot->DeclineToContinue();
  EXPECT_TRUE(Shows("Next mix/video"));
  app->Tap("Next mix");
  WatchVideo(*app);
  bot->WaitForStartScreen();
  EXPECT_EQ(CurrentMix(), "Neon Alley");
  EXPECT_TRUE(ProfileManager::Instance().IsOwnedMusicDJ(*GameManager::Instance().CurrentMusicDJ()));
}

TEST_F(DJList, ALockedMixAsksForNoSecondVideoWhileALateRewardIsOnItsWay) {
  Launch();
  services::LocalMediation::Get().script.rewardAfterClose = 0.05f;
  OpenList();
  app->Tap(kList + "Neon Alley/Unlock");
  app->WaitFor(kVideo, 6);
  ASSERT_TRUE(app->StepUntil([] { return !TestApp::Find(kVideo); }, 6));
  // The video has just closed and its reward is 0.05 s away. The tap must not ask for another, and
  // the first reward must still open the mix.
  app->Tap(kList + "Neon Alley/Unlock");
  app->Step(1);
  EXPECT_FALSE(app->Find(kVideo));
  app->WaitFor("Start screen");
  EXPECT_EQ(CurrentMix(), "Neon Alley");
}

TEST_F(DJList, TheOnlyMixOffersNoNextOne) {
  // Both ways to a result are tried, as each could offer a next mix.
  for (const bool wins : {true, false}) {
    Launch([] {
      ShortMix()();
      Resources::Override("ListMusicDJ.json", R"([{"MusicName": "A", "Phase": 1, "Index": 1, "Price": {"Type": 4}}])");
    });
    bot->Start();
    // A win plays to the end; a loss misses a window and then turns the offer down.
    wins ? bot->PlayToResult() : (bot->Miss(), bot->DeclineToContinue());
    EXPECT_TRUE(Shows("Replay") && !Shows("Next mix"));
    // With no further mix in the list, nothing may be entered as unlocked.
    EXPECT_THAT(ProfileManager::Instance().UserData.ListMusicDJOwned, IsEmpty());
    app->Tap("Buttons/Home");
    app->WaitForScene(SceneID::MenuHome);
  }
}

}  // namespace
}  // namespace support
