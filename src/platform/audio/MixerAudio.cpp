/*
 * Plays music and effects through SDL_mixer, and falls back to the silent back end when the device
 * does not open. A play looks its sound up by name in a cache, loading and decoding it on first
 * use, and then hands it to the mixer. channelHandle_ has one slot per mixer channel, holding the
 * handle of the play last put there or 0, and that is how a handle finds its channel again. The
 * mixer calls nothing back: Pump polls it, clears the slots of finished effects and runs the
 * callback of music that has ended. The cached sounds live until the destructor, which has to free
 * them while the device is still open.
 */
#include "platform/audio/MixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/framework/Resources.h"

namespace sw {
namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 16;     // effect channels to start with
constexpr int kMaxChannels = 64;  // grown when a burst of effects fills them
// True from a successful Open until that object's destructor, so a second Open in between is
// refused.
bool gOpen = false;

// Maps 0..1 onto the mixer's 0..128, clamping first: 0.5 gives 64 and 1.7 gives 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string SoundPath(const std::string& name) {
    return "Sounds/" + name + ".wav";
}

}  // namespace

// SDL_mixer streams music from its source while it plays: the bytes live beside it.
struct MixerAudio::Music {
    std::vector<uint8_t> bytes;
    Mix_Music* music = nullptr;
    // The body runs before the members are destroyed, so the music is freed while the bytes it
    // streams from still exist.
    ~Music() {
        if (music)
            Mix_FreeMusic(music);
    }
};

MixerAudio::MixerAudio(Key) {}

void MixerAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// Each step that fails undoes the ones before it, so a null result leaves nothing open. The reason
// is written through why without a check, so it must not be null.
std::unique_ptr<MixerAudio> MixerAudio::Open(std::string* why) {
    if (gOpen) {
        *why = "the sound device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    gOpen = true;
    auto audio = std::make_unique<MixerAudio>(Key{});
    // Sized by the count the mixer reports back, so that every channel number it returns is a
    // valid index.
    audio->channelHandle_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    log::Info("sound: SDL_mixer on the " + audio->DriverName() + " device");
    return audio;
}

MixerAudio::~MixerAudio() {
    // Playback stops before any sound is freed, because the mixer may still be reading them.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    music_.clear();  // before the device closes
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOpen = false;
}

std::string MixerAudio::DriverName() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver ? driver : "";
}

void MixerAudio::ReportMissing(const std::string& path) {
    // insert reports true only for a path not seen before, so each missing file is logged once.
    if (reported_.insert(path).second)
        log::Error("missing sound: " + path);
}

// Only a successful load enters the cache. After a failure the caller gets null, and the next call
// for the same name tries again.
MixerAudio::Music* MixerAudio::LoadMusic(const std::string& name) {
    if (auto it = music_.find(name); it != music_.end())
        return it->second.get();
    std::string path = SoundPath(name);
    if (!Resources::Exists(path)) {
        ReportMissing(path);
        return nullptr;
    }
    auto bytes = Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;
    auto entry = std::make_unique<Music>();
    // The bytes move into the entry before the stream is made over them. Later moves pass only the
    // pointer to the entry, so the address the stream reads from stays valid.
    entry->bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(entry->bytes.data(), static_cast<int>(entry->bytes.size()));
    // The 1 hands the stream to the mixer, which closes it whether or not the decoding succeeds.
    entry->music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!entry->music) {
        log::Error("cannot decode " + path + ": " + Mix_GetError());
        return nullptr;
    }
    return (music_[name] = std::move(entry)).get();
}

Mix_Chunk* MixerAudio::LoadChunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end())
        return it->second.get();
    std::string path = SoundPath(name);
    if (!Resources::Exists(path)) {
        ReportMissing(path);
        return nullptr;
    }
    auto bytes = Resources::LoadBytes(path);
    if (!bytes)
        return nullptr;
    // The chunk is decoded into its own memory: the file's bytes can go.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        log::Error("cannot decode " + path + ": " + Mix_GetError());
        return nullptr;
    }
    chunks_[name].reset(chunk);
    return chunk;
}

void MixerAudio::PlayMusic(const std::string& name, bool loop, std::function<void()> onEnd) {
    // The music it replaces has not finished by itself: its callback is dropped.
    onEnd_ = nullptr;
    musicActive_ = false;
    musicPaused_ = false;
    Mix_HaltMusic();
    // Set before loading, so CurrentMusic names the requested piece even if it cannot be played,
    // while IsMusicPlaying stays false.
    current_ = name;
    Music* music = LoadMusic(name);
    if (!music)
        return;
    // Here the number counts plays, so 1 means once. Mix_PlayChannel in PlaySound counts extra
    // repeats, so there 0 means once.
    if (Mix_PlayMusic(music->music, loop ? -1 : 1) != 0) {
        log::Error("cannot play " + SoundPath(name) + ": " + Mix_GetError());
        return;
    }
    musicActive_ = true;
    if (!loop)
        onEnd_ = std::move(onEnd);
}

