#pragma once

#include "engine/anim/particles.h"
#include "kit/style.h"

// Small movements and particle styles that screens share.
namespace Harlune::kit {

// Grows from nothing to its present scale each time it is shown.
void PopIn(Object& object, float seconds = 0.35f);
// These go on for as long as the object lives.
void Pulse(Object& object, float factor = 1.06f, float seconds = 0.6f);
void Hover(Object& object, float height, float seconds = 1.2f);
void Spin(Object& object, float secondsPerTurn);

ParticleStyle Sparkles();     // a small burst
ParticleStyle Confetti();     // a large burst upwards
ParticleStyle RisingNotes();  // a slow stream, until stopped

}  // namespace Harlune::kit
