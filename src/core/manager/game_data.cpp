// GameManager: the remote configuration, the game-data version and the song catalogues.

#include "ads/ads_manager.h"
#include "analytics/firebase_manager.h"
#include "analytics/tracking_manager.h"
#include "core/game_data_file_path.h"
#include "core/game_manager.h"
#include "core/hl_game_config.h"
#include "core/manager/country_codes.h"
#include "core/storage/storage_manager.h"
#include "core/util/list_extension.h"
#include "engine/host/platform.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "engine/storage/record_json.h"
#include "services/reachability.h"
#include "shell/platform/android_java_uti.h"

namespace Harlune {
namespace {

using namespace GameDataFilePath;

// Names both the file on the server and the saved copy; the built-in resource is read by the same
// path without the extension.
const std::string kVersionFile = std::string(GAME_CONFIG_VERSION_PATH) + GameManager::DATA_EXTENSION;

// Bytes. A longer download or saved copy is taken for a broken one.
constexpr std::size_t kMaxVersionBytes = 16 << 10;      // two numbers
constexpr std::size_t kMaxCatalogueBytes = 2 << 20;     // some thousands of songs
constexpr std::size_t kMaxRemoteConfigBytes = 1 << 20;  // the saved record, whose texts come from the remote values

// A saved copy holds the text escaped, which at most doubles it.
constexpr std::size_t SavedBytes(std::size_t textBytes) { return 2 * textBytes + 1024; }

// A file that fails to load is passed on as an empty text, so callers test one optional for both a
// failed load and a failed parse.
template <class T>
std::optional<T> LoadSaved(const std::string& file, std::size_t maxBytes) {
  return FromJson<T>(HLGameConfig::SaveSetting().Load(file, kSaveKey, maxBytes).value_or(""));
}

// A built-in resource is the plain JSON text, not wrapped under kSaveKey as a save file is.
template <class T>
std::optional<T> LoadBuiltIn(const std::string& path) {
  return FromJson<T>(Resources::Text(path).value_or(""));
}

// A catalogue that parses but lists no songs counts as missing, so that the next source is tried
// or a download is refused.
bool HasSongs(const std::optional<ListSongServersConfig>& catalogue) {
  return catalogue && !catalogue->ListSong.empty();
}

}  // namespace

// --- Remote configuration

const RemoteConfigRef& GameManager::SharedRemoteConfigData() {
  // Loads on first use, so the reference returned here points to a record even before Initialize
  // has run.
  LoadLocalRemoteConfig();
  return m_remoteConfigData;
}

void GameManager::LoadLocalRemoteConfig() {
  // Also ends the mutual calls with UpdateNewRemoteconfig, which stores its record before it calls
  // back here.
  if (m_remoteConfigData) return;
  auto record = LoadSaved<RemoteConfigDataModel>(REMOTE_CONFIG_PATH, kMaxRemoteConfigBytes);
  if (!record) record = LoadBuiltIn<RemoteConfigDataModel>(REMOTE_CONFIG_PATH);
  // The saved copy comes first, then the built-in one, then plain defaults. It is not saved again,
  // as nothing new has arrived.
  UpdateNewRemoteconfig(std::make_shared<RemoteConfigDataModel>(record.value_or(RemoteConfigDataModel())), false);
}

void GameManager::UpdateNewRemoteconfig(RemoteConfigRef newRemoteData, bool isSaveFile) {
  m_remoteConfigData = std::move(newRemoteData);
  // Does nothing when a record was passed in. For none, it loads and applies the local copy, so
  // that the lines below have a record to dereference.
  LoadLocalRemoteConfig();
  AdsManager::Instance().SetupConfig(m_remoteConfigData);
  FirebaseManager::Instance().SetCurrentScreen(m_remoteConfigData->ABSegment);
  UpdateStorageURL();
  // Reads the record through RemoteConfigData, so it must come after m_remoteConfigData is set.
  LoadLocalizeSupport();
  if (isSaveFile)
    HLGameConfig::SaveSetting().SaveInBackground(REMOTE_CONFIG_PATH, kSaveKey, ToJson(*m_remoteConfigData),
                                                 DataFolder::Keeps::Download);
}

void GameManager::UpdateStorageURL() {
  const std::vector<std::string>& urls = HLGameConfig::Instance().URLStorages;
  // With no addresses the old one is kept; if that is empty too, FetchGameData sends nothing.
  if (urls.empty()) return;
  m_urlStorage = urls.front();
  StorageManager::Instance().SetupURLBackup(urls);
}

void GameManager::LoadLocalizeSupport() {
  // The field is itself a JSON text inside the record, hence the second parse; if it fails, the
  // defaults apply.
  m_localizeSupport = FromJson<LocalizeSupport>(RemoteConfigData().LocalizeSupport).value_or(LocalizeSupport());
}

// --- What is on the device

void GameManager::LoadGameDataVersion() {
  m_gameDataVersion = LoadBuiltIn<GameConfigVersion>(GAME_CONFIG_VERSION_PATH).value_or(GameConfigVersion());
  const auto saved = LoadSaved<GameConfigVersion>(kVersionFile, SavedBytes(kMaxVersionBytes));
  // A tie goes to the build: with 5 built in, a saved 5 is passed over and a saved 6 is used.
  // LoadListSongServers relies on this flag, so the version has to be loaded before the catalogue.
  m_isNewerConfigInAPK = !saved || saved->Version <= m_gameDataVersion.Version;
  if (!m_isNewerConfigInAPK) m_gameDataVersion = *saved;
}

void GameManager::LoadListSongServers() {
  const std::string name = GetFileNameSpecificLocation(LIST_SONG_SERVERS_PATH);
  std::optional<ListSongServersConfig> catalogue;
  if (!m_isNewerConfigInAPK)
    catalogue = LoadSaved<ListSongServersConfig>(name + DATA_EXTENSION, SavedBytes(kMaxCatalogueBytes));
  // Falls from the saved copy to the built-in one for the same location, and then to the general
  // catalogue without a suffix. A country that has no list of its own thus still gets songs.
  if (!HasSongs(catalogue)) catalogue = LoadBuiltIn<ListSongServersConfig>(name);
  if (!HasSongs(catalogue)) catalogue = LoadAsset<ListSongServersConfig>(LIST_SONG_SERVERS_PATH);
  ListSong = catalogue.value_or(ListSongServersConfig());
}

void GameManager::YB_LoadListSongServers() {
  // This catalogue comes from the app's assets alone; the downloads below replace just ListSong.
  YB_ListSong = LoadAsset<ListSongServersConfig>(YB_LIST_SONG_SERVERS_PATH).value_or(ListSongServersConfig());
}

void GameManager::LoadLocalListSong() {
  // Makes LoadListSongServers pass over the saved copy. It stays set until LoadGameDataVersion
  // decides anew.
  m_isNewerConfigInAPK = true;
  LoadListSongServers();
  YB_LoadListSongServers();
}

const ListSongServersConfig& GameManager::CatalogueOf(GameMode mode) const {
  // Every mode but Pawkeys gets YB_ListSong, not just Yumble.
  return mode == GameMode::Pawkeys ? ListSong : YB_ListSong;
}

const SongList& GameManager::Music_GetListSong(GameMode mode) const { return CatalogueOf(mode).ListSong; }

// The same ID may be looked up in another catalogue after Mode changes, so set Mode first.
SongRef GameManager::GetSongData(int songID) const { return CatalogueOf(Mode).GetSongData(songID); }

// --- Location

std::string GameManager::GetFileNameSpecificLocation(const std::string& fileName) {
  // Has to come before m_localizeSupport is read, because the first call may be what fills it.
  const RemoteConfigDataModel& remote = RemoteConfigData();
  // A fixed index overrules country and region, and no location is logged: index 2 gives the
  // suffix "_2".
  if (remote.SongIndex != 0) return fileName + "_" + std::to_string(remote.SongIndex);

  const HLGameConfig& config = HLGameConfig::Instance();
  const std::string& debugCountry = config.DebugConfig.CurrentCountry;
  // The debug country is compared as typed, while GetCountryCode returns capitals.
  const std::string country = config.IsDebugMode && !debugCountry.empty() ? debugCountry : GetCountryCode();
  const auto& regions = m_localizeSupport.ListRegion;
  // If several regions list the country, the first one wins.
  const auto region = std::ranges::find_if(regions, [&](const auto& r) { return Contains(r.ListCountry, country); });

  std::optional<std::string> location;
  // Country goes before region. With both switches on and VN in both lists, the suffix is "_VN";
  // with just the region switch on, it is the region's ID; with neither, the plain name is used
  // and "global" is logged.
  if (remote.SongUseCountry && Contains(m_localizeSupport.ListCountry, country)) {
    location = country;
  } else if (remote.SongUseRegion && region != regions.end()) {
    location = region->ID;
  }
  TrackingManager::Instance().LogEvent(TrackingEventName::USER_LOCATION_DETECTED, location.value_or("global"));
  return location ? fileName + "_" + *location : fileName;
}

std::string GameManager::GetCountryCode() const {
  std::string code;
  try {
    code = AndroidJavaUti::GetNetworkCountryISO();
  } catch (const std::exception& error) {
    Log::Warning(error.what());  // the language will do
  }
  // Reached both after an exception and when the network gives an empty code.
  if (code.empty()) code = CountryOfLanguage(Platform::Get().language);
  // The cast to unsigned char matters: toupper is undefined for a negative char.
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return code;
}

// --- Downloads

bool GameManager::IsConnectionOnline() const { return services::IsNetworkReachable(); }

void GameManager::FetchGameData(const std::string& fileName, std::size_t maxBytes,
                                std::function<void(const std::string&)> use) {
  // Returns without a word to the caller, so `use` may never run and no one may wait for it. The
  // name is checked because it can carry a region ID from the remote configuration.
  if (m_urlStorage.empty() || !IsConnectionOnline() || !Files::StaysInside(fileName)) return;
  HttpRequest request{.url = m_urlStorage + "/" + EscapeUrlPath(fileName), .maxBytes = maxBytes};
  request.done = [use = std::move(use)](const HttpResponse& answer) {
    if (answer.IsSuccess()) use(answer.body);
  };
  Http::Get(*this, std::move(request));
}

void GameManager::DownloadGameDataVersion() {
  FetchGameData(kVersionFile, kMaxVersionBytes, [this](const std::string& text) {
    const auto version = FromJson<GameConfigVersion>(text);
    // Only a higher version goes on: with 5 in force, a served 5 ends here and a 6 is looked into.
    if (!version || version->Version <= m_gameDataVersion.Version) return;
    // Recorded only after its catalogue, so that a download that fails is tried again at the next start.
    CheckVersionToDownloadFile(*version, [text] {
      // Writes the text as it was received. m_gameDataVersion is not touched, so the new number
      // counts from the next LoadGameDataVersion.
      HLGameConfig::SaveSetting().SaveInBackground(kVersionFile, kSaveKey, text, DataFolder::Keeps::Download);
    });
  });
}

bool GameManager::CheckVersionToDownloadFile(const GameConfigVersion& newConfigVersion, Action onStored) {
  // False means that the catalogue is recent enough, and `onStored` is then not run. True means
  // just that a download was asked for, not that it succeeded.
  if (ListSong.Version >= newConfigVersion.VersionSongServes) return false;
  DownloadSongServers(std::move(onStored));
  return true;
}

void GameManager::DownloadSongServers(Action onStored) {
  // Settled once and captured, so that the saved file has the name that was requested even if the
  // location changes during the download.
  const std::string file = GetFileNameSpecificLocation(LIST_SONG_SERVERS_PATH) + DATA_EXTENSION;
  FetchGameData(file, kMaxCatalogueBytes, [this, file, onStored = std::move(onStored)](const std::string& text) {
    const auto catalogue = FromJson<ListSongServersConfig>(text);
    // Refuses a catalogue made for a later build: a MinVersionSupport of 12 is turned down when
    // APKVersionConfig is 10.
    if (!HasSongs(catalogue) || catalogue->MinVersionSupport > HLGameConfig::Instance().APKVersionConfig) return;
    // Holds its own copy of the catalogue, since the write may finish after this callback has
    // returned. If the write fails, the old list stays in force and `onStored` does not run, so
    // the version is not recorded either.
    const auto adopt = [this, catalogue, onStored](bool written) {
      if (!written) return;
      ListSong = *catalogue;
      if (onStored) onStored();
    };
    HLGameConfig::SaveSetting().SaveInBackground(file, kSaveKey, text, DataFolder::Keeps::Download, Bind(*this, adopt));
  });
}

}  // namespace Harlune
