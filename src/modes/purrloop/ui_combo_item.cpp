/*
 * Keeps one combo's tiles, its progress ring and its run of complete wraps. SetUp has to come
 * first, as the other methods read the ComboInfo it points to, which must outlive the item.
 */
#include "modes/purrloop/ui_combo_item.h"

#include "audio/sound_manager.h"
#include "core/events/event_dispatcher.h"

namespace Harlune::Purrloop {

void UI_ComboItem::SetUp(const ComboInfo& comboInfo) {
  m_comboInfo = &comboInfo;
  m_listInstrument.clear();
  m_icon.sprite = comboInfo.iconOff;
  m_progress.fillAmount = 0;
  m_isCompleted = false;
}

void UI_ComboItem::AddInstrument(InstrumentController& instrument) {
  if (std::ranges::count(m_comboInfo->instruments, instrument.Data().name) == 0) return;
  m_listInstrument.push_back(&instrument);
  ShowProgress(Ease::OutBack).OnComplete(*this, [this] { PlayFx(); });
  // IsWhole compares only the sizes, so a tile must be added just once.
  if (!IsWhole()) return;
  m_isCompleted = true;
  m_icon.sprite = m_comboInfo->iconOn;
}

void UI_ComboItem::RemoveInstrument(InstrumentController& instrument) {
  if (std::erase(m_listInstrument, &instrument) == 0) return;
  // A tile swapped between two wraps would leave the combo whole at both, so the run has to be
  // ended here.
  m_countCompleted = 0;
  ShowProgress(Ease::InBack);
}

Tween UI_ComboItem::ShowProgress(Ease ease) {
  const float ratio = static_cast<float>(m_listInstrument.size()) / static_cast<float>(m_comboInfo->instruments.size());
  return tween::Fill(m_progress, ratio, 0.3f).SetEase(ease);
}

// Changes the count, so a second call within one wrap would count that wrap twice.
int UI_ComboItem::CountCompleted() { return m_countCompleted = IsWhole() ? m_countCompleted + 1 : 0; }

void UI_ComboItem::PlayFeedback() {
  if (m_countCompleted > 0) m_player.Play();
}

void UI_ComboItem::OnButtonPreview() {
  m_player.Play();
  SoundManager::Instance().PlayButtonSound();
  PostEvent(*this, PL_EventID::OnPreviewCombo, m_listInstrument);
}

}  // namespace Harlune::Purrloop
