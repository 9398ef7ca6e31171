/*
 * Builds sounds by adding voices into a float buffer. Each voice turns its start and length into
 * frames, computes one value per frame and hands it to Track::add, which deals with pan and with
 * frames outside the track. Voices sum, so they may overlap and pass 1 until normalize scales the
 * mix; fading and normalizing belong after the last voice. Noise voices advance the generator they
 * are given, so the order of their calls changes the result.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr double ATTACK = 0.002;  // seconds; keeps every onset free of a click

double envelopeAttack(double t)
{
    return t < ATTACK ? t / ATTACK : 1.0;
}

// Rounds instead of truncating, so a product that lands just under a whole frame does not lose
// that frame.
int64_t frameOf(double seconds)
{
    return static_cast<int64_t>(std::llround(seconds * RATE));
}
}  // namespace

Track::Track(double seconds, int channels, bool circular)
    : _data(static_cast<size_t>(frameOf(seconds) * channels), 0.0f), _channels(channels), _circular(circular)
{}

void Track::add(int64_t frame, float value, double pan)
{
    int64_t count = frames();
    // The remainder keeps the sign of a negative frame, hence the second step: with 100 frames, -3
    // becomes 97 and 205 becomes 5. A circular track must have at least one frame.
    if (_circular)
        frame = ((frame % count) + count) % count;
    else if (frame < 0 || frame >= count)
        return;
    if (_channels == 1) {
        _data[static_cast<size_t>(frame)] += value;
        return;
    }
    // Pan only lowers the far side: 0.35 gives left 0.65 and right 1, and 0 leaves both at full
    // level. A mono track ignores pan.
    _data[static_cast<size_t>(frame * 2)] += value * static_cast<float>(std::min(1.0, 1.0 - pan));
    _data[static_cast<size_t>(frame * 2 + 1)] += value * static_cast<float>(std::min(1.0, 1.0 + pan));
}

void Track::normalize(double peakDb)
{
    float peak = 0;
    for (float s : _data) peak = std::max(peak, std::fabs(s));
    // Silence is left as it is, since there is no peak to divide by.
    if (peak == 0) return;
    float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& s : _data) s *= gain;
}

void Track::fadeEdges(double seconds)
{
    // Capped at half the track so the two ramps never overlap. A ramp of 4 frames gives gains 0,
    // 0.25, 0.5 and 0.75 inwards from each end, so the outermost frames become zero.
    int64_t ramp = std::min(frameOf(seconds), frames() / 2);
    for (int64_t i = 0; i < ramp; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(ramp);
        for (int c = 0; c < _channels; ++c) {
            _data[static_cast<size_t>(i * _channels + c)] *= g;
            _data[static_cast<size_t>((frames() - 1 - i) * _channels + c)] *= g;
        }
    }
}

float Noise::next()
{
    // A xorshift step. A state of zero would stay zero forever, which is why the constructor adds
    // 1 to the scaled seed.
    _state ^= _state << 13;
    _state ^= _state >> 7;
    _state ^= _state << 17;
    // The top 53 bits divided by 2^52 give 0 to 2, shifted down to -1 to 1.
    return static_cast<float>(static_cast<double>(_state >> 11) / static_cast<double>(1ull << 52)) - 1.0f;
}

// Equal temperament around A at note 69: 69 gives 440 Hz, 81 gives 880 and 60 about 261.6.
double noteHz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void pluck(Track& track, double at, double hz, double seconds, double amp, double decay, double pan)
{
    int64_t start = frameOf(at);
    int64_t count = frameOf(seconds);
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        double value = 0;
        // Partials stop below 17640 Hz, clear of the 22050 Hz limit above which they would fold
        // back as false tones. At 2000 Hz all six sound; at 4000 Hz only four do.
        for (int n = 1; n <= 6 && n * hz < RATE / 2.5; ++n)
            value += std::sin(TWO_PI * hz * n * t) / n * std::exp(-t * n / decay);
        double release = std::min(1.0, (seconds - t) / 0.01);  // no cut at the end
        track.add(start + i, static_cast<float>(amp * value * envelopeAttack(t) * release), pan);
    }
}

void bell(Track& track, double at, double hz, double seconds, double amp, double pan)
{
    // The three tables run in parallel, one column per partial. The fundamental falls to e^-3,
    // about 5 percent, by the end of the note, and the higher partials die sooner.
    static constexpr double ratios[] = {1.0, 2.0, 2.76, 4.07, 5.4};
    static constexpr double levels[] = {1.0, 0.5, 0.35, 0.2, 0.12};
    static constexpr double decays[] = {1.0, 0.6, 0.45, 0.3, 0.2};
    int64_t start = frameOf(at);
    int64_t count = frameOf(seconds);
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        double value = 0;
        for (int p = 0; p < 5; ++p)
            if (hz * ratios[p] < RATE / 2.5)
                value += levels[p] * std::sin(TWO_PI * hz * ratios[p] * t) * std::exp(-t / (seconds * decays[p] / 3));
        double release = std::min(1.0, (seconds - t) / 0.02);
        track.add(start + i, static_cast<float>(amp * value * envelopeAttack(t) * release), pan);
    }
}

void pad(Track& track, double at, double hz, double seconds, double amp)
{
    int64_t start = frameOf(at);
    int64_t count = frameOf(seconds);
    double rise = std::min(0.5, seconds / 3);
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        double shape = std::min({1.0, t / rise, (seconds - t) / rise});
        // Turns the straight ramps into a raised cosine, which starts and ends with no corner:
        // 0.25 becomes about 0.15, and 0.5 stays 0.5.
        shape = 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(shape, 0.0));
        double left = std::sin(TWO_PI * hz * 0.998 * t) + 0.3 * std::sin(TWO_PI * hz * 2 * t);
        double right = std::sin(TWO_PI * hz * 1.002 * t) + 0.3 * std::sin(TWO_PI * hz * 2.004 * t);
        // Full pan to each side keeps the two detuned tones apart. On a mono track both land in
        // the same sample and beat against each other.
        track.add(start + i, static_cast<float>(amp * shape * left), -1);
        track.add(start + i, static_cast<float>(amp * shape * right), 1);
    }
}

void whoosh(Track& track, Noise& noise, double at, double seconds, double fromHz, double toHz, double amp)
{
    int64_t start = frameOf(at);
    int64_t count = frameOf(seconds);
    double low = 0, band = 0;  // a state-variable filter
    for (int64_t i = 0; i < count; ++i) {
        double progress = static_cast<double>(i) / static_cast<double>(count);
        // Glides by equal ratios, as the ear hears pitch: from 600 to 3000 Hz the midpoint is
        // about 1342, not 1800. Both ends must be above zero.
        double centre = fromHz * std::pow(toHz / fromHz, progress);
        double f = 2 * std::sin(std::numbers::pi * centre / RATE);
        double high = noise.next() - low - 0.7 * band;
        // The order matters: band takes in the new high value first, and low then uses the updated
        // band. Both carry over to the next frame.
        band += f * high;
        low += f * band;
        double shape = std::sin(std::numbers::pi * progress);
        track.add(start + i, static_cast<float>(amp * band * shape * shape));
    }
}

void burst(Track& track, Noise& noise, double at, double decay, double lowpassHz, double amp)
{
    int64_t start = frameOf(at);
    // After six decay times the level is e^-6, about 0.25 percent, so stopping there is not heard.
    int64_t count = frameOf(decay * 6);
    // Coefficient of a one-pole low-pass: at 1500 Hz it is about 0.19, so each step moves 19
    // percent of the way to the new noise value.
    double a = 1 - std::exp(-TWO_PI * lowpassHz / RATE);
    double smooth = 0;
    for (int64_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / RATE;
        smooth += a * (noise.next() - smooth);
        track.add(start + i, static_cast<float>(amp * smooth * std::exp(-t / decay) * envelopeAttack(t)));
    }
}
