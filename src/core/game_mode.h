/*
 * Lists the modes of play, which select a song catalogue and a scene.
 */
#pragma once

namespace Harlune {

enum class GameMode { Purrloopmix, Whiskspin, Pawkeys, Yumble, Veerway };

}  // namespace Harlune
