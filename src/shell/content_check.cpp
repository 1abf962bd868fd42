/*
 * Runs a mode's content rules on a scene root before the mode's own build. The check hangs an
 * inactive child under the root, instantiates the templates to be inspected there and collects the
 * problems. With no problem the build then runs on the same root; otherwise a component on the
 * popup layer raises the notice.
 */
#include "shell/content_check.h"

#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "shell/popups/broken_content_notice.h"
#include "shell/views/night_stage.h"
#include "shell/views/pop_up_layer.h"

namespace Harlune {
namespace {

// Raises the notice once the scene's popups have started.
class BrokenContentNotice : public Component {
 public:
  explicit BrokenContentNotice(std::string what) : m_what(std::move(what)) {}

 private:
  void OnStart() override { ShowBrokenContentNotice(m_what); }

  std::string m_what;
};

Object& InactiveChild(Object& parent) {
  Object& child = parent.AddChild("Content check");
  child.SetActive(false);
  return child;
}

}  // namespace

ContentCheck::ContentCheck(Object& sceneRoot) : m_scratch(InactiveChild(sceneRoot)) {}

ContentCheck::~ContentCheck() { m_scratch.Destroy(); }

bool ContentCheck::Require(bool holds, const std::string& problem) {
  if (!holds) m_problems.push_back(problem);
  return holds;
}

// The object hangs under m_scratch, so the pointer is of use only while the check lives.
Object* ContentCheck::Inspect(const std::string& templatePath) {
  const Template recipe = Templates::Find(templatePath);
  return recipe ? &m_scratch.Instantiate(recipe) : nullptr;
}

std::function<void(Object&)> CheckedBuild(std::string what, ContentRules rules, std::function<void(Object&)> build) {
  return [what = std::move(what), rules = std::move(rules), build = std::move(build)](Object& root) {
    std::vector<std::string> problems;
    {
      // This scope ends the check, and with it the scratch object's use, before the build starts.
      // The problems are copied out because the list belongs to the check.
      ContentCheck check(root);
      rules(check);
      problems = check.Problems();
    }
    if (problems.empty()) return build(root);
    for (const std::string& problem : problems) Log::Error("this " + what + " can't be played: " + problem);
    NightCanvas(root, "Broken content");
    BuildPopUpLayer(root).GetObject().Add<BrokenContentNotice>(what);
  };
}

}  // namespace Harlune
