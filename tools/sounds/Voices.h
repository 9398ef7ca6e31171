#pragma once

#include <cstdint>
#include <vector>

constexpr int RATE = 44100;

// A sound being built: interleaved float frames. A circular track wraps what runs past its end
// back to its start, so the finished track loops without a seam.
class Track {
public:
    Track(double seconds, int channels, bool circular = false);

    int channels() const { return _channels; }
    int64_t frames() const { return static_cast<int64_t>(_data.size()) / _channels; }
    const std::vector<float>& samples() const { return _data; }

    // Adds a value at a frame; pan -1 to 1 spreads it over a stereo track.
    void add(int64_t frame, float value, double pan = 0);

    void normalize(double peakDb);
    void fadeEdges(double seconds);

private:
    std::vector<float> _data;
    int _channels;
    bool _circular;
};

// A fixed-seed generator: the same noise every build.
class Noise {
public:
    explicit Noise(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float next();  // uniform in -1 ... 1

private:
    uint64_t _state;
};

double noteHz(int midiNote);

// A struck tone: harmonic partials (1/n), each decaying faster than the one below it.
void pluck(Track& track, double at, double hz, double seconds, double amp, double decay, double pan = 0);
// A bell: inharmonic partials with a long ring.
void bell(Track& track, double at, double hz, double seconds, double amp, double pan = 0);
// A soft held tone with slow attack and release, slightly detuned between the sides.
void pad(Track& track, double at, double hz, double seconds, double amp);
// Band-passed noise whose centre glides from fromHz to toHz under a rise-and-fall envelope.
void whoosh(Track& track, Noise& noise, double at, double seconds, double fromHz, double toHz, double amp);
// A short noise burst with an exponential decay: the attack of a click or a knock.
void burst(Track& track, Noise& noise, double at, double decay, double lowpassHz, double amp);
