/*
 * Takes a cat of the player's band from resting to playing. Init comes first and leaves it without
 * an instrument; AddInstrument then sends the dance over and swaps it for the resting cat on
 * landing.
 */
#include "modes/veerway/stage/vey_cat_controller.h"

#include "core/game_manager.h"
#include "engine/anim/tween.h"
#include "modes/veerway/vey_game_config.h"

namespace Harlune::Veerway {

void Vey_CatController::Init(Purrloop::CatManager& catManager, int indexSkin) {
  m_instrumentData = nullptr;
  m_catManager = catManager;
  m_catRestAnim.Init(indexSkin);
}

void Vey_CatController::OnSelect(bool isSelected) {
  m_catRestAnim.OnSelected(isSelected);
  m_catManager->ActiveHighLight(GetObject());
}

void Vey_CatController::AddInstrument(const Purrloop::InstrumentData& instrumentData, Vec3 stagePos,
                                      Action onAddInstrumentCompleted) {
  // Set before TakeUpInstrument, which looks up the stem and the dance by its name.
  m_instrumentData = &instrumentData;
  GameManager::Instance().OnTriggerVibration();
  Object& body = m_catRestAnim.GetObject();
  Object& dance = TakeUpInstrument(body);
  // Drawn a layer higher while it flies, and back at 0 once it lands.
  m_catMusicAnim->Anim().sortingOrder = 1;
  dance.SetWorldPosition(stagePos);

  const Vey_GameConfig& config = *Vey_GameConfig::Instance();
  tween::Jump(dance, body.WorldPosition(), config.catTweenJump.endValue, config.catTweenJump.duration)
      .SetDelay(config.catDelayJumpTime)
      .OnComplete(*this, [this, landed = std::move(onAddInstrumentCompleted)] {
        m_catManager->InactiveHighLight();
        m_catRestAnim.SetActive(false);
        m_catMusicAnim->Anim().sortingOrder = 0;
        // Called last, so the caller finds the cat already in its landed state.
        if (landed) landed();
      });
}

void Vey_CatController::PlaySound() {
  if (!m_instrumentData || m_catAudio.IsOn()) return;
  m_catAudio.PlaySound();
  m_catMusicAnim->RefreshAnim();
}

}  // namespace Harlune::Veerway
