// GameManager: starting a phase, a mix or a song, and what to offer next.

#include <array>

#include "analytics/tracking_manager.h"
#include "audio/clip_sound_manager.h"
#include "audio/sound_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/hl_player_prefs_define.h"
#include "core/profile/profile_manager.h"
#include "engine/storage/record_json.h"
#include "shell/hl_scene_manager.h"

namespace Harlune {
namespace {

using namespace GameDataFilePath;
using namespace HLPlayerPrefsDefine;
using Whiskspin::MusicDJDataModel;

// The pointers handed out stay valid while more entries are added, because a std::map does not
// move its elements; a vector or an erase would break that. A failed load is not remembered, so
// the next call tries again.
template <class T>
const T* LoadOnce(std::map<std::string, T>& loaded, const std::string& path) {
  if (const auto kept = loaded.find(path); kept != loaded.end()) return &kept->second;
  std::optional<T> asset = LoadAsset<T>(path);
  return asset ? &(loaded[path] = std::move(*asset)) : nullptr;
}

// In the order in which they are offered.
enum Bucket { kUnplayed, kUnfinished, kLocked, kFinished, kBucketCount };

// 0 stars is unplayed, 1 or 2 unfinished, 3 or more finished.
Bucket BucketOfStars(int stars) { return stars >= 3 ? kFinished : stars > 0 ? kUnfinished : kUnplayed; }

template <class Item>
void AddSongsToPlay(std::vector<Item>& result, const std::vector<Item>& bucket, int& remaining) {
  // The clamp keeps the iterator range inside the bucket. With 5 wanted and 3 in the bucket it
  // takes 3 and leaves 2 for the next one; a negative count takes none.
  const int taken = std::clamp(remaining, 0, static_cast<int>(bucket.size()));
  result.insert(result.end(), bucket.begin(), bucket.begin() + taken);
  remaining -= taken;
}

// For songs and mixes alike. The finished ones fill the list up, going round from somewhere after the current one.
template <class Item, class BucketOf>
std::vector<Item> NextToPlay(const std::vector<Item>& all, const Item& current, int remaining, BucketOf bucketOf) {
  std::array<std::vector<Item>, kBucketCount> buckets;
  const std::vector<Item>& finished = buckets[kFinished];
  bool passedCurrent = false;
  std::size_t start = 0;
  for (const Item& item : all) {
    // The current item goes into no bucket, so it is not offered again. If it is not in the list,
    // `start` stays 0.
    if (item == current) {
      passedCurrent = true;
      continue;
    }
    const Bucket bucket = bucketOf(*item);
    buckets[bucket].push_back(item);
    // Set once, at the first finished item after the current one, to the size just after it was
    // added. For A, B, current, C, D, all finished, the size after C is 3, so the round starts at
    // D and goes on with A.
    if (bucket == kFinished && passedCurrent && start == 0) start = finished.size();
  }

  std::vector<Item> result;
  for (const Bucket bucket : {kUnplayed, kUnfinished, kLocked}) AddSongsToPlay(result, buckets[bucket], remaining);
  // Without finished items the result may be shorter than asked. This also keeps size() - 1 and
  // the modulo below from working on zero.
  if (finished.empty()) return result;
  // Limits `start`, which can equal the size when nothing finished follows: A, B, current, C gives
  // 3, cut to 2, which is C. The round repeats items if more are wanted than there are finished
  // ones.
  for (std::size_t i = std::min(start, finished.size() - 1); remaining > 0; --remaining) {
    result.push_back(finished[i++ % finished.size()]);
  }
  return result;
}

}  // namespace

// --- Phases and mixes

const Purrloop::PhaseData* GameManager::FindPhase(int phase) {
  return LoadOnce(m_phases, PHASE_PATH + std::to_string(phase));
}

const Purrloop::PhaseData* GameManager::LoadPhase(int phase) {
  // Tried first, so that the profile's level is overwritten only when the phase cannot be loaded.
  if (const auto* data = FindPhase(phase)) return data;
  ProfileManager::Instance().SetLevel(Purrloop::PL_Constant::DEFAULT_PHASE);
  // Still null if the default phase cannot be loaded either, so callers have to check.
  return FindPhase(Purrloop::PL_Constant::DEFAULT_PHASE);
}

void GameManager::PlayPhase(int phase) {
  // Records the number without checking it. m_currentPhase stays as it was until LoadCurrentPhase
  // is called.
  ProfileManager::Instance().SetLevel(phase);
  HLSceneManager::Instance().LoadScene(SceneID::MainGame);
}

const Whiskspin::MusicDJList& GameManager::GetAllMusicDJs() {
  // The list points into m_mixes, so that vector must not be filled or resized again once it has
  // entries.
  if (!m_mixes.empty()) return m_allMusicDJs;
  // m_mixes is empty here, so a missing resource leaves both lists empty and the next call tries
  // again.
  m_mixes = LoadAsset<std::vector<MusicDJDataModel>>(WHISKSPIN_LISTMUSICDJ_PATH).value_or(m_mixes);
  for (const MusicDJDataModel& mix : m_mixes) m_allMusicDJs.push_back(&mix);
  return m_allMusicDJs;
}

void GameManager::PlayMusicDJ(const MusicDJDataModel& musicDJ) {
  // Keeps the address, not a copy: pass an entry of GetAllMusicDJs, not a temporary.
  m_currentMusicDJ = &musicDJ;
  // Null when the timeline cannot be loaded. Both pointers are set before the scene is asked for,
  // so that it finds them.
  m_currentMusicDJData = LoadOnce(m_timelines, musicDJ.ResourcePath(WHISKSPIN_MUSICDJDATA_PATH));
  HLSceneManager::Instance().LoadScene(SceneID::WhiskspinScene);
  Prefs::SetInt(DJ_LAST_MUSIC_PLAYED, musicDJ.ID);
}

ClipRef GameManager::LoadMusicDJClip(const MusicDJDataModel& musicDJ) const {
  return Resources::GetClip(musicDJ.ResourcePath(WHISKSPIN_MUSIC_CLIP_PATH));
}

Whiskspin::MusicDJList GameManager::GetListMusicResult(int count) {
  const Whiskspin::MusicDJList& mixes = GetAllMusicDJs();
  const ProfileManager& profile = ProfileManager::Instance();
  // The current mix is matched by address, and before a first mix is played the pointer is null
  // and excludes nothing. The count is capped at the number of mixes.
  return NextToPlay(mixes, m_currentMusicDJ, std::min(count, static_cast<int>(mixes.size())), [&](const auto& mix) {
    // A mix that is not owned counts as locked whatever its stars, and so comes after the
    // unfinished ones.
    return profile.IsOwnedMusicDJ(mix) ? BucketOfStars(profile.MusicDJHighStar(mix.MusicName)) : kLocked;
  });
}

// --- Songs

const char* GameManager::LastSongIDDefine() const { return Mode == GameMode::Pawkeys ? LAST_SONG_ID : YB_LAST_SONG_ID; }

void GameManager::PlaySongWithMode(SongRef songData) {
  // Whatever is chosen, the tutorial's own chart is not: even its song played in full ends as any other.
  if (std::exchange(*IsPlayingTutorialSong, false)) ProfileManager::Instance().SetIsTutorialSongPlaying(false);
  // Must not be null, as the next lines dereference it.
  CurrentSong = std::move(songData);
  ClipSoundManager& clips = ClipSoundManager::Instance();
  // Comes before HasSong below, which asks about the song loaded here.
  clips.LoadSongMode(*CurrentSong, Mode);
  Prefs::SetInt(LastSongIDDefine(), CurrentSong->ID);
  // A song that is not built in, and not yet wholly downloaded, is fetched behind the loading scene's bar.
  Action download;
  if (!CurrentSong->IsLocal && !clips.HasSong())
    download = Bind(*this, [song = CurrentSong] { ClipSoundManager::Instance().DownloadSong(song); });
  HLSceneManager::Instance().LoadScene(Mode == GameMode::Pawkeys ? SceneID::PawkeysMainGame : SceneID::YumbleMainGame,
                                       std::move(download));
}

void GameManager::PlayLastSongPlayed() {
  // Until the tutorial song is completed, Pawkeys starts that instead of the last song.
  if (Mode == GameMode::Pawkeys && !ProfileManager::Instance().IsTutorialSongCompleted()) return PlaySongTutorial();
  const SongList& songs = Music_GetListSong(Mode);
  if (songs.empty()) return Log::Error("there is no song to play");
  const SongRef last = GetSongData(Prefs::GetInt(LastSongIDDefine()));
  // The stored ID may be missing from the present catalogue; the first song then stands in.
  PlaySongWithMode(last ? last : songs.front());
}

void GameManager::PlaySongTutorial() {
  const SongList& songs = ListSong.ListSong;
  if (songs.empty()) return Log::Error("there is no song for the tutorial");
  // Its chart ships with the game, so a served catalogue that starts with a song to download still has one.
  const auto builtIn = std::ranges::find_if(songs, [](const SongRef& song) { return song->IsLocal; });
  CurrentSong = builtIn != songs.end() ? *builtIn : songs.front();
  // Stays set until PlaySongWithMode clears it and tells the profile.
  IsPlayingTutorialSong = true;
  ProfileManager::Instance().SetIsTutorialSongPlaying(true);
  // Loads a stand-alone record for the chart: a song named "abc" uses "abc_tutorial". CurrentSong
  // remains the real song, and its ID is the one stored as last played.
  ClipSoundManager::Instance().LoadSongMode(
      {.ID = CurrentSong->ID, .SongNameDownload = CurrentSong->SongNameDownload + "_tutorial", .IsLocal = true}, Mode);
  HLSceneManager::Instance().LoadScene(SceneID::PawkeysMainGame);
  Prefs::SetInt(LastSongIDDefine(), CurrentSong->ID);
}

SongList GameManager::Music_GetListSongResult(const SongRef& currentSong, int count) const {
  // Uses the Pawkeys list whatever the current mode. Songs have no locked group, and the count is
  // not capped, so finished songs may repeat in a short catalogue.
  return NextToPlay(ListSong.ListSong, currentSong, count, [](const SongDataModel& song) {
    return BucketOfStars(ProfileManager::Instance().Music_GetStarTaked(song.ID));
  });
}

SongList GameManager::YB_Music_GetListSongResult(const SongRef& currentSong, int count) const {
  return NextToPlay(YB_ListSong.ListSong, currentSong, count, [](const SongDataModel& song) {
    return BucketOfStars(ProfileManager::Instance().YB_Music_GetStarTaked(song.ID));
  });
}

void GameManager::PlaySong(SongRef songData, const std::string& songPlayType, const std::string& songMode) {
  CurrentSong = std::move(songData);
  // The bound action reads CurrentSong when it runs, not now, so the song is set first and has to
  // stay until then.
  HLSceneManager::Instance().LoadScene(SceneID::MainGame,
                                       Bind(*this, [this] { SoundManager::Instance().LoadSong(CurrentSong); }));
  TrackingManager::Instance().LogSongStart(*CurrentSong, songPlayType, songMode);
  Prefs::SetInt(LAST_SONG_ID, CurrentSong->ID);
}

void GameManager::PlaySong(int id, const std::string& songPlayType) {
  // An unknown ID changes nothing: no scene is loaded and no start is logged.
  if (SongRef song = ListSong.GetSongData(id)) PlaySong(std::move(song), songPlayType, "");
}

void GameManager::ListenLastSong() {
  SoundManager& sound = SoundManager::Instance();
  const SongRef song = ListSong.GetSongData(Prefs::GetInt(LAST_SONG_ID, HLGameConfig::Instance().FirstSongID));
  // A song that is already playing is left alone, so that it does not start over.
  if (!song || sound.IsPlayingSong(song->ID)) return;
  sound.LoadSongListening(song, nullptr, false);
  sound.PlaySongListen();
}

SongList GameManager::GetRandomSongResult(int count) const {
  SongList songs;
  // Takes songs from the top of the catalogue, in its order: 10 asked of a list of 4 gives those
  // 4.
  AddSongsToPlay(songs, ListSong.ListSong, count);
  return songs;
}

SongRef GameManager::GetSongNextSong() const {
  const SongList& songs = ListSong.ListSong;
  const auto current = std::ranges::find(songs, CurrentSong);
  // The distance to the end is 0 when the current song is not listed and 1 when it is the last;
  // both give none, so current[1] stays inside the list.
  return songs.end() - current > 1 ? current[1] : nullptr;
}

std::vector<SongTag> GameManager::ParseStringToListTag(const std::string& listString) {
  std::vector<SongTag> tags;
  for (const std::string& part : Split(listString, '_')) {
    const auto tag = ParseSongTag(part);
    if (!tag) break;  // the tags before it stand
    tags.push_back(*tag);
  }
  return tags;
}

}  // namespace Harlune
