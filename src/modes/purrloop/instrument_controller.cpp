/*
 * Lets a tile of the board be dragged onto a cat. A touch down starts the drag or offers to unlock
 * the tile, each held touch moves it and looks for a cat beneath, and the release gives it to that
 * cat or sends it home. m_isDragging guards the later steps, and m_colliderRaycasting carries the
 * cat found while moving over to the release. A tile on a cat stays spent until the cat calls
 * Reactive.
 */
#include "modes/purrloop/instrument_controller.h"

#include "ads/ads_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/profile/profile_manager.h"
#include "core/util/configured_tweens.h"
#include "modes/purrloop/cat_controller.h"
#include "modes/purrloop/music_mixer.h"
#include "modes/purrloop/pl_game_config.h"

namespace Harlune::Purrloop {
namespace {

// Every collider on the layers of the mask has to sit on an object with a CatController, because
// the result is used at once.
CatController& CatOf(const Collider& collider) { return *collider.GetObject().Get<CatController>(); }

}  // namespace

InstrumentController::InstrumentController(const View& view)
    : m_charMask(view.charMask),
      m_radius(view.radius),
      m_objActive(view.active),
      m_objPreviewBg(view.previewBg),
      m_objInactive(view.inactive),
      m_objLocked(view.locked),
      m_bgSprite(*view.active.Get<SpriteRenderer>()),
      m_iconSprite(*view.active.Child(0).Get<SpriteRenderer>()) {
  view.collider.down.Connect(*this, &InstrumentController::OnTouchDown);
  view.collider.held.Connect(*this, &InstrumentController::OnTouchHeld);
  view.collider.up.Connect(*this, [this](const Touch&) { OnTouchUp(); });
}

void InstrumentController::OnEnable() {
  RegisterListener(*this, PL_EventID::OnUnlockedNewInstrument, &InstrumentController::OnUnlockedInstrument);
}

void InstrumentController::OnDisable() {
  RemoveListener(*this, PL_EventID::OnUnlockedNewInstrument, &InstrumentController::OnUnlockedInstrument);
}

void InstrumentController::Init(const InstrumentData& data, const Camera& mainCam) {
  m_data = &data;
  m_mainCam = &mainCam;
  m_isActive = true;
  m_isDragging = false;
  m_iconSprite.sprite = data.icon;
  m_objInactive.sprite = data.iconInactive;
  m_objLocked.sprite = data.iconLocked;
  OnUnlockedInstrument();
}

// Derives the look from ownership and m_isActive, so exactly one of the three pictures shows:
// locked if not owned, else active or spent. It also undoes a fade by restoring full colour, which
// is why the preview ends here too.
void InstrumentController::OnUnlockedInstrument() {
  const bool owned = ProfileManager::Instance().IsOwnedInstrument(*m_data);
  m_iconSprite.color = m_objLocked.color = m_objInactive.color = kWhite;
  m_objLocked.SetActive(!owned);
  m_objActive.SetActive(owned && m_isActive);
  m_objInactive.SetActive(owned && !m_isActive);
  m_objPreviewBg.SetActive(false);
}

void InstrumentController::OnTouchDown(const Touch& touch) {
  // While the tutorial is at its combo step the board takes no touches, not even on locked tiles.
  if (MusicMixer::IsTutPlaying && *MusicMixer::TutStep == TutStep::Combo) return;
  if (m_objLocked.GetObject().IsActiveSelf()) return OfferUnlock();
  if (!m_isActive) return;

  const PL_GameConfig& config = *PL_GameConfig::Instance();
  m_isDragging = true;
  KillTweens(m_objActive);
  m_objActive.position = Vec3(0);
  // Measured after the tile is back in its place, so a release tween cut short does not distort
  // it. With the tile at (2, 1), a lift of (0, 0.5) and the finger at (2.1, 1.2), the offset is
  // (-0.1, 0.3). A finger at (4, 3) then puts the tile at (3.9, 3.3).
  m_offsetDrag = m_objActive.WorldPosition() + config.selectedPositionOffset - WorldMousePosition(touch.position);
  SetSortingOrder(config.selectedSortingOrder);
  ScaleTo(m_objActive, config.tweenScale);
  PostEvent(*this, PL_EventID::OnStartDragging, DraggingState::Starting);
}

void InstrumentController::OfferUnlock() {
  // The profile is changed before the event goes out, because the tiles that hear it ask the
  // profile whether they are owned.
  const auto unlock = [this] {
    ProfileManager::Instance().UnlockNewInstrument(m_data->name);
    PostEvent(*this, PL_EventID::OnUnlockedNewInstrument);
  };
  AdsManager::Instance().ViewRewardedVideo(*this, unlock, nullptr, AdsManager::UNLOCK_CAT, true);
}

void InstrumentController::OnTouchHeld(const Touch& touch) {
  if (!m_isDragging) return;
  m_objActive.SetWorldPosition(WorldMousePosition(touch.position) + m_offsetDrag);
  CheckRaycastHitChar();
}

void InstrumentController::OnTouchUp() {
  // Ends the drag and ignores a release that followed no drag, as after touching a locked or spent
  // tile.
  if (!std::exchange(m_isDragging, false)) return;
  m_isActive = !m_colliderRaycasting;
  if (m_colliderRaycasting) {
    // The stored collider is cleared before the cat is called. If the cat already had an
    // instrument, it gives that one's tile back first, so the two simply change places.
    CatOf(*std::exchange(m_colliderRaycasting, nullptr)).AddInstrument(*this);
    m_objActive.SetActive(false);
    ResetPlace();
    m_objInactive.SetActive(true);
    return;
  }
  const TweenConfig& release = PL_GameConfig::Instance()->tweenRelease;
  KillTweens(m_objActive);
  tween::LocalMove(m_objActive, Vec3(0), release.duration).SetEase(Ease::OutSine);
  // The tile keeps its raised order until it is home, so it glides over its neighbours and not
  // under them.
  tween::Scale(m_objActive, 1, release.duration).SetEase(release.ease).OnComplete(*this, [this] {
    SetSortingOrder(0);
  });
  PostEvent(*this, PL_EventID::OnStartDragging, DraggingState::Ending);
}

void InstrumentController::CheckRaycastHitChar() {
  Collider* hit = Physics::OverlapCircle(m_objActive.WorldPosition(), m_radius, m_charMask);
  // Acts only on a change, so a cat is told once when the tile arrives and once when it leaves.
  // The old cat is released first: the manager's highlight is shared, and releasing it later would
  // switch off the new cat's.
  if (hit == m_colliderRaycasting) return;
  RemoveOldColliderRaycasting();
  if (hit) AddNewColliderRaycasting(*hit);
}

void InstrumentController::RemoveOldColliderRaycasting() {
  if (m_colliderRaycasting) CatOf(*std::exchange(m_colliderRaycasting, nullptr)).OnSelect(false);
}

void InstrumentController::AddNewColliderRaycasting(Collider& newCollider) {
  CatOf(newCollider).OnSelect(true);
  m_colliderRaycasting = &newCollider;
}

// Called by the cat that lets go of the instrument. The sorting order is reset here because a drop
// on a cat leaves it raised.
void InstrumentController::Reactive() {
  m_isActive = true;
  m_isDragging = false;
  ResetPlace();
  m_objActive.SetActive(true);
  m_objInactive.SetActive(false);
  SetSortingOrder(0);
}

void InstrumentController::ResetPlace() {
  KillTweens(m_objActive);
  m_objActive.position = Vec3(0);
  m_objActive.scale = Vec2(1);
}

void InstrumentController::SetSortingOrder(int order) { m_bgSprite.sortingOrder = m_iconSprite.sortingOrder = order; }

void InstrumentController::OnPreview(bool isOn) {
  StopAllRoutines();
  // Stopping the routine does not stop a tween it has started, so the fades are killed as well.
  // Otherwise an old one could go on changing the colour of the next preview.
  for (const SpriteRenderer* sprite : {&m_iconSprite, &m_objLocked, &m_objInactive}) KillTweens(*sprite);
  if (isOn) return OnUnlockedInstrument();
  m_objPreviewBg.SetActive(m_isActive);
  const bool isLocked = m_objLocked.GetObject().IsActiveSelf();
  // Only the picture now visible is faded: the lock, the icon or the spent icon.
  StartRoutine(FadeOutAndIn(isLocked ? &m_objLocked : m_isActive ? &m_iconSprite : &m_objInactive));
}

Routine InstrumentController::FadeOutAndIn(SpriteRenderer* sprite) {
  const PL_GameConfig& config = *PL_GameConfig::Instance();
  tween::Fade(*sprite, 0, config.tweenFadeOff.duration).SetEase(config.tweenFadeOff.ease);
  // The tween runs by itself, so the routine waits out its length plus the pause. With 0.2 and 1,
  // say, the way back starts at 1.2.
  co_await Seconds(config.tweenFadeOff.duration + config.delayPreviewOff);
  tween::Fade(*sprite, 1, config.tweenFadeOn.duration).SetEase(config.tweenFadeOn.ease);
  co_await Seconds(config.tweenFadeOn.duration);
  OnUnlockedInstrument();
}

}  // namespace Harlune::Purrloop
