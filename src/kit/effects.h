#pragma once

#include "engine/anim/animator.h"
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

// Makes a text a word of praise: hidden at first, it pops up, rises by `rise` and goes whenever `state` is played.
Animator& Praise(Text& word, const std::string& state, float rise);
// Hidden at first; when shown, confetti flies over the whole screen around that text.
Object& Cheer(Object& screen, std::string text);

// Particles that play each time the object is shown.
Particles& Emit(Object& object, ParticleStyle style);

ParticleStyle Sparkles();     // a small burst
ParticleStyle Confetti();     // a large burst upwards
ParticleStyle RisingNotes();  // a slow stream, until stopped

}  // namespace Harlune::kit
