#pragma once
// Music and sound effects by asset name, with the two volumes kept across launches in the save
// store.
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/Singleton.h"

namespace Mirvane {

class AudioManager : public sw::Singleton<AudioManager> {
public:
    AudioManager();
    void SetBackend(std::unique_ptr<sw::AudioBackend> backend);
    // Opens the sound device on a worker thread: opening it can take a tenth of a second, and
    // nothing is heard before play starts. Until it is open, effects play on the silent back
    // end; music (and pausing, resuming or stopping it) waits for the device.
    void OpenBackend(std::function<std::unique_ptr<sw::AudioBackend>()> open);
    // The device in use: the opened one as soon as it is ready.
    sw::AudioBackend& backend() { return Ready(false); }

    float BGMVolume() const;
    void SetBGMVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);
    // Toggles: exactly 1 becomes 0, anything else 1.
    void SetBGMVolume();
    void SetSoundVolume();
    // Silences music and effects for this session (the M key) without touching the two
    // volumes the player set: unmuted, each plays at its own volume again.
    void SetMuted(bool muted);
    void ToggleMute() { SetMuted(!muted_); }
    bool muted() const { return muted_; }

    void PlayMusic(const std::string& musicName, bool loop = true,
                   std::function<void()> onBegan = {}, std::function<void()> onEnd = {});
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    sw::SoundHandle PlaySound(const std::string& soundName, bool loop = false,
                              std::function<void(sw::SoundHandle)> callBack = {});
    void StopAllSound();
    void StopSound(sw::SoundHandle player);

private:
    // The volumes as the device plays them: the stored ones, or silence while muted.
    void ApplyVolumes();
    // Takes the opened device when it is ready (or, with wait, once it is).
    sw::AudioBackend& Ready(bool wait);

    std::unique_ptr<sw::AudioBackend> backend_;
    std::future<std::unique_ptr<sw::AudioBackend>> opening_;
    bool muted_ = false;
};

}  // namespace Mirvane
