#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/storage/terms.h"

// The texts that code puts together at run time, by name.
namespace Harlune::ScriptLocalization {

// The table holds only left-to-right texts without parameters, so of the options only the language has any effect.
inline std::string Get(const std::string& Term, bool /*FixForRTL*/ = true, int /*maxLineLengthForRTL*/ = 0,
                       bool /*ignoreRTLnumbers*/ = true, bool /*applyParameters*/ = false,
                       const engine::Object* /*localParametersRoot*/ = nullptr,
                       const std::string& overrideLanguage = "") {
  return engine::Terms::Get(Term, overrideLanguage);
}

inline std::string LOADING() { return Get("LOADING"); }
inline std::string FAILED() { return Get("FAILED"); }
inline std::string SUCCESS() { return Get("SUCCESS"); }
inline std::string WRITE_YOUR_FEEDBACK() { return Get("WRITE_YOUR_FEEDBACK"); }
inline std::string THANKS_FOR_REVIEW() { return Get("THANKS_FOR_REVIEW"); }
inline std::string NO_ADS_AVAILABLE() { return Get("NO_ADS_AVAILABLE"); }
inline std::string ON() { return Get("ON"); }
inline std::string OFF() { return Get("OFF"); }
inline std::string STAR() { return Get("STAR"); }
inline std::string COIN() { return Get("COIN"); }
inline std::string SONG_UNLOCKED() { return Get("SONG_UNLOCKED"); }
inline std::string LOGIN_FAILED() { return Get("LOGIN_FAILED"); }
inline std::string NOTICE_LOGIN_FAILED() { return Get("NOTICE_LOGIN_FAILED"); }

}  // namespace Harlune::ScriptLocalization
