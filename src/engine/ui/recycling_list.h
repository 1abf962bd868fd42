#pragma once

#include <map>

#include "engine/ui/scroll_view.h"

namespace engine {

// A vertical list that keeps objects only for the rows in view.
class RecyclingList : public ScrollView {
 public:
  struct Source {
    std::function<int()> count;
    std::function<float(int index)> rowHeight;
    // Takes a row with TakeRow and fills it; may give none.
    std::function<Object*(int index)> row;
  };

  void SetSource(const Owner& owner, Source source);
  // Asks for all rows again and scrolls to `position`: 0 is the top, 1 the end.
  void Reload(float position = 0);
  // A spare row of that template, or a new one.
  Object& TakeRow(const Template& recipe);

 private:
  void OnUpdate() override;
  void ShowVisibleRows();

  Handle<const Owner> m_owner;
  Source m_source;
  std::vector<float> m_tops{0};  // of each row, and the end of the last
  std::map<int, Object*> m_shown;
  std::map<Object*, std::string> m_templateOf;
};

}  // namespace engine
