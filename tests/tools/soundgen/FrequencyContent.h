/*
 * Turns a stretch of samples into a power spectrum whose bins can be read as frequencies. Power
 * windows kFrame samples, transforms them in place with Fft and keeps the lower half, and BinHz
 * turns an index into that half back into hertz. The two agree only because they share kFrame.
 */
#pragma once
// Measuring sounds in tests: a plain radix-2 FFT and what the checks read from it.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundtest {

// The size must be a power of two, since both the reordering and the doubling lengths depend on
// it.
inline void Fft(std::vector<std::complex<double>>& a) {
    size_t n = a.size();
    // Puts the elements in bit-reversed order, which lets the butterflies below work in place.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        double ang = -2 * std::numbers::pi / static_cast<double>(len);
        std::complex<double> wl(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= wl;
            }
        }
    }
}

constexpr size_t kFrame = 2048;

// Power spectrum of one Hann-windowed frame starting at `at` (zeros past the end).
inline std::vector<double> Power(const std::vector<float>& x, size_t at) {
    std::vector<std::complex<double>> a(kFrame);
    for (size_t i = 0; i < kFrame; ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kFrame);
        a[i] = at + i < x.size() ? x[at + i] * w : 0.0;
    }
    Fft(a);
    // For real input the upper half mirrors the lower, so it is dropped.
    std::vector<double> p(kFrame / 2);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = std::norm(a[i]);
    return p;
}

// At 44100 Hz one bin spans 44100 / 2048 = 21.5 Hz.
inline double BinHz(size_t bin, double rate) {
    return static_cast<double>(bin) * rate / kFrame;
}

}  // namespace soundtest
