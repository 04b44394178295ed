#pragma once
// The sound card through SDL2_mixer: one music stream and a pool of effect channels. Sounds
// are read by name from "Sounds/<name>.wav" through Resources, decoded once and kept. Only
// one can be open at a time (SDL_mixer has one device).
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace sw {

class MixerAudio final : public AudioBackend {
    struct Key {
        explicit Key() = default;
    };

public:
    // Opens the audio device; null (and *why set) when there is none.
    static std::unique_ptr<MixerAudio> Open(std::string* why);
    explicit MixerAudio(Key);  // only Open makes one
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void PlayMusic(const std::string& name, bool loop, std::function<void()> onEnd) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;
    bool IsMusicPlaying() const override;
    std::string CurrentMusic() const override;
    SoundHandle PlaySound(const std::string& name, bool loop) override;
    void StopSound(SoundHandle handle) override;
    void StopAllSounds() override;
    void SetMusicVolume(float volume) override;
    void SetSoundVolume(float volume) override;
    void Pump() override;

    bool IsSoundPlaying(SoundHandle handle) const;
    std::string DriverName() const;

private:
    struct Music;
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    Music* LoadMusic(const std::string& name);
    Mix_Chunk* LoadChunk(const std::string& name);
    int ChannelOf(SoundHandle handle) const;
    void ReportMissing(const std::string& path);

    std::map<std::string, std::unique_ptr<Music>> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
    std::set<std::string> reported_;          // missing files already logged
    std::vector<SoundHandle> channelHandle_;  // which play each channel is sounding
    SoundHandle next_ = 1;
    std::string current_;
    bool musicActive_ = false;  // started and not stopped or finished
    bool musicPaused_ = false;
    std::function<void()> onEnd_;
    int soundVolume_ = 128;
};

}  // namespace sw
