/*
 * Asks for avatars from a loopback server and checks whether memory, the data folder or the
 * network answers. The fixture points the avatar address at that server and notes the id of each
 * answer, so a test asks, lets the downloads finish, then compares the answers with the requests
 * that the server saw. The last test loads a saved picture as a sprite and puts it in a store.
 */
#include "core/textures/texture_loader_manager.h"
#include "core/textures/texture_store_controller.h"
#include "engine/storage/resources.h"
#include "support/core_fixture.h"
#include "support/loopback_server.h"

namespace support {
namespace {

Bitmap Picture() {
  Bitmap picture({3, 2});
  // Ten is added before each store, so the 24 bytes run from 20 to 250 without wrapping and no two
  // are alike: a swapped channel or row would show.
  for (std::uint8_t next = 10; std::uint8_t & byte : picture.rgba) byte = next += 10;
  return picture;
}

struct Avatars : CoreFixture {
  void SetUp() override {
    Restart();
    HLGameConfig::Instance().URLAvatar = server.Address();
  }
  void Ask(const std::string& userID) {
    TextureLoaderManager::Instance().DownloadAvatar(userID, [this](const TextureRef& texture, const std::string& id) {
      EXPECT_EQ(texture->rgba, Picture().rgba);
      answers.push_back(id);
    });
  }

  LoopbackServer server;
  std::vector<std::string> answers;
};

TEST_F(Avatars, OneRequestServesTheFirstCallerThenMemoryThenTheFile) {
  const std::string url = server.Address() + "/tom/picture?type=large";
  const auto isInMemory = [&] {
    bool found = false;
    TextureLoaderManager::Instance().CheckAvatarAgain(
        url, [&](const TextureRef& texture, const std::string& key) { found = texture && key == url; });
    return found;
  };
  server.Serve("/tom/picture", {Picture().EncodePng()});
  Ask("tom");
  // Asked while the first download is still under way, this call gets neither an answer nor a
  // request of its own.
  Ask("tom");
  FinishDownloads();
  EXPECT_THAT(answers, ElementsAre("tom"));
  EXPECT_TRUE(isInMemory());

  // The change of scene empties the memory, so the next answer has to come from the file.
  Scenes::Load(2);
  app->WaitForScene(2);
  EXPECT_FALSE(isInMemory());
  Ask("tom");
  EXPECT_THAT(answers, ElementsAre("tom", "tom"));
  EXPECT_THAT(server.Requests(), ElementsAre("/tom/picture?type=large"));
}

TEST_F(Avatars, WhatIsNoPictureGivesNoAnswerAndIsNotKept) {
  for (const Reply& reply :
       {Reply{""}, {"<html>"}, {Picture().EncodePng().substr(0, 30)}, {Picture().EncodePng(), 500}}) {
    server.Serve("/tom/picture", reply);
    Ask("tom");
    FinishDownloads();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(DataFolder::Exists("Avatar/tom.png"));
  }
  // A file that does not decode must not count as a kept avatar, or the id would never be
  // downloaded again.
  ASSERT_FALSE(DataFolder::Write("Avatar/tom.png", "damaged"));
  server.Serve("/tom/picture", {Picture().EncodePng()});
  Ask("tom");
  FinishDownloads();
  EXPECT_THAT(answers, ElementsAre("tom"));
}

TEST_F(Avatars, AnIdCannotChangeTheFolderOrTheRequest) {
  ASSERT_FALSE(DataFolder::Write("private.png", Picture().EncodePng()));
  // Only the last id makes a request, with its ?, = and # escaped so that they stay inside the
  // path.
  for (const char* id : {"../private", "a/b", "a\\b", "..", ".", "", "me?x=#"}) Ask(id);
  FinishDownloads();
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(server.Requests(), ElementsAre("/me%3Fx%3D%23/picture?type=large"));
}

TEST_F(Avatars, ABotsPictureComesWithTheApp) {
  Resources::Override("Avatar/test_bot_1.png", Picture().EncodePng());
  Ask("test_bot_1");
  Ask("test_bot_2");
  app->Step(0.1);
  EXPECT_THAT(answers, ElementsAre("test_bot_1"));
  EXPECT_THAT(server.Requests(), IsEmpty());
}

using Textures = CoreFixture;

TEST_F(Textures, AFileBecomesASpriteThatAStoreHandsOut) {
  ASSERT_TRUE(TextureUtility::SaveTexture(Picture(), folder / "picture.png"));
  const SpriteRef sprite = TextureUtility::LoadNewSprite(folder / "picture.png", 2);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->WorldSize(), Vec2(1.5f, 1));
  EXPECT_EQ(sprite->PixelRect().min, Vec2(0));
  EXPECT_EQ(TextureUtility::LoadNewSprite(folder / "missing.png"), nullptr);

  const SpriteRef fallback = TextureUtility::LoadNewSprite(folder / "picture.png");
  const TextureStoreController store(fallback, {sprite});
  // The store has one sprite, so -1 and 1 fall outside and give the fallback.
  EXPECT_THAT((std::vector{store.LoadSprite(-1), store.LoadSprite(0), store.LoadSprite(1)}),
              ElementsAre(fallback, sprite, fallback));
}

}  // namespace
}  // namespace support
