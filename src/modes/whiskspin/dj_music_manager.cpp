/*
 * Plays a mix as a touch game, from building the stage to the result popup. On start the timeline
 * is flattened into one list of entries, sorted by when each starts waiting; each frame of play
 * then moves the run clock, arms the entries it has reached and cools down the instruments.
 * Touches and misses come back as events: a touch adds to the progress and can bring the music in,
 * a miss pauses the run.
 */
#include "modes/whiskspin/dj_music_manager.h"

#include <set>

#include "analytics/tracking_manager.h"
#include "core/events/event_dispatcher.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_player_prefs_define.h"
#include "engine/base/random.h"
#include "engine/host/time.h"
#include "engine/scene/scenes.h"
#include "modes/whiskspin/dj_game_config.h"
#include "modes/whiskspin/ui_pop_up_continue.h"
#include "modes/whiskspin/ui_pop_up_result.h"
#include "shell/popups/ui_pop_up_manager.h"

namespace Harlune::Whiskspin {

using enum WhiskspinState;

DJMusicManager::DJMusicManager(View view)
    : m_botAds(view.botAds),
      m_gameContent(view.gameContent),
      m_bannerAutoResize(view.bannerAutoResize),
      m_audio(view.audio),
      m_instrumentPrefab(std::move(view.instrumentPrefab)),
      m_uiController(view.uiController),
      m_mainCanvasRect(view.mainCanvas),
      m_objDone(view.objDone),
      m_showDoneDuration(view.showDoneDuration),
      m_fbPlayer(view.fbPlayer) {}

void DJMusicManager::OnEnable() {
  RegisterListener(*this, DJ_EventID::OnTouchInstrument, &DJMusicManager::OnTouchInstrument);
  RegisterListener(*this, DJ_EventID::OnMissingInstrument, &DJMusicManager::OnMissingInstrument);
  RegisterListener(*this, DJ_EventID::OnShowTouchingTut, &DJMusicManager::OnShowTouchingTut);
}

void DJMusicManager::OnDisable() {
  RemoveListener(*this, DJ_EventID::OnTouchInstrument, &DJMusicManager::OnTouchInstrument);
  RemoveListener(*this, DJ_EventID::OnMissingInstrument, &DJMusicManager::OnMissingInstrument);
  RemoveListener(*this, DJ_EventID::OnShowTouchingTut, &DJMusicManager::OnShowTouchingTut);
}

// --- Setting up

void DJMusicManager::OnStart() {
  m_bannerAutoResize.ResizeBoard();
  Purrloop::LiftContent(m_mainCam, m_botAds, m_gameContent);
  // Init has to precede PrepareNewGame, which reads the cat manager and the instruments it sets
  // up. The run itself waits for StartGame, handed to the UI controller as a callback.
  Init();
  PrepareNewGame();
  m_uiController.PrepareNewGame(Bind(*this, &DJMusicManager::StartGame));
  TrackingManager::Instance().LogStartMode(GameMode::Whiskspin);
}

void DJMusicManager::CheckContent(ContentCheck& check) {
  GameManager& game = GameManager::Instance();
  const DJ_GameConfig* config = DJ_GameConfig::Instance();
  if (check.Require(config, "the configuration is missing")) {
    check.Require(config->numOfColumn > 0, "the grid has no columns");
  }
  const MusicDJDataModel* mix = game.CurrentMusicDJ();
  const MusicData* data = game.CurrentMusicDJData();
  if (!check.Require(mix && data, "the mix or its timeline is missing")) return;
  check.Require(static_cast<bool>(game.LoadMusicDJClip(*mix)), mix->MusicName + " has no music");
  check.Require(!data->timelines.empty(), mix->MusicName + " has no timeline");
  const Purrloop::PhaseData* phase = game.FindPhase(mix->Phase);
  if (!check.Require(phase, "phase " + std::to_string(mix->Phase) + " is missing")) return;
  bool hasInstruments = false;
  for (const TimelineInfo& group : data->timelines) {
    for (const InstrumentMixed& mixed : group.instruments) {
      hasInstruments = true;
      // PrepareNewGame dereferences its search for this name, so a name the phase lacks has to be
      // caught here.
      check.Require(phase->FindInstrumentByName(mixed.name), mixed.name + " is not in phase " + phase->id);
    }
  }
  check.Require(hasInstruments, mix->MusicName + " brings in no instrument");
  const Object* stage = check.Inspect(GameDataFilePath::WHISKSPIN_THEME_PATH + std::to_string(mix->Phase));
  const CatManager* cats = stage ? stage->Get<CatManager>() : nullptr;
  // Slots are dealt by entry count modulo the slot count, which must therefore not be 0.
  check.Require(cats && cats->SlotCount() > 0, "phase " + phase->id + " has no stage with room for cats");
}

void DJMusicManager::Init() {
  const GameManager& game = GameManager::Instance();
  State = Initial;
  isTutPlaying = !HLPlayerPrefsDefine::DJIsCompletedTut();
  m_countTutTouching = 0;
  m_currentMusicDJ = game.CurrentMusicDJ();
  m_musicData = game.CurrentMusicDJData();
  m_touchOffsetTime = DJ_GameConfig::Instance()->offsetTouch;

  const Template theme =
      Templates::Find(GameDataFilePath::WHISKSPIN_THEME_PATH + std::to_string(m_currentMusicDJ->Phase));
  Object& stage = GetObject().Instantiate(theme);
  m_themeController = stage.Get<MusicThemeController>();
  m_themeController->ScaleContentsFitWithScreen(m_mainCam);
  m_catManager = stage.Get<CatManager>();
  GenerateInstruments(m_themeController->InstrumentContent());
  m_catManager->Init(*m_currentMusicDJ, m_listInstrument);
}

void DJMusicManager::GenerateInstruments(Object& instrumentContent) {
  // A set, so that an instrument with several entries still gets one cell.
  std::set<std::string> names;
  for (const TimelineInfo& group : m_musicData->timelines) {
    for (const InstrumentMixed& mixed : group.instruments) names.insert(mixed.name);
  }
  GameManager::Instance().LoadCurrentPhase(m_currentMusicDJ->Phase);
  const Purrloop::PhaseData& phase = *GameManager::Instance().CurrentPhase();

  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  // Taken now, as the loop below removes names from the set.
  const int count = static_cast<int>(names.size());
  for (const Purrloop::InstrumentData& data : phase.instruments) {
    // Cells follow the phase's order, not the mix's; erase returns 0 for an instrument the mix
    // doesn't use.
    if (!names.erase(data.name)) continue;
    Object& cell = instrumentContent.Instantiate(m_instrumentPrefab);
    cell.name = data.name;
    cell.position = Purrloop::GridPosition(static_cast<int>(m_listInstrument.size()), count, config.numOfColumn,
                                           config.instrumentSlotSize);
    m_listInstrument.emplace_back(cell.Get<InstrumentController>())->Init(data);
  }
}

void DJMusicManager::PrepareNewGame() {
  m_countInstrumentMixed = 0;
  m_isForceTouchAllInstruments = m_musicData->IsForceTouchAllInstruments();
  const float leadIn = DJ_GameConfig::Instance()->TotalPrepareInstrumentTime();
  const int slotCount = m_catManager->SlotCount();
  std::vector<int> slots;
  for (const TimelineInfo& group : m_musicData->timelines) {
    for (const InstrumentMixed& mixed : group.instruments) {
      // A new list of slots is drawn each time the last is used up: with 3 slots, entries 0, 3 and
      // 6 draw one, and entry 4 takes its second item.
      if (EntryCount() % slotCount == 0) slots = RandomSlotIndexs(slotCount);
      const auto named = [&](const InstrumentController* instrument) { return instrument->Data().name == mixed.name; };
      // With a lead-in of 3 s, a group at 8 s starts waiting at 5, and one at 0 starts at -3,
      // where StartGame puts the clock.
      m_listTimelineDetails.push_back({group.timeline - leadIn, mixed.timeOffset, slots[EntryCount() % slotCount],
                                       *std::ranges::find_if(m_listInstrument, named)});
    }
  }
  // CheckInstrumentsWait stops at the first entry still to come, which works only in sorted order.
  // Being stable, the sort keeps entries of equal time as the data lists them.
  std::ranges::stable_sort(m_listTimelineDetails, {}, &TimelineDetail::startWaitingTime);
  for (m_indexTimelineDetail = 0; m_indexTimelineDetail < slotCount; ++m_indexTimelineDetail) {
    PrepareTimelineToTouch(m_listTimelineDetails[m_indexTimelineDetail]);
  }
}

std::vector<int> DJMusicManager::RandomSlotIndexs(int count) { return Random::Indices(count, count); }

void DJMusicManager::PrepareTimelineToTouch(const TimelineDetail& entry) {
  // Only the instrument's time is shifted: with an offset of 0.3, an entry waiting from 5 gives it
  // 5.3 and its cat 5.
  entry.instrument->PrepareWaiting(entry.startWaitingTime + m_touchOffsetTime, entry.timeOffset);
  m_catManager->AddCatWaiting(entry.indexSlotCat, *entry.instrument, entry.startWaitingTime, entry.timeOffset);
}

// --- The run

void DJMusicManager::StartGame() {
  State = Playing;
  // Volume 0 doubles as the mark that no touch has brought the music in yet, which IsSilent reads.
  m_audio.SetVolume(0);
  m_audio.PlayAlone(GameManager::Instance().LoadMusicDJClip(*m_currentMusicDJ));
  m_offsetMusicTimeline = DJ_GameConfig::Instance()->TotalPrepareInstrumentTime();
  // Read after PlayAlone, which is given the clip; a 60 s clip with an offset of 2 ends the run
  // past 58.
  m_timelineEnd = m_audio.GetClip()->Length() - m_musicData->offsetTimelineEnd;
  MusicTimer = -m_offsetMusicTimeline;
}

void DJMusicManager::OnUpdate() {
  if (*State != Playing) return;
  float time = m_audio.Time();
  // During the lead-in the frame time drives the clock: with 0.5 s left it reads -0.5. If the
  // lead-in runs out in silence, the clip starts over so that its position and the clock agree.
  if (m_offsetMusicTimeline > 0) {
    m_offsetMusicTimeline -= Time::Delta();
    time = -m_offsetMusicTimeline;
    if (time >= 0 && IsSilent()) Rewind();
  } else if (!m_audio.IsPlaying()) {
    return EndGame();  // a clip that has ended reads as being at its start
  }
  if (time > m_timelineEnd) return EndGame();
  MusicTimer = time;
  CheckInstrumentsWait();
  CooldownTouch();
  RefreshAnims();
}

void DJMusicManager::CheckInstrumentsWait() {
  for (; m_indexTimelineDetail < EntryCount(); ++m_indexTimelineDetail) {
    const TimelineDetail& entry = m_listTimelineDetails[m_indexTimelineDetail];
    // One frame can arm several: at 5.02, entries at 5, 5 and 7 arm two and leave the index on the
    // third.
    if (*MusicTimer < entry.startWaitingTime) break;
    PrepareTimelineToTouch(entry);
  }
}

void DJMusicManager::CooldownTouch() {
  for (InstrumentController* instrument : m_listInstrument) instrument->Cooldown();
}

void DJMusicManager::RefreshAnims() {
  const bool isDue = m_targetRefreshTimer <= *MusicTimer;
  if (isDue) m_targetRefreshTimer = *MusicTimer + m_musicData->unitLoop;
  m_catManager->RefreshCatsAnim(isDue);
}

void DJMusicManager::Rewind() {
  MusicTimer = m_offsetMusicTimeline = 0;
  m_audio.Play();
}

void DJMusicManager::Pause() {
  // This also halts the clock, the arming and the cooldown, as OnUpdate returns unless State is
  // Playing.
  State = Paused;
  m_audio.Pause();
  m_catManager->PauseAnims(true);
}

void DJMusicManager::ContinueGame() {
  State = Playing;
  m_audio.UnPause();
  m_catManager->PauseAnims(false);
  for (InstrumentController* instrument : m_listInstrument) instrument->ForceTouch();
}

void DJMusicManager::EndGame() {
  if (*State == Finished) return;
  PlayFeedback();
  State = Finished;
  m_catManager->PauseAnims(true);
  OnShowResult();
}

void DJMusicManager::PlayFeedback() {
  if (m_countInstrumentMixed >= EntryCount()) m_fbPlayer.Play();
}

// EndGame leads here, and so does the second callback of the continue popup, which plays no
// feedback.
void DJMusicManager::OnShowResult() {
  UIPopUpManager::Instance()
      .CreatePopUp<UI_PopUp_Result>(GameDataFilePath::WHISKSPIN_POPUP_RESULT)
      .SetUp(CurrentStar());
}

// --- Touches and misses

void DJMusicManager::OnTouchInstrument(const InstrumentTouch& sender) {
  // Emptying the handle lets a later miss open a new spotlight. The run resumes only if it was
  // paused, since OnShowTouchingTut opens the spotlight without a pause.
  if (UI_PopUp_Tut* spotlight = std::exchange(m_popUpTut, nullptr)) {
    spotlight->ClosePopUp(false, false);
    if (*State == Paused) ContinueGame();
  }
  const auto& [name, rating] = sender;
  m_catManager->HighlighCat(name);
  m_catManager->ShowTouchRating(name, rating);

  ++m_countInstrumentMixed;
  m_uiController.UpdateTimelineProgress(static_cast<float>(m_countInstrumentMixed) / static_cast<float>(EntryCount()));
  // Equality, not >=, starts the effect once, at the last entry.
  if (m_countInstrumentMixed == EntryCount()) StartRoutine(IEShowDoneFx());

  // If the mix asks for it, the music stays silent until the whole first group is in: with 3
  // instruments there, touches 1 and 2 return below and the third starts the music.
  const bool isOpeningIncomplete =
      m_isForceTouchAllInstruments && m_countInstrumentMixed < std::ssize(m_musicData->timelines.front().instruments);
  if (!IsSilent() || isOpeningIncomplete) return;
  Rewind();
  m_audio.SetVolume(1);
  m_themeController->PlaySpeakerAnims();
}

Routine DJMusicManager::IEShowDoneFx() {
  co_await Seconds(0.6f);
  m_uiController.DisableButtonBack();
  m_objDone.SetActive(true);
  co_await Seconds(m_showDoneDuration);
  m_objDone.SetActive(false);
}

void DJMusicManager::OnMissingInstrument(InstrumentController* sender) {
  // In the tutorial a miss pauses the run and shows the spotlight, unless one is still open,
  // instead of offering to continue.
  if (sender->IsShowingTut()) {
    Pause();
    if (!m_popUpTut) CreatePopUpTouchingTut(*sender);
    return;
  }
  m_catManager->ShowTouchRating(sender->Data().name, TextRating::Miss);
  // When several instruments are missed together, the first pauses the run and the others end
  // here, so one continue popup is started.
  if (*State != Playing) return;
  Pause();
  StartRoutine(IEShowPopUpContinue());
}

Routine DJMusicManager::IEShowPopUpContinue() {
  co_await Seconds(0.5f);
  UIPopUpManager::Instance()
      .CreatePopUp<UI_PopUp_Continue>(GameDataFilePath::WHISKSPIN_POPUP_CONTINUE)
      .SetUp(Bind(*this, &DJMusicManager::ContinueGame), Bind(*this, &DJMusicManager::OnShowResult));
}

// --- The tutorial

void DJMusicManager::OnShowTouchingTut(InstrumentController* sender) {
  // Only the first call opens the spotlight. If TOUCHING_TUT_TIMES were 3, the tutorial would stay
  // on after calls 1 and 2 and end at the third.
  if (m_countTutTouching == 0) CreatePopUpTouchingTut(*sender);
  isTutPlaying = ++m_countTutTouching < DJ_Constant::TOUCHING_TUT_TIMES;
}

void DJMusicManager::CreatePopUpTouchingTut(const InstrumentController& instrument) {
  const DJ_GameConfig& config = *DJ_GameConfig::Instance();
  // The mask is placed on the canvas, so the instrument's world position is converted to the
  // screen's and then the canvas's.
  const Vec2 place = ConvertWorldPositionToUIPosition(instrument.GetObject().WorldPosition());
  m_popUpTut = UIPopUpManager::Instance().CreatePopUp<UI_PopUp_Tut>(
      GameDataFilePath::WHISKSPIN_POPUP_TUT, PopUpAppearType::None, 0.4f, Vec3(0), true, false, /*isBoardFull=*/true);
  m_popUpTut->Setup(config.touchingTutMaskSize, place + config.touchingTutOffset);
}

Vec2 DJMusicManager::ConvertWorldPositionToUIPosition(Vec3 world) const {
  return m_mainCanvasRect.ScreenToCanvas(m_mainCam.WorldToScreen(world));
}

}  // namespace Harlune::Whiskspin
