/*
 * Loads the dances and stems of the current phase once and hands them out by instrument name. Init
 * needs the current phase to be set, and has to run before the getters, which only search the two
 * maps. A missing dance or stem does not stop the loading; it is logged when someone asks for it,
 * and the caller gets null.
 */
#include "modes/purrloop/stage/cat_manager.h"

#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"

namespace Harlune::Purrloop {
namespace {

// T has to be constructible from nullptr, as both the clip reference and the animation pointer
// are.
template <class T>
T FindOrReport(const std::map<std::string, T>& store, const std::string& instrumentName, const std::string& what) {
  if (const auto found = store.find(instrumentName); found != store.end()) return found->second;
  Log::Error("the instrument " + instrumentName + " has no " + what);
  return nullptr;
}

}  // namespace

void CatManager::Init() {
  if (std::exchange(m_isInited, true)) return;
  LoadCatMusicAnims();
  LoadInstrumentSounds();
}

void CatManager::LoadCatMusicAnims() {
  const PhaseData& phase = *GameManager::Instance().CurrentPhase();
  for (const InstrumentData& instrument : phase.instruments) LoadDance(phase, instrument.name);
}

void CatManager::LoadInstrumentSounds() {
  const PhaseData& phase = *GameManager::Instance().CurrentPhase();
  const std::vector<ClipRef> stems = LoadStems(phase);
  // Stems and instruments are paired by position, so the files have to be listed in the order of
  // the instruments. The shorter list sets the end: 6 stems for 7 instruments leave the seventh
  // without a stem.
  for (std::size_t i = 0; i < std::min(stems.size(), phase.instruments.size()); ++i) {
    m_dictInstrumentSounds[phase.instruments[i].name] = stems[i];
  }
}

bool CatManager::LoadDance(const PhaseData& phase, const std::string& instrumentName) {
  using namespace GameDataFilePath;
  const Template recipe = Templates::Find(ReplaceAll(CAT_INSTRUMENT_ANIM_PATH, INDEX, phase.id) + instrumentName);
  if (!recipe) return false;
  Object& dance = GetObject().Instantiate(recipe);
  // The dance waits hidden under the manager until it is needed.
  dance.SetActive(false);
  m_dictCatMusicAnims[instrumentName] = dance.Get<CatMusicAnimation>();
  return true;
}

std::vector<ClipRef> CatManager::LoadStems(const PhaseData& phase) {
  std::vector<ClipRef> stems;
  for (const std::string& path : StemPaths(phase)) {
    if (ClipRef stem = Resources::GetClip(path)) stems.push_back(std::move(stem));
  }
  return stems;
}

std::vector<std::string> CatManager::StemPaths(const PhaseData& phase) {
  std::vector<std::string> paths;
  for (const std::string& file : Resources::List(GameDataFilePath::PHASE_SOUND_PATH + phase.id + "/")) {
    // Cuts the four characters of the extension, so "drums.ogg" becomes "drums"; other files are
    // passed over.
    if (file.ends_with(".ogg")) paths.push_back(file.substr(0, file.size() - 4));
  }
  return paths;
}

ClipRef CatManager::GetClip(const std::string& instrumentName) const {
  return FindOrReport(m_dictInstrumentSounds, instrumentName, "stem");
}

CatMusicAnimation* CatManager::GetCatInstrumentAnim(const std::string& instrumentName) const {
  return FindOrReport(m_dictCatMusicAnims, instrumentName, "dance");
}

void CatManager::ActiveHighLight(Object& catTrans) {
  m_highLight.SetParent(catTrans);
  // Set after the parent, because the offset is measured from the cat. There is one highlight, so
  // it leaves the cat that had it before.
  m_highLight.position = m_highLightOffset;
  m_highLight.SetActive(true);
}

}  // namespace Harlune::Purrloop