void MixerAudio::StopMusic() {
    onEnd_ = nullptr;
    musicActive_ = false;
    musicPaused_ = false;
    current_.clear();
    Mix_HaltMusic();
}

void MixerAudio::PauseMusic() {
    // Without this check, a pause with no music started would leave a paused flag that belongs to
    // no piece.
    if (!musicActive_)
        return;
    Mix_PauseMusic();
    musicPaused_ = true;
}

void MixerAudio::ResumeMusic() {
    if (!musicActive_)
        return;
    Mix_ResumeMusic();
    musicPaused_ = false;
}

bool MixerAudio::IsMusicPlaying() const {
    return musicActive_ && !musicPaused_;
}

std::string MixerAudio::CurrentMusic() const {
    return current_;
}

SoundHandle MixerAudio::PlaySound(const std::string& name, bool loop) {
    Mix_Chunk* chunk = LoadChunk(name);
    if (!chunk)
        return 0;
    // Channel -1 asks for the first free one; the result is negative when there is none.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Doubling takes the pool from 16 to 32 and then 64, where growth stops and a further effect
    // is dropped with a warning.
    if (channel < 0 && static_cast<int>(channelHandle_.size()) < kMaxChannels) {
        // Every channel is busy: open more rather than drop the effect.
        int count = Mix_AllocateChannels(static_cast<int>(channelHandle_.size()) * 2);
        // Slots already in use keep their handles, since the existing channels go on playing; the
        // added ones start at 0.
        channelHandle_.resize(static_cast<size_t>(count), 0);
        // New channels open at full volume, so the chosen effect volume has to be applied again.
        Mix_Volume(-1, soundVolume_);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        log::Warning("no free sound channel for " + name);
        return 0;
    }
    // Handles count up from 1 and are not reused. Writing one into the slot replaces that of a
    // finished play, so the old handle no longer finds a channel.
    SoundHandle handle = next_++;
    channelHandle_[static_cast<size_t>(channel)] = handle;
    return handle;
}

int MixerAudio::ChannelOf(SoundHandle handle) const {
    // Idle slots hold 0, so searching for it would match a channel that plays nothing.
    if (handle == 0)
        return -1;
    for (size_t c = 0; c < channelHandle_.size(); ++c)
        if (channelHandle_[c] == handle)
            return static_cast<int>(c);
    return -1;
}

bool MixerAudio::IsSoundPlaying(SoundHandle handle) const {
    int channel = ChannelOf(handle);
    // Finding the slot is not enough: a finished play keeps its handle there until the next Pump
    // or until the channel is reused.
    return channel >= 0 && Mix_Playing(channel);
}

void MixerAudio::StopSound(SoundHandle handle) {
    // A channel that has moved on to another play keeps playing it.
    int channel = ChannelOf(handle);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    channelHandle_[static_cast<size_t>(channel)] = 0;
}

void MixerAudio::StopAllSounds() {
    Mix_HaltChannel(-1);
    std::fill(channelHandle_.begin(), channelHandle_.end(), 0);
}

void MixerAudio::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixVolume(volume));
}

void MixerAudio::SetSoundVolume(float volume) {
    // Remembered so that PlaySound can give it to channels opened later.
    soundVolume_ = MixVolume(volume);
    Mix_Volume(-1, soundVolume_);
}

void MixerAudio::Pump() {
    // Channels that fell silent since the last call lose their handle here.
    for (size_t c = 0; c < channelHandle_.size(); ++c)
        if (channelHandle_[c] != 0 && !Mix_Playing(static_cast<int>(c)))
            channelHandle_[c] = 0;
    // The mixer thread only flips its own state; the callback runs here, on the main thread.
    if (musicActive_ && !musicPaused_ && !Mix_PlayingMusic()) {
        musicActive_ = false;
        // The callback is moved to a local and the member cleared before the call, so it may
        // itself call PlayMusic: the new piece's callback then lands in onEnd_ and is not wiped
        // afterwards.
        if (auto onEnd = std::move(onEnd_)) {
            onEnd_ = nullptr;
            onEnd();
        }
    }
}

// The reason Open gives for failing ends up in the silent back end's log line.
std::unique_ptr<AudioBackend> MakeAudio() {
    std::string why;
    if (auto mixer = MixerAudio::Open(&why))
        return mixer;
    return MakeNullAudio(why);
}

std::unique_ptr<AudioBackend> MakeAudioOnWorker() {
    std::unique_ptr<AudioBackend> audio = MakeAudio();
    // Has to come after MakeAudio, which has by then copied any error text out of SDL's per-thread
    // storage.
    SDL_TLSCleanup();
    return audio;
}

}  // namespace sw
