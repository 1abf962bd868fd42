#pragma once

#include <map>
#include <set>

#include "core/singleton_component.h"
#include "core/textures/texture_utility.h"

namespace Harlune {

// Loads the players' pictures. It keeps them in memory until the next scene load, and in the data folder for good.
class TextureLoaderManager : public SingletonComponent<TextureLoaderManager> {
 public:
  using Callback = std::function<void(const TextureRef& texture, const std::string& key)>;

  void Initialize();
  // Answers with the picture and the user's id; wrap the callback in Bind. There is no answer on a failure, nor while
  // another caller is waiting for the same picture.
  void DownloadAvatar(const std::string& userID, Callback actionSuccess);
  // A bot's picture comes with the app.
  Routine LoadAvatarBot(std::string userID, Callback actionSuccess);
  // Answers with what memory holds for the address and that address, or with nothing.
  void CheckAvatarAgain(const std::string& url, const Callback& success) const;

 private:
  void OnSceneLoaded(int scene);
  TextureRef Cached(const std::string& url) const;
  void Deliver(const std::string& url, const TextureRef& texture, const std::string& userID, const Callback& callback);

  std::map<std::string, TextureRef> m_dictTextureReset;  // by address
  std::set<std::string> m_requestRunning;
  bool m_isInit = false;
};

}  // namespace Harlune
