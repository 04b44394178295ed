#include "core/AudioManager.h"

#include <algorithm>

#include "core/Save.h"

namespace Mirvane {

AudioManager::AudioManager() : backend_(sw::MakeNullAudio()) {}

void AudioManager::SetBackend(std::unique_ptr<sw::AudioBackend> backend) {
    backend_ = std::move(backend);
    ApplyVolumes();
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

void AudioManager::SetBGMVolume() {
    SetBGMVolume(BGMVolume() == 1.0f ? 0.0f : 1.0f);
}
void AudioManager::SetSoundVolume() {
    SetSoundVolume(SoundVolume() == 1.0f ? 0.0f : 1.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop, std::function<void()> onBegan,
                             std::function<void()> onEnd) {
    backend_->PlayMusic(musicName, loop, std::move(onEnd));
    if (onBegan)
        onBegan();
}

void AudioManager::StopMusic() {
    backend_->StopMusic();
}
void AudioManager::PauseMusic() {
    backend_->PauseMusic();
}
void AudioManager::ResumeMusic() {
    backend_->ResumeMusic();
}

sw::SoundHandle AudioManager::PlaySound(const std::string& soundName, bool loop,
                                        std::function<void(sw::SoundHandle)> callBack) {
    sw::SoundHandle h = backend_->PlaySound(soundName, loop);
    if (callBack)
        callBack(h);
    return h;
}

void AudioManager::StopAllSound() {
    backend_->StopAllSounds();
}
void AudioManager::StopSound(sw::SoundHandle player) {
    backend_->StopSound(player);
}

}  // namespace Mirvane
