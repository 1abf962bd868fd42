/*
 * Names the touch ratings; 0 to 2 double as sprite indices.
 */
#pragma once

namespace Harlune::Whiskspin {

enum class TextRating { None = -1, Perfect, Great, Miss };

}  // namespace Harlune::Whiskspin
