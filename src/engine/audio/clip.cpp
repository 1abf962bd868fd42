/*
 * Decodes Ogg Vorbis into 16-bit stereo in loader jobs and keeps the result as a mixer buffer.
 * Load records a clip's length at once and starts the decoding, so a clip exists before its sound
 * is ready. Clips that can be decoded again are listed for SweepAll, which drops the buffers of
 * long ones that have gone unused. Buffer and Use both go through Keep, which puts off the next
 * sweeps and starts decoding again if the sound was dropped.
 */
#include "engine/audio/clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/audio/mixer.h"
#include "engine/storage/files.h"
#include "engine/storage/loader.h"

namespace engine {
namespace {

constexpr sf_count_t kMaxSeconds = 15 * 60;  // the longest song
// Shorter sounds, the effects and the loops, stay decoded: they must play the moment they are asked for.
constexpr std::int64_t kForgettableSeconds = 20;

// The sounds that can be decoded again, for the sweeps.
struct Readable {
  std::mutex mutex;
  // Weak, so that the list does not keep clips alive.
  std::vector<std::weak_ptr<const Clip>> clips;
};
Readable& readable() {
  static Readable instance;
  return instance;
}

// Reads Ogg Vorbis from memory.
class Reader {
 public:
  // Only views the bytes, which must outlive the reader. The library is given this as its user
  // data, so a reader must also stay at its address. Bytes without the Ogg mark leave m_file null,
  // and IsValid then says no.
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {
    if (!bytes.starts_with("OggS")) return;
    static SF_VIRTUAL_IO io{
        [](void* self) { return static_cast<Reader*>(self)->Size(); },
        [](sf_count_t offset, int whence, void* self) { return static_cast<Reader*>(self)->Seek(offset, whence); },
        [](void* out, sf_count_t count, void* self) { return static_cast<Reader*>(self)->Read(out, count); },
        nullptr,
        [](void* self) { return static_cast<Reader*>(self)->m_position; },
    };
    static std::mutex opening;  // the library keeps its last opening error in a global
    const std::scoped_lock lock(opening);
    m_file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
  }

  bool IsValid() const {
    // Checked before Stereo sizes its memory by the header's frame count. At 44100 Hz the limit is
    // 39,690,000 frames.
    return m_file && info.frames > 0 && info.channels <= 2 && info.samplerate >= 8000 && info.samplerate <= 192000 &&
           info.frames <= info.samplerate * kMaxSeconds;
  }

  // What a damaged file does not give stays silent.
  std::vector<std::int16_t> Stereo() {
    constexpr sf_count_t kBlock = 4096;
    // Starts as zeros, so stopping early leaves silence at the end.
    std::vector<std::int16_t> stereo(static_cast<std::size_t>(info.frames) * 2);
    float block[kBlock * 2];
    std::size_t next = 0;
    while (next < stereo.size()) {
      const sf_count_t count = sf_readf_float(m_file.get(), block, kBlock);
      if (count <= 0) break;
      for (sf_count_t i = 0; i < count * 2 && next < stereo.size(); ++i) {
        // Mono goes to both sides: i of 0 and 1 read sample 0, 2 and 3 read sample 1.
        const float sample = block[info.channels == 2 ? i : i / 2];
        // clamp lets NaN through, and casting NaN to an integer is undefined, so it becomes 0.
        stereo[next++] = static_cast<std::int16_t>(std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f) * 32767);
      }
    }
    return stereo;
  }

  std::string Tag(int kind) const {
    const char* text = sf_get_string(m_file.get(), kind);
    return text ? text : "";
  }

  SF_INFO info{};

 private:
  sf_count_t Size() const { return static_cast<sf_count_t>(m_bytes.size()); }
  sf_count_t Seek(sf_count_t offset, int whence) {
    const sf_count_t from = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m_position : Size();
    // Kept within the bytes, because copy in Read throws for a position past the end.
    return m_position = std::clamp<sf_count_t>(from + offset, 0, Size());
  }
  sf_count_t Read(void* out, sf_count_t count) {
    // Copies less near the end and nothing at it, which tells the library that the data is over.
    count = static_cast<sf_count_t>(m_bytes.copy(static_cast<char*>(out), count, m_position));
    m_position += count;
    return count;
  }

  std::string_view m_bytes;
  sf_count_t m_position = 0;
  // Declared last and so closed first, while the members its callbacks use still exist.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> m_file{nullptr, sf_close};
};

}  // namespace

// Shared apart from the clip, so that a decoding job can deliver through a weak pointer and const
// methods can change it.
struct Clip::Data {
  std::shared_ptr<Loader::Job> job;
  // Null until the first decoding is delivered, and again while forgotten.
  std::shared_ptr<const unsigned> buffer;
  std::function<std::string()> read;  // the encoded sound, to decode it again; none for samples
  // Sweeps that it stays for unused: one once played, two once asked for, as a song is before the loading scene.
  int sweepsKept = 2;
  bool isForgotten = false;
};

ClipRef Clip::FromBytes(std::string name, std::string bytes) {
  // Shared, because copies of the read function would otherwise each carry the whole encoded
  // sound.
  const auto source = std::make_shared<std::string>(std::move(bytes));
  const Reader header(*source);
  if (!header.IsValid()) return nullptr;
  return Load(std::move(name), header.info.frames, header.info.samplerate, [source] { return *source; });
}

