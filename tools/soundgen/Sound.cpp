/*
 * Renders a recipe to a finished buffer and writes such a buffer out as a 16-bit WAV file.
 * RenderSound adds the score's notes into one buffer, runs echo and then reverb over the mix,
 * fades the end of a one-shot, and scales the result to the wanted peak last. That order means the
 * reverb also hears the echoes, and the peak holds for the sound as written apart from dither and
 * rounding. The same recipe and seed lead to the same noise.
 */
#include "soundgen/Sound.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "soundgen/JsonRead.h"
#include "soundgen/Score.h"

namespace soundgen {

std::optional<Buffer> RenderSound(const nlohmann::json& recipe, uint32_t seed, std::string* error) {
    auto score = ReadScore(recipe, error);
    if (!score)
        return std::nullopt;
    JsonRead read;
    int channels = read.Int(recipe, "channels", score->loop ? 2 : 1);
    if (channels != 1 && channels != 2) {
        *error = "\"channels\" is 1 or 2";
        return std::nullopt;
    }
    // The length is fixed before any note is drawn: 30 seconds gives 1323000 frames. What rings
    // past it is dropped in a one-shot and wrapped to the start in a loop.
    size_t frames = static_cast<size_t>(std::llround(score->seconds * kSampleRate));
    Buffer buffer(channels, frames, score->loop);
    uint32_t noteSeed = seed;
    for (const Note& note : score->notes) {
        // Steps a linear congruential generator so that each note gets its own noise. The seed
        // depends on the note's place in the list, so inserting a note changes the noise of those
        // after it.
        noteSeed = noteSeed * 1664525u + 1013904223u;
        if (!RenderNote(note, buffer, noteSeed, error))
            return std::nullopt;
    }
    if (recipe.contains("echo")) {
        const auto& e = recipe["echo"];
        float time = read.Number(e, "time", 0.3f), feedback = read.Number(e, "feedback", 0.3f);
        // Feedback is capped below 1 so that the repeats die away.
        ApplyEcho(buffer, time, std::min(feedback, 0.9f), read.Number(e, "mix", 0.2f));
    }
    if (recipe.contains("reverb")) {
        const auto& r = recipe["reverb"];
        Reverb room(read.Number(r, "room", 0.5f), read.Number(r, "damping", 0.4f));
        room.Apply(buffer, read.Number(r, "mix", 0.2f));
    }
    if (!buffer.wraps) {
        // A one-shot ends on silence even if a note rang past its length.
        size_t fade = std::min<size_t>(frames, kSampleRate / 100);
        // Counts back from the last frame, which is multiplied by 0. The fade covers 441 frames
        // (10 ms), or the whole sound if it is shorter, which keeps the index from running below
        // zero.
        for (size_t i = 0; i < fade; ++i)
            for (int c = 0; c < channels; ++c)
                buffer.samples[(frames - 1 - i) * channels + c] *=
                    static_cast<float>(i) / static_cast<float>(fade);
    }
    // Measured after effects and fade, since both can change the peak; a peak of zero is refused
    // before the division below.
    float peak = buffer.Peak();
    if (peak <= 0) {
        *error = "the sound is silent";
        return std::nullopt;
    }
    float target =
        DbToGain(std::min(read.Number(recipe, "peak", -6.0f), -0.5f));  // never full scale
    // Wrong values met in "channels", "echo", "reverb" and "peak" are reported together here, once
    // the sound has been rendered.
    if (!read.ok()) {
        *error = read.problem();
        return std::nullopt;
    }
    buffer.Scale(target / peak);
    return buffer;
}

bool WriteWav(const std::string& path, const Buffer& buffer, std::string* error) {
    // The deleter closes the file on every return path.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        *error = "cannot write " + path;
        return false;
    }
    // Bytes are written low byte first by hand, so the file does not depend on the machine's byte
    // order.
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
        std::fwrite(b, 1, 4, file.get());
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        std::fwrite(b, 1, 2, file.get());
    };
    uint32_t dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);
    uint16_t channels = static_cast<uint16_t>(buffer.channels);
    std::fwrite("RIFF", 1, 4, file.get());
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header, plus the samples.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, file.get());
    u32(16);
    u16(1);  // PCM
    u16(channels);
    u32(kSampleRate);
    u32(kSampleRate * channels * 2u);
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, file.get());
    u32(dataBytes);
    // A fixed seed, so that equal buffers give equal files.
    Rng dither(12345);
    std::vector<uint8_t> bytes(dataBytes);
    for (size_t i = 0; i < buffer.samples.size(); ++i) {
        float tpdf = (dither.Next() + dither.Next()) * 0.5f;  // triangular, +-1 LSB
        long v = std::lround(buffer.samples[i] * 32767.0f + tpdf);
        // A full-scale sample plus dither can round to 32768, which would turn negative in 16
        // bits.
        v = std::max(-32767L, std::min(32767L, v));
        auto s = static_cast<uint16_t>(static_cast<int16_t>(v));
        bytes[i * 2] = static_cast<uint8_t>(s);
        bytes[i * 2 + 1] = static_cast<uint8_t>(s >> 8);
    }
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    if (std::ferror(file.get())) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace soundgen
