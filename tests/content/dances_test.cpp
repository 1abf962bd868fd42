/*
 * Reads the dance rigs out of the game's resources and checks their timing, poses and icons. One
 * test derives rig and icon paths from the listed file names of two phases; the other compares a
 * dance's start with its wrap point.
 */
#include <gtest/gtest.h>

#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/storage/resources.h"
#include "support/player.h"

namespace {

using namespace engine;

TEST(Dances, EachLastsItsPhasesLoopAndATenthAndHasItsPosesAndIcons) {
  const support::TestApp app;
  for (const auto& [phase, loop] : {std::pair("1", 8.0f), std::pair("2", 10.0f)}) {
    const std::string folder = std::string("Purrloop/Anims/Phase ") + phase + "/";
    const std::vector<std::string> files = Resources::List(folder);
    EXPECT_EQ(files.size(), 10u);
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      // Cuts at the first dot, so a dot in a folder name would end the path too early.
      const std::string path = file.substr(0, file.find('.'));
      const RigRef rig = Resources::GetRig(path);
      ASSERT_TRUE(rig);
      for (const char* name : {"idle", "dance", "3_vey_idle", "4_vey_battle"}) {
        ASSERT_TRUE(rig->animations.contains(name)) << name;
      }
      EXPECT_NEAR(rig->animations.at("dance").duration, loop + 0.1f, 1e-4);
      for (const char* state : {"_active", "_inactive", "_locked"}) {
        // What follows the folder names the icon: "Purrloop/Anims/Phase 1/x" gives "x_active".
        EXPECT_TRUE(Resources::GetSprite("Purrloop/Textures/Icons/" + path.substr(folder.size()) + state));
      }
    }
  }
  EXPECT_EQ(Log::Errors(), std::vector<std::string>());
}

// A dance is restarted at every wrap of the loop, which must not show.
TEST(Dances, EndTheLoopInThePoseTheyBeganWith) {
  const support::TestApp app;
  for (const std::string& file : Resources::List("Purrloop/Anims/")) {
    const RigRef rig = Resources::GetRig(file.substr(0, file.find('.')));
    ASSERT_TRUE(rig) << file;
    const Rig::Animation& dance = rig->animations.at("dance");
    for (const Rig::Track& track : dance.tracks) {
      if (track.channel == Rig::Channel::Picture) continue;
      // The dance runs 0.1 s past its loop: with a duration of 8.1 the poses compared are those at
      // 0 and 8.0.
      EXPECT_NEAR(track.At(0), track.At(dance.duration - 0.1f), 0.05f) << file;
    }
  }
}

}  // namespace