ClipRef Clip::FromFile(std::string name, const std::string& file, std::int64_t frames) {
  // Nothing is read here, so the caller's frame count is taken as it is. A file that cannot be
  // read gives an empty string, which decodes to silence.
  return Load(std::move(name), frames, kSampleRate, [file] { return Files::Read(file).value_or(""); });
}

ClipRef Clip::Load(std::string name, std::int64_t frames, int rate, std::function<std::string()> read) {
  auto clip = std::make_shared<Clip>();
  clip->name = std::move(name);
  clip->frames = frames;
  clip->rate = rate;
  clip->m_data = std::make_shared<Data>();
  clip->m_data->read = std::move(read);
  clip->StartDecoding();
  const std::scoped_lock lock(readable().mutex);
  // Listed only once its job is set, so a sweep does not meet a half-made clip.
  readable().clips.push_back(clip);
  return clip;
}

void Clip::StartDecoding() const {
  const auto buffer = std::make_shared<std::shared_ptr<const unsigned>>();
  // Copies what it needs instead of holding the clip, which may be gone before the job runs.
  const auto decode = [buffer, frames = frames, rate = rate, read = m_data->read, &mixer = Mixer::Get()] {
    std::vector<std::int16_t> samples = Decode(read()).value_or(std::vector<std::int16_t>());
    // Makes the sound match the recorded length: a failed decoding becomes silence, and extra
    // frames are cut.
    samples.resize(static_cast<std::size_t>(frames) * 2);
    *buffer = mixer.NewBuffer(samples, rate);
  };
  m_data->isForgotten = false;
  m_data->job = Loader::Start(decode, [buffer, weak = std::weak_ptr(m_data)] {
    // Moved out, because a reference left in the shared cell would count in Sweep as a playing
    // source.
    auto decoded = std::move(*buffer);
    if (const auto data = weak.lock()) data->buffer = std::move(decoded);
  });
}

ClipRef Clip::FromSamples(std::string name, const std::vector<std::int16_t>& stereo) {
  auto clip = std::make_shared<Clip>();
  clip->name = std::move(name);
  clip->frames = static_cast<std::int64_t>(stereo.size() / 2);
  // Has no job and no read function, so the buffer is there at once and is not forgotten.
  clip->m_data = std::make_shared<Data>(Data{nullptr, Mixer::Get().NewBuffer(stereo, kSampleRate)});
  return clip;
}

std::optional<std::vector<std::int16_t>> Clip::Decode(const std::string& bytes) {
  Reader reader(bytes);
  return reader.IsValid() ? std::optional(reader.Stereo()) : std::nullopt;
}

std::optional<ClipTags> Clip::ReadTags(const std::string& bytes) {
  const Reader reader(bytes);
  if (!reader.IsValid()) return std::nullopt;
  // Multiplied before dividing to keep parts of a second: 22050 frames at 44100 Hz give 500
  // milliseconds, not 0.
  return ClipTags{reader.Tag(SF_STR_TITLE), reader.Tag(SF_STR_ARTIST),
                  reader.info.frames * 1000 / reader.info.samplerate};
}

std::shared_ptr<const unsigned> Clip::Buffer(bool wait) const {
  // Comes first, because for a forgotten clip it starts the job that is waited for below. Without
  // wait the result may be null while decoding goes on.
  Keep(1);
  if (wait && m_data->job) Loader::Finish(*m_data->job);
  return m_data->buffer;
}

void Clip::Use() const { Keep(2); }

void Clip::Keep(int sweeps) const {
  // Only ever raises the count, so playing a clip just after Use does not shorten its stay.
  m_data->sweepsKept = std::max(m_data->sweepsKept, sweeps);
  if (!m_data->isForgotten) return;
  Loader::CountLoad(name);
  StartDecoding();
}

int Clip::SweepAll(const std::function<bool(const Clip&)>& isNeeded) {
  // Holds strong references and lets go of the lock before isNeeded runs, so clips stay alive and
  // the callback may load others without a deadlock.
  std::vector<ClipRef> clips;
  {
    const std::scoped_lock lock(readable().mutex);
    for (const std::weak_ptr<const Clip>& weak : readable().clips)
      if (ClipRef clip = weak.lock()) clips.push_back(std::move(clip));
    std::erase_if(readable().clips, [](const std::weak_ptr<const Clip>& weak) { return weak.expired(); });
  }
  int forgotten = 0;
  for (const ClipRef& clip : clips) forgotten += clip->Sweep(isNeeded(*clip));
  return forgotten;
}

bool Clip::Sweep(bool isNeeded) const {
  // Read before counting down, so a count of 2 lasts two sweeps and the third may forget the clip.
  const bool wasUsed = m_data->sweepsKept > 0;
  m_data->sweepsKept = std::max(m_data->sweepsKept - 1, 0);
  const bool isPlaying = m_data->buffer.use_count() > 1;  // a source of the mixer's has it
  // At 44100 Hz a clip needs at least 882,000 frames to be forgotten. An unfinished job also rules
  // it out, since its result would still arrive afterwards.
  const bool forgets = !isNeeded && !wasUsed && !isPlaying && m_data->read && frames >= kForgettableSeconds * rate &&
                       (!m_data->job || Loader::IsFinished(*m_data->job)) && !m_data->isForgotten;
  if (forgets) {
    m_data->job = nullptr;
    m_data->buffer = nullptr;
    m_data->isForgotten = true;
  }
  return forgets;
}

}  // namespace engine
