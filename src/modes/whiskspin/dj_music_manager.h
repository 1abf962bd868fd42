#pragma once

#include "ads/banner_auto_resize.h"
#include "engine/anim/animator.h"
#include "modes/whiskspin/mix_player.h"
#include "modes/whiskspin/stage/cat_manager.h"
#include "modes/whiskspin/stage/music_theme_controller.h"
#include "modes/whiskspin/ui_main_game_controller.h"
#include "modes/whiskspin/ui_pop_up_tut.h"
#include "shell/content_check.h"

namespace Harlune::Whiskspin {

enum class WhiskspinState { Initial, Playing, Paused, Finished };

// Runs a mix. Its clock climbs from minus the lead-in to 0, starts over with the music at the first touch, and is the
// music's position from then on.
class DJMusicManager : public Component {
 public:
  struct View {
    Object& botAds;
    Object& gameContent;
    UIBannerAutoResize& bannerAutoResize;
    MixPlayer& audio;
    Template instrumentPrefab;
    UIMainGameController& uiController;
    Canvas& mainCanvas;
    Object& objDone;
    float showDoneDuration;
    Feedback& fbPlayer;
  };

  explicit DJMusicManager(View view);

  void StartGame();
  void ContinueGame();
  void OnShowResult();
  void EndGame();
  int CurrentStar() const { return m_uiController.CurrentStar(); }

  // What the current mix needs; asked before the scene is built.
  static void CheckContent(ContentCheck& check);

  static inline AppValue<WhiskspinState> State;
  static inline AppValue<float> MusicTimer;  // the run clock, in seconds
  static inline AppValue<bool> isTutPlaying;

 private:
  // One instrument's entry.
  struct TimelineDetail {
    float startWaitingTime;  // a lead-in before its group's time
    float timeOffset;
    int indexSlotCat;
    InstrumentController* instrument;
  };

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Init();
  void GenerateInstruments(Object& instrumentContent);
  void PrepareNewGame();
  static std::vector<int> RandomSlotIndexs(int count);
  void PrepareTimelineToTouch(const TimelineDetail& entry);

  void CheckInstrumentsWait();
  void CooldownTouch();
  void RefreshAnims();
  bool IsSilent() const { return m_audio.Volume() == 0; }
  void Rewind();
  void Pause();
  int EntryCount() const { return static_cast<int>(m_listTimelineDetails.size()); }

  void OnTouchInstrument(const InstrumentTouch& sender);
  void OnMissingInstrument(InstrumentController* sender);
  void OnShowTouchingTut(InstrumentController* sender);
  void CreatePopUpTouchingTut(const InstrumentController& instrument);
  Vec2 ConvertWorldPositionToUIPosition(Vec3 world) const;
  void PlayFeedback();
  Routine IEShowPopUpContinue();
  Routine IEShowDoneFx();

  Object& m_botAds;
  Object& m_gameContent;
  UIBannerAutoResize& m_bannerAutoResize;
  const Camera& m_mainCam = Camera::Main();
  MixPlayer& m_audio;
  Template m_instrumentPrefab;
  UIMainGameController& m_uiController;
  Canvas& m_mainCanvasRect;
  Object& m_objDone;
  float m_showDoneDuration;
  Feedback& m_fbPlayer;

  const MusicDJDataModel* m_currentMusicDJ = nullptr;
  const MusicData* m_musicData = nullptr;
  MusicThemeController* m_themeController = nullptr;
  CatManager* m_catManager = nullptr;
  std::vector<InstrumentController*> m_listInstrument;
  std::vector<TimelineDetail> m_listTimelineDetails;  // earliest first
  int m_indexTimelineDetail = 0;                      // the next to be armed
  int m_countInstrumentMixed = 0;
  bool m_isForceTouchAllInstruments = false;

  float m_touchOffsetTime = 0;
  float m_offsetMusicTimeline = 0;  // what is left of the lead-in
  // On the run clock.
  float m_targetRefreshTimer = 0;  // when the dances next start over together
  float m_timelineEnd = 0;

  int m_countTutTouching = 0;
  Handle<UI_PopUp_Tut> m_popUpTut;
};

}  // namespace Harlune::Whiskspin
