/*
 * Shows a long list with few objects, by hiding rows that leave the view and filling them again
 * for others. Reload turns the row heights into running sums, and each update compares these with
 * the scroll offset to find the rows to show.
 */
#include "engine/ui/recycling_list.h"

namespace engine {

void RecyclingList::SetSource(const Owner& owner, Source source) {
  m_owner = owner;
  m_source = std::move(source);
}

void RecyclingList::Reload(float position) {
  for (const auto& [index, row] : std::exchange(m_shown, {})) row->SetActive(false);
  // Heights of 50, 30 and 40 give 0, 50, 80, 120: row i reaches from entry i to entry i + 1.
  m_tops = {0};
  for (int i = 0; m_owner && i < m_source.count(); ++i) m_tops.push_back(m_tops.back() + m_source.rowHeight(i));
  SetContentLength(m_tops.back());
  // Comes after the new length, to which SetOffset clamps.
  SetOffset(position * (m_tops.back() - ViewLength()));
  ShowVisibleRows();
}

Object& RecyclingList::TakeRow(const Template& recipe) {
  for (Object* row : Content().Children()) {
    if (row->IsActiveSelf() || m_templateOf[row] != recipe.name) continue;
    row->SetActive(true);
    return *row;
  }
  Object& row = Content().Instantiate(recipe);
  m_templateOf[&row] = recipe.name;
  return row;
}

void RecyclingList::OnUpdate() {
  ScrollView::OnUpdate();
  ShowVisibleRows();
}

void RecyclingList::ShowVisibleRows() {
  const auto isVisible = [this](int i) { return m_tops[i + 1] > Offset() && m_tops[i] < Offset() + ViewLength(); };
  // Rows out of view are let go first, so that TakeRow can reuse them in the loop below.
  std::erase_if(m_shown, [&](const auto& shown) {
    shown.second->SetActive(isVisible(shown.first));
    return !isVisible(shown.first);
  });
  for (int i = 0; m_owner && i + 1 < static_cast<int>(m_tops.size()); ++i) {
    if (!isVisible(i) || m_shown.contains(i)) continue;
    Object* row = m_source.row(i);
    // Not recorded, so the source is asked again on the next update.
    if (!row) continue;
    m_shown[i] = row;
    row->anchorMin = {0, 1};
    row->anchorMax = {1, 1};
    row->size = {0, m_tops[i + 1] - m_tops[i]};
    row->position = {0, -(m_tops[i] + m_tops[i + 1]) / 2, 0};
  }
}

}  // namespace engine
