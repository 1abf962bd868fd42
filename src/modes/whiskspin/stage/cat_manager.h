#pragma once

#include <map>

#include "core/records/music_dj_data_model.h"
#include "modes/whiskspin/stage/cat_animation.h"
#include "modes/whiskspin/stage/instrument_controller.h"

namespace Harlune::Whiskspin {

// The stage's slots, and one cat for each instrument. A slot is named after the instrument whose cat stands in it.
class CatManager : public Component {
 public:
  struct View {
    std::vector<Object*> slots;
    Object& catParent;  // of the cats that have no slot yet
    Template ratingPrefab;
    Template shadowPrefab;
    float offsetShadowPosY = 0;
  };

  explicit CatManager(View view);

  void Init(const MusicDJDataModel& musicDJ, const std::vector<InstrumentController*>& instruments);
  // Keeps no more slots than there are instruments, the lowest ones.
  void LoadCats(const MusicDJDataModel& musicDJ, const std::vector<InstrumentController*>& instruments);
  // Replaces the cat that stands there.
  void AddCatWaiting(int indexSlot, const InstrumentController& instrument, float startWaitingTime, float timeOffset);
  void HighlighCat(const std::string& instrumentName);
  void ShowTouchRating(const std::string& instrumentName, TextRating rating);
  void RefreshCatsAnim(bool isForceRefreshAnim);
  void PauseAnims(bool isPaused);
  int SlotCount() const { return static_cast<int>(m_slots.size()); }

 private:
  void ArrangeSlots();
  CatAnimation* ActiveCat(const std::string& instrumentName) const;

  std::vector<Object*> m_slots;
  Object& m_catParent;
  Template m_ratingPrefab;
  Template m_shadowPrefab;
  float m_offsetShadowPosY;
  std::map<std::string, CatAnimation*> m_dictCats;
  std::map<std::string, CatAnimation*> m_dictActiveCats;  // those in slots
};

}  // namespace Harlune::Whiskspin
