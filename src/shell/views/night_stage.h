#pragma once

#include "kit/layout.h"
#include "shell/loading_bar.h"

// What the splash, loading and home scenes share.
namespace Harlune {

// A screen canvas filled with the town at night, under twinkling stars.
Object& NightCanvas(Object& root, std::string name);
// A giant record for cats to stand on, with notes rising from it.
Object& RecordStage(Object& parent, Vec2 offset);
// A cat of one of the two bands, playing its instrument.
kit::CatLook Musician(int phase, const std::string& instrument, float scale);
LoadingBar BuildLoadingBar(Object& parent, Vec2 offset);

}  // namespace Harlune
