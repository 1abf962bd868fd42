#pragma once

// The scenes' build indices.
namespace Harlune::SceneID {

inline constexpr int SplashScreen = 0;
inline constexpr int LoadingScene = 1;
inline constexpr int MenuHome = 2;
inline constexpr int MainGame = 3;
inline constexpr int GameResult = 4;  // has no scene of its own
inline constexpr int WhiskspinScene = 4;
inline constexpr int PawkeysMainGame = 5;
inline constexpr int YumbleMainGame = 6;
inline constexpr int VeerwayMainGame = 7;

}  // namespace Harlune::SceneID
