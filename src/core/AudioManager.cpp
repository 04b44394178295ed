/*
 * Routes music and effect calls to a sound device that may still be opening on another thread.
 * Ready is the gate: it adopts the finished device through SetBackend, waits for it only when told
 * to, and otherwise returns the back end in use. The volumes live in the save, so a change of
 * volume, mute or device goes through ApplyVolumes to be heard.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <chrono>

#include "core/Save.h"

namespace Mirvane {

// The silent back end gives calls a target before a device is opened.
AudioManager::AudioManager() : backend_(sw::MakeNullAudio()) {}

// Letting go of a future made by std::async waits for its task, so this can block while a device
// is still opening. When called from Ready the future is already spent and nothing waits.
void AudioManager::SetBackend(std::unique_ptr<sw::AudioBackend> backend) {
    opening_ = {};  // a device set outright replaces one still opening
    backend_ = std::move(backend);
    ApplyVolumes();
}

void AudioManager::OpenBackend(std::function<std::unique_ptr<sw::AudioBackend>()> open) {
    opening_ = std::async(std::launch::async, std::move(open));
}

sw::AudioBackend& AudioManager::Ready(bool wait) {
    if (opening_.valid() &&
        (wait || opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        // get() leaves opening_ invalid, so an opened device is taken once; a null result keeps
        // the current back end.
        std::unique_ptr<sw::AudioBackend> opened = opening_.get();
        if (opened)
            SetBackend(std::move(opened));
    }
    return *backend_;
}

void AudioManager::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    backend_->SetMusicVolume(muted_ ? 0.0f : BGMVolume());
    backend_->SetSoundVolume(muted_ ? 0.0f : SoundVolume());
}

float AudioManager::BGMVolume() const {
    return Save::Get(keys::MusicVolume);
}
float AudioManager::SoundVolume() const {
    return Save::Get(keys::SoundVolume);
}

void AudioManager::SetBGMVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Save::Set(keys::MusicVolume, volume);
    ApplyVolumes();
}

void AudioManager::SetSoundVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    Save::Set(keys::SoundVolume, volume);
    ApplyVolumes();
}

// A stored 0.4 goes to 1, and the next call takes it to 0.
void AudioManager::SetBGMVolume() {
    SetBGMVolume(BGMVolume() == 1.0f ? 0.0f : 1.0f);
}
void AudioManager::SetSoundVolume() {
    SetSoundVolume(SoundVolume() == 1.0f ? 0.0f : 1.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop, std::function<void()> onBegan,
                             std::function<void()> onEnd) {
    // onEnd is handed to the back end, while onBegan runs here as soon as the request returns.
    Ready(true).PlayMusic(musicName, loop, std::move(onEnd));
    if (onBegan)
        onBegan();
}

void AudioManager::StopMusic() {
    Ready(true).StopMusic();
}
void AudioManager::PauseMusic() {
    Ready(true).PauseMusic();
}
void AudioManager::ResumeMusic() {
    Ready(true).ResumeMusic();
}

sw::SoundHandle AudioManager::PlaySound(const std::string& soundName, bool loop,
                                        std::function<void(sw::SoundHandle)> callBack) {
    sw::SoundHandle h = Ready(false).PlaySound(soundName, loop);
    if (callBack)
        callBack(h);
    return h;
}

void AudioManager::StopAllSound() {
    Ready(false).StopAllSounds();
}
void AudioManager::StopSound(sw::SoundHandle player) {
    Ready(false).StopSound(player);
}

}  // namespace Mirvane
