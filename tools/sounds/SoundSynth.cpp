// sound_synth <folder>: writes the game's sounds as MP3 files into the folder.
#include "Mp3Encoder.h"
#include "Voices.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Peak levels relative to full scale: -3 dB is an amplitude of about 0.71 and -6 dB about 0.50.
constexpr double EFFECT_PEAK_DB = -3;
constexpr double MUSIC_PEAK_DB = -6;
constexpr double EDGE_FADE = 0.005;

// A knock: a noise burst that has all but died after 36 ms, over a short pluck that gives it its
// pitch.
void thud(Track& t, Noise& n, double hz)
{
    burst(t, n, 0, 0.006, 1500, 0.8);
    pluck(t, 0, hz, 0.18, 0.8, 0.05);
}

// Doubles each note with a bell and a pluck. The levels simply add up, so a chord of five notes
// can pass 1 here; main scales the finished track.
void chord(Track& t, double at, std::initializer_list<int> notes, double seconds)
{
    for (int note : notes) {
        bell(t, at, noteHz(note), seconds, 0.25);
        pluck(t, at, noteHz(note), seconds, 0.2, seconds / 3);
    }
}

// 16 bars of 4/4 at 96 beats a minute, 40 seconds: C, Am, F, G four times, with a pad, a bass on
// beats one and three, an arpeggio in eighths and a bell every fourth bar.
void music(Track& t, Noise&)
{
    // Four beats at 96 a minute last 4 * 60 / 96 = 2.5 seconds, and 16 such bars fill the 40
    // seconds given in the recipe. A change to one needs the other changed too.
    constexpr double BAR = 2.5;
    constexpr double EIGHTH = BAR / 8;
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // Positions within the bar's triad, not notes: over C the eighths climb 60, 64, 67 and come
    // back, an octave up.
    const int arpeggio[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < 16; ++bar) {
        const int* triad = chords[bar % 4];
        double at = bar * BAR;
        // Each pad sounds 0.6 seconds into the next bar, so the chords cross over. The last one
        // starts at 37.5 and ends at 40.6, which the circular track carries round to the first
        // bar.
        for (int i = 0; i < 3; ++i) pad(t, at, noteHz(triad[i]), BAR + 0.6, 0.10);
        pluck(t, at, noteHz(triad[0] - 24), 1.2, 0.35, 0.5);
        pluck(t, at + BAR / 2, noteHz(triad[0] - 24), 1.2, 0.30, 0.5);
        for (int step = 0; step < 8; ++step)
            pluck(t, at + step * EIGHTH, noteHz(triad[arpeggio[step]] + 12), 0.6, 0.16, 0.25, step % 2 ? 0.35 : -0.35);
        if (bar % 4 == 3) bell(t, at + BAR / 2, noteHz(triad[2] + 24), 1.6, 0.12, 0.2);
    }
}

// One output file. The length is fixed before drawing: what an effect draws past its end is lost,
// while music wraps to the start. The file name has no extension; main adds it.
struct Recipe {
    std::string file;
    double seconds;
    uint64_t seed;
    std::function<void(Track&, Noise&)> draw;
    // Selects a stereo, circular track and the music peak level; otherwise the track is mono and
    // has hard ends.
    bool isMusic = false;
};

