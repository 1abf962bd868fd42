#pragma once

#include <array>

#include "core/records/phase_data.h"
#include "modes/whiskspin/list/ui_music_whiskspin_item.h"
#include "modes/whiskspin/mix_player.h"

namespace Harlune::Whiskspin {

// Rows of mixes, and the player of their previews.
class UI_ListMusicDJ : public Component {
 public:
  // Those of phase 1, and those of every other phase.
  using Backgrounds = std::array<Purrloop::ValueCollection<SpriteRef>, 2>;

  UI_ListMusicDJ(Template musicItemPrefab, Object& content, Backgrounds bgs, MixPlayer& audio)
      : m_musicItemPrefab(std::move(musicItemPrefab)),
        m_listMusicDJContent(content),
        m_bgs(std::move(bgs)),
        m_audio(audio) {}

  // Adds the rows below those that are there, and makes the content as tall as all of them.
  void SetUp(const MusicDJList& musicDJs);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnListenMusic(const MixListening& sender);

  Template m_musicItemPrefab;
  Object& m_listMusicDJContent;
  Backgrounds m_bgs;
  MixPlayer& m_audio;
  const MusicDJDataModel* m_previewed = nullptr;  // the mix that the rows show as playing
};

}  // namespace Harlune::Whiskspin
