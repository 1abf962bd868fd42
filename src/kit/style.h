#pragma once

#include "core/prelude.h"
#include "engine/ui/text.h"

// The look that all screens share.
namespace Harlune::kit {

inline constexpr Color kInk = Color::Hex(0x2B1B45);
inline constexpr Color kNight = Color::Hex(0x3D2A73);
inline constexpr Color kGrape = Color::Hex(0x7B5CE0);
inline constexpr Color kCream = Color::Hex(0xFFF6E6);
inline constexpr Color kPink = Color::Hex(0xFF6FA5);
inline constexpr Color kSun = Color::Hex(0xFFC93C);
inline constexpr Color kMint = Color::Hex(0x45D9B0);
inline constexpr Color kSky = Color::Hex(0x56C2FF);
inline constexpr Color kCoral = Color::Hex(0xFF8552);
// Shades of grape: rows on a panel, and things that are switched off.
inline constexpr Color kLilac = Color::Hex(0xF1E4FF);
inline constexpr Color kMuted = Color::Hex(0x9C8FC2);
inline constexpr Color kDim = kInk.WithAlpha(0.72f);

inline constexpr float kOutline = 9;  // design pixels

// On cream and lilac.
inline constexpr TextStyle kHeading{.size = 76, .color = kInk};
inline constexpr TextStyle kBody{.size = 48, .color = kInk, .wrap = true};
inline constexpr TextStyle kRowTitle{.size = 54, .color = kInk, .align = Align::Left};
// Outlined, for anything else.
inline constexpr TextStyle kTitle{.size = 116, .color = kSun, .outline = kInk};
inline constexpr TextStyle kCaption{.size = 64, .color = kCream, .outline = kInk};
inline constexpr TextStyle kSmall{.size = 46, .color = kCream, .outline = kInk};

constexpr TextStyle Sized(TextStyle style, float size) { return style.size = size, style; }
constexpr TextStyle Colored(TextStyle style, Color color) { return style.color = color, style; }

// Sorting orders of the screen canvases.
inline constexpr int kHudOrder = 1000;
inline constexpr int kPopupOrder = 2000;
inline constexpr int kBusyOrder = 3000;
inline constexpr int kVideoOrder = 4000;

}  // namespace Harlune::kit