// Levels within a recipe matter only against each other, because main normalizes every track: a
// lone bell at 0.5 ends up as loud as one at 1.
std::vector<Recipe> recipes()
{
    return {
        {"backgroundMusic", 40.0, 1, music, true},
        {"ButtonClick", 0.06, 2,
         [](Track& t, Noise& n) {
             burst(t, n, 0, 0.004, 4000, 0.5);
             pluck(t, 0, 2000, 0.05, 1.0, 0.015);
         }},
        {"tilePickUp", 0.15, 3,
         [](Track& t, Noise& n) {
             burst(t, n, 0, 0.003, 3000, 0.6);
             pluck(t, 0, 660, 0.08, 0.6, 0.03);
             pluck(t, 0.03, 880, 0.1, 0.6, 0.03);
         }},
        {"tileDrop", 0.2, 4, [](Track& t, Noise& n) { thud(t, n, 196); }},
        {"tileToBag", 0.4, 5, [](Track& t, Noise& n) { whoosh(t, n, 0, 0.4, 600, 3000, 1.0); }},
        {"tileFromBag", 0.4, 6, [](Track& t, Noise& n) { whoosh(t, n, 0, 0.4, 3000, 600, 1.0); }},
        {"recall", 0.45, 7,
         [](Track& t, Noise& n) {
             whoosh(t, n, 0, 0.3, 2500, 800, 0.4);
             pluck(t, 0.00, noteHz(79), 0.28, 0.5, 0.12);
             pluck(t, 0.08, noteHz(76), 0.28, 0.5, 0.12);
             // The last of three falling notes ends at 0.16 + 0.28 = 0.44 seconds, just inside the
             // 0.45 of the track.
             pluck(t, 0.16, noteHz(72), 0.28, 0.5, 0.12);
         }},
        {"opponentTurn", 0.6, 8,
         [](Track& t, Noise&) {
             pluck(t, 0.00, noteHz(69), 0.4, 0.6, 0.2);
             pluck(t, 0.18, noteHz(64), 0.4, 0.6, 0.2);
         }},
        {"userSubmit", 0.8, 9,
         [](Track& t, Noise&) {
             const int notes[] = {72, 76, 79, 84};
             for (int i = 0; i < 4; ++i) bell(t, i * 0.08, noteHz(notes[i]), 0.55, 0.4);
         }},
        {"x2Letter", 0.7, 10, [](Track& t, Noise&) { bell(t, 0, noteHz(88), 0.7, 0.5); }},
        {"x3Letter", 0.8, 11,
         [](Track& t, Noise&) {
             bell(t, 0, noteHz(88), 0.7, 0.5);
             bell(t, 0.1, noteHz(93), 0.7, 0.5);
         }},
        {"x2Word", 0.8, 12,
         [](Track& t, Noise&) {
             bell(t, 0, noteHz(84), 0.8, 0.5);
             bell(t, 0, noteHz(91), 0.8, 0.35);
         }},
        {"x3Word", 1.0, 13,
         [](Track& t, Noise&) {
             const int notes[] = {84, 88, 91, 96};
             // Each later note is shorter by its own delay, so all four end together at 1.0
             // second.
             for (int i = 0; i < 4; ++i) bell(t, i * 0.06, noteHz(notes[i]), 1.0 - i * 0.06, 0.4);
         }},
        {"score", 0.3, 14,
         [](Track& t, Noise&) {
             pluck(t, 0, noteHz(83), 0.08, 0.5, 0.05);
             pluck(t, 0.07, noteHz(88), 0.22, 0.5, 0.08);
         }},
        {"gameOver", 2.8, 15,
         [](Track& t, Noise&) {
             chord(t, 0.0, {53, 57, 60, 65}, 0.8);
             chord(t, 0.7, {55, 59, 62, 67}, 0.8);
             // The first two chords overlap the next by 0.1 seconds; this one starts at 1.4 and
             // rings for 1.4, filling the track to its end at 2.8.
             chord(t, 1.4, {48, 60, 64, 67, 72}, 1.4);
         }},
        {"drop_tile_on_red_multiplier", 0.35, 16,
         [](Track& t, Noise& n) {
             thud(t, n, 196);
             bell(t, 0.02, noteHz(79), 0.3, 0.4);
         }},
        {"drop_tile_on_blue_multiplier", 0.35, 17,
         [](Track& t, Noise& n) {
             thud(t, n, 196);
             bell(t, 0.02, noteHz(88), 0.3, 0.4);
         }},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: sound_synth <folder>\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const Recipe& recipe : recipes()) {
        Track track(recipe.seconds, recipe.isMusic ? 2 : 1, recipe.isMusic);
        // A new generator for each recipe keeps the sounds independent: adding or reordering
        // recipes leaves the noise of the others unchanged.
        Noise noise(recipe.seed);
        recipe.draw(track, noise);
        track.fadeEdges(EDGE_FADE);
        // Comes after the fade, so that the peak is measured on the final shape; fading afterwards
        // could lower it below the target.
        track.normalize(recipe.isMusic ? MUSIC_PEAK_DB : EFFECT_PEAK_DB);
        std::string path = (folder / (recipe.file + ".mp3")).string();
        // The first failure ends the run; files already written stay in the folder.
        if (!writeMp3(path, track.samples(), track.channels())) {
            std::cerr << "sound_synth: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
