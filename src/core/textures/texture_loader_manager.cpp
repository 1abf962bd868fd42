/*
 * Finds a player's avatar in memory, then in the data folder, then at the avatar service, and
 * hands it to a callback. Bots have a path of their own, which reads the app's resources.
 * Delivered textures are remembered by address, or by file name for bots, until the next scene
 * load. A download that finds no picture ends without a call of the callback.
 */
#include "core/textures/texture_loader_manager.h"

#include "core/hl_game_config.h"
#include "core/util/strings.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"

namespace Harlune {
namespace {

using TextureUtility::DecodeTexture;

std::string AvatarFile(const std::string& userID) { return "Avatar/" + userID + ".png"; }

// The id becomes one part of a file's path and of an address.
bool IsOnePathPart(const std::string& userID) {
  // Refuses "a/b", which would be two parts, and ".", which names the folder itself.
  return Files::StaysInside(userID) && userID != "." && userID.find('/') == std::string::npos;
}

}  // namespace

void TextureLoaderManager::Initialize() {
  // DownloadAvatar calls this each time, so the flag keeps the handler from being connected twice.
  if (!std::exchange(m_isInit, true)) Scenes::Loaded().Connect(*this, &TextureLoaderManager::OnSceneLoaded);
}

void TextureLoaderManager::OnSceneLoaded(int /*scene*/) {
  m_dictTextureReset.clear();
  // Lets an address be asked for again in the new scene, even if its earlier request has not
  // ended.
  m_requestRunning.clear();
}

void TextureLoaderManager::DownloadAvatar(const std::string& userID, Callback actionSuccess) {
  Initialize();
  if (!IsOnePathPart(userID)) return;
  if (userID.find("test_bot_") != std::string::npos) {
    Spawn(*this, LoadAvatarBot(userID, std::move(actionSuccess)));
    return;
  }
  const std::string& service = HLGameConfig::Instance().URLAvatar;
  const std::string url = service + "/" + EscapeUrlPath(userID) + "/picture?type=large";
  TextureRef known = Cached(url);
  // An unreadable file is decoded as empty bytes; a null result leads on to the download.
  if (!known) known = DecodeTexture(DataFolder::Read(AvatarFile(userID)).value_or(""));
  if (known) return Deliver(url, known, userID, actionSuccess);
  // The insert fails while the same address is being fetched. Such a call ends here, and its
  // callback is not kept.
  if (service.empty() || !m_requestRunning.insert(url).second) return;

  const auto done = [=, this](const HttpResponse& answer) {
    // Comes before the result is looked at, so that a failed fetch can be tried again.
    m_requestRunning.erase(url);
    const TextureRef texture = answer.IsSuccess() ? DecodeTexture(answer.body) : nullptr;
    if (!texture) return;
    Deliver(url, texture, userID, actionSuccess);
    const std::string file = AvatarFile(userID);
    // The job holds its own reference to the texture, which a scene load may meanwhile drop from
    // the dictionary.
    DataFolder::RunInBackground(
        file, [texture, path = *DataFolder::PathOf(file)] { TextureUtility::SaveTexture(*texture, path); });
  };
  Http::Get(*this, {url, done});
}

// Takes its arguments by value because the routine goes on after the caller has returned, when
// references could dangle.
Routine TextureLoaderManager::LoadAvatarBot(std::string userID, Callback actionSuccess) {
  const std::string file = AvatarFile(userID);
  TextureRef texture = Cached(file);
  if (!texture) {
    co_await NextFrame();
    texture = DecodeTexture(Resources::Bytes(file).value_or(""));
  }
  if (texture) Deliver(file, texture, userID, actionSuccess);
}

void TextureLoaderManager::CheckAvatarAgain(const std::string& url, const Callback& success) const {
  const TextureRef texture = Cached(url);
  // Looks only in memory and starts no download. Unlike DownloadAvatar it also calls back on a
  // miss, with null and an empty address.
  if (success) success(texture, texture ? url : "");
}

TextureRef TextureLoaderManager::Cached(const std::string& url) const {
  const auto entry = m_dictTextureReset.find(url);
  return entry == m_dictTextureReset.end() ? nullptr : entry->second;
}

void TextureLoaderManager::Deliver(const std::string& url, const TextureRef& texture, const std::string& userID,
                                   const Callback& callback) {
  // emplace leaves an existing entry in place, so the first texture stored for an address stays,
  // while the callback gets the one passed in.
  m_dictTextureReset.emplace(url, texture);
  if (callback) callback(texture, userID);
}

}  // namespace Harlune
