/*
 * Stands in for a sound device by tracking state without playing anything. Music is a name and a
 * playing flag, which the pause, resume and stop calls change and the queries read. Effects get a
 * fresh handle each, and only looping ones are remembered until they are stopped. The factories at
 * the end differ only in the reason they pass to the constructor, which writes the log line.
 */
#include <set>

#include "platform/audio/AudioBackend.h"
#include "platform/base/Log.h"

namespace sw {
namespace {

class NullAudio final : public AudioBackend {
public:
    explicit NullAudio(std::string_view reason) {
        if (reason.empty())
            log::Info("no sound device: the game runs silent");
        else
            log::Info("no sound device (" + std::string(reason) + "): the game runs silent");
    }
    void PlayMusic(const std::string& name, bool, std::function<void()>) override {
        music_ = name;
        playing_ = true;
    }
    void StopMusic() override {
        playing_ = false;
        music_.clear();
    }
    void PauseMusic() override { playing_ = false; }
    // The name survives a pause but not a stop, so resuming after StopMusic leaves the flag false.
    void ResumeMusic() override { playing_ = !music_.empty(); }
    bool IsMusicPlaying() const override { return playing_; }
    std::string CurrentMusic() const override { return music_; }
    SoundHandle PlaySound(const std::string&, bool loop) override {
        SoundHandle h = next_++;
        if (loop)
            looping_.insert(h);  // a one-shot is over at once on a silent device
        return h;
    }
    void StopSound(SoundHandle h) override { looping_.erase(h); }
    void StopAllSounds() override { looping_.clear(); }
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}

private:
    std::string music_;
    bool playing_ = false;
    // Starts at 1 because 0 means no sound.
    SoundHandle next_ = 1;
    std::set<SoundHandle> looping_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudio() {
    return std::make_unique<NullAudio>(std::string_view{});
}

std::unique_ptr<AudioBackend> MakeNullAudio(std::string_view reason) {
    return std::make_unique<NullAudio>(reason);
}

}  // namespace sw
