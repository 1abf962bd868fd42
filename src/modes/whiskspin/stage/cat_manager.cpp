/*
 * Puts the instruments' cats into the stage's slots and passes touches, ratings and pauses on to
 * them. Init creates one hidden cat for each instrument that has a dance; AddCatWaiting later
 * moves a cat into a slot and makes it active. Calls for an instrument without an active cat do
 * nothing.
 */
#include "modes/whiskspin/stage/cat_manager.h"

#include "core/game_data_file_path.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "modes/purrloop/stage/performers.h"
#include "modes/purrloop/stage/stage_fit.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/stage/text_rating_item.h"

namespace Harlune::Whiskspin {

CatManager::CatManager(View view)
    : m_slots(std::move(view.slots)),
      m_catParent(view.catParent),
      m_ratingPrefab(std::move(view.ratingPrefab)),
      m_shadowPrefab(std::move(view.shadowPrefab)),
      m_offsetShadowPosY(view.offsetShadowPosY) {}

void CatManager::Init(const MusicDJDataModel& musicDJ, const std::vector<InstrumentController*>& instruments) {
  LoadCats(musicDJ, instruments);
  m_dictActiveCats.clear();
  // LoadCats has to run first: it drops the surplus slots, and the pool is sized by those that
  // remain.
  ObjectPool::Register(m_ratingPrefab, SlotCount());
}

void CatManager::LoadCats(const MusicDJDataModel& musicDJ, const std::vector<InstrumentController*>& instruments) {
  ArrangeSlots();
  for (const InstrumentController* instrument : instruments) {
    const std::string& name = instrument->Data().name;
    const Template dance = Templates::Find(musicDJ.ResourcePath(GameDataFilePath::WHISKSPIN_ANIM_PATH) + name);
    // An instrument without a dance gets no entry in m_dictCats, so AddCatWaiting will ignore it.
    if (!dance) continue;
    Object& cat = m_catParent.Instantiate(dance);
    cat.scale = Vec2(1);
    cat.SetActive(false);
    m_dictCats[name] = cat.Get<CatAnimation>();
  }
  // With 7 slots and 5 instruments, the last two in depth order are hidden and dropped.
  for (; m_slots.size() > instruments.size(); m_slots.pop_back()) m_slots.back()->SetActive(false);
}

void CatManager::ArrangeSlots() {
  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  Purrloop::SortIntoDepth(m_slots);
  float scale = config.minSlotScale;
  const Object* previous = nullptr;
  for (Object* slot : m_slots) {
    // Slots at the same height share a scale, and each change of height multiplies it once: from
    // 0.5 at a rate of 1.2, heights 0, 0, 1 give 0.5, 0.5, 0.6. The comparison is exact, so slots
    // of one row need identical y values.
    if (previous && previous->position.y != slot->position.y) scale *= config.slotDepthRate;
    previous = slot;
    slot->scale = Vec2(scale);
    slot->Instantiate(m_shadowPrefab).position = {0, m_offsetShadowPosY, 0};
  }
}

void CatManager::AddCatWaiting(int indexSlot, const InstrumentController& instrument, float startWaitingTime,
                               float timeOffset) {
  const auto found = m_dictCats.find(instrument.Data().name);
  if (found == m_dictCats.end()) return;
  const auto& [name, cat] = *found;
  Object& slot = *m_slots.at(static_cast<std::size_t>(indexSlot));
  // The slot's name is the key of the cat standing in it, so this has to happen before the
  // renaming below. Adding the same cat again works too, as Prepare switches it back on.
  if (const auto replaced = m_dictActiveCats.extract(slot.name)) replaced.mapped()->SetActive(false);
  Purrloop::StandOn(slot, cat->GetObject());
  slot.name = name;
  cat->Prepare(instrument, startWaitingTime, timeOffset);
  m_dictActiveCats[name] = cat;
}

CatAnimation* CatManager::ActiveCat(const std::string& instrumentName) const {
  const auto found = m_dictActiveCats.find(instrumentName);
  return found == m_dictActiveCats.end() ? nullptr : found->second;
}

void CatManager::HighlighCat(const std::string& instrumentName) {
  if (CatAnimation* cat = ActiveCat(instrumentName)) cat->HighLight();
}

void CatManager::ShowTouchRating(const std::string& instrumentName, TextRating rating) {
  const CatAnimation* cat = ActiveCat(instrumentName);
  // None is -1 and has no sprite, so it must not reach TextRatingItem::SetUp.
  if (!cat || rating == TextRating::None) return;
  Object& object = cat->GetObject();
  ObjectPool::Spawn(m_ratingPrefab.name, object.WorldPosition(), &object)->Get<TextRatingItem>()->SetUp(rating);
}

void CatManager::RefreshCatsAnim(bool isForceRefreshAnim) {
  for (const auto& [name, cat] : m_dictActiveCats) cat->PlayMusic(isForceRefreshAnim);
}

void CatManager::PauseAnims(bool isPaused) {
  for (const auto& [name, cat] : m_dictActiveCats) cat->PauseAnim(isPaused);
}

}  // namespace Harlune::Whiskspin
