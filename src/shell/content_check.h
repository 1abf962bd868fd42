#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/object.h"

namespace Harlune {

// What keeps a mode's built-in content from being played. A mode names all that it relies on in one check, which
// runs before anything of its scene is built.
class ContentCheck {
 public:
  explicit ContentCheck(Object& sceneRoot);
  ContentCheck(const ContentCheck&) = delete;
  ~ContentCheck();

  // Notes the problem unless the content holds, and answers whether it does.
  bool Require(bool holds, const std::string& problem);
  // The template, built where nothing of it starts, to be looked into; none when there is no such template.
  Object* Inspect(const std::string& templatePath);

  bool IsWhole() const { return m_problems.empty(); }
  const std::vector<std::string>& Problems() const { return m_problems; }

 private:
  Object& m_scratch;  // inactive
  std::vector<std::string> m_problems;
};

using ContentRules = std::function<void(ContentCheck&)>;

// The build of a mode's scene behind the check of its content. When that finds a problem, each is logged and the
// scene holds nothing but the notice that this `what` ("phase", "song") can't be played, which leads home.
std::function<void(Object&)> CheckedBuild(std::string what, ContentRules rules, std::function<void(Object&)> build);

}  // namespace Harlune
