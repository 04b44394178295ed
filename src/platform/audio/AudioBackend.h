#pragma once
// What the game asks of a sound device: one music channel and any number of effect players.
// The null back end plays nothing but keeps the bookkeeping (what is playing, callbacks), so
// the game behaves the same without a sound card.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sw {

using SoundHandle = uint64_t;  // 0 = none

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // onEnd runs when non-looping music finishes by itself (not when stopped).
    virtual void PlayMusic(const std::string& name, bool loop, std::function<void()> onEnd) = 0;
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual bool IsMusicPlaying() const = 0;
    virtual std::string CurrentMusic() const = 0;
    virtual SoundHandle PlaySound(const std::string& name, bool loop) = 0;
    virtual void StopSound(SoundHandle handle) = 0;
    virtual void StopAllSounds() = 0;
    virtual void SetMusicVolume(float volume) = 0;  // 0..1
    virtual void SetSoundVolume(float volume) = 0;
    // Called once a frame to deliver finished-playing callbacks on the main thread.
    virtual void Pump() {}
};

// Logs once that there is no sound, then plays silently.
std::unique_ptr<AudioBackend> MakeNullAudio();
// The same, with why there is no sound in its one log line.
std::unique_ptr<AudioBackend> MakeNullAudio(std::string_view reason);
// The sound card through SDL2_mixer when there is one, else the null back end.
std::unique_ptr<AudioBackend> MakeAudio();
// The same for a thread SDL did not start (a worker opening the device while the game starts):
// SDL's state for that thread (its error text) is released before it returns.
std::unique_ptr<AudioBackend> MakeAudioOnWorker();

}  // namespace sw
