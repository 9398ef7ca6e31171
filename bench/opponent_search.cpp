// Self-play of the computer opponent with the shipped word lists: search times per difficulty,
// the memory both word lists and all letter trees hold, and the longest parsing tick.

#include "../tests/support/game/SelfPlay.h"

#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "setting/config/GameSettings.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Bytes the heap has handed out and not taken back.
long long liveBytes()
{
    // The absolute figure also includes whatever was allocated earlier, so only the difference
    // between two readings is of use.
    return static_cast<long long>(mallinfo2().uordblks);
}

// A file that cannot be opened yields an empty string rather than an error, and main relies on
// that to notice missing word lists.
std::string readConfig(const std::string& name)
{
    std::ifstream file(std::string(TAVVIX_GAME_DIR) + "/assets/config/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The time this thread has run, so that other work on a shared machine does not count.
double cpuMilliseconds()
{
    // Seconds and nanoseconds are both brought to milliseconds: 2 s and 500,000,000 ns give 2000 +
    // 500 = 2500.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

constexpr int GAMES_PER_DIFFICULTY = 200;
// Difficulties run from 1 to 3 and index this array directly, so entry 0 is only a filler.
const char* const DIFFICULTY_NAMES[] = {"", "easy", "medium", "hard"};

}  // namespace

int main()
{
    using namespace game::gameplay;
    const std::string userWords = readConfig("user_words.txt");
    const std::string opponentWords = readConfig("opponent_words.txt");
    const setting::config::GameSettings settings(readConfig("settings.txt"));
    if (userWords.empty() || opponentWords.empty()) {
        std::fprintf(stderr, "opponent_search: no word lists under %s\n", TAVVIX_GAME_DIR);
        return 1;
    }

    // The search traces slots deeper than a letter's tree; that is the game's log, not its work.
    long long traced = 0;
    // The sink holds a reference to the local counter, so it has to be replaced before main
    // returns.
    platform::base::setTraceSink([&](const std::string&) { ++traced; });
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    platform::runtime::Scheduler::setCurrent(&scheduler);

    // Taken just before the dictionary is built, so the later difference leaves out the raw texts
    // and the settings.
    const long long before = liveBytes();
    game::Random random(2026);
    intellect::WordsDictionary dictionary(userWords, opponentWords, settings.bag().symbolsCost(), random);
    dictionary.parse();
    double longestTick = 0;
    // Each pass moves the manual clock on by one tick period and fires what is due, so parsing
    // runs without real waiting and each pass can be timed alone. The loop ends only once the
    // index is complete.
    while (!dictionary.isIndexed()) {
        clock.advance(static_cast<int64_t>(intellect::WordsDictionary::PARSE_TICK_MS));
        const double start = cpuMilliseconds();
        scheduler.fireDueTimers();
        longestTick = std::max(longestTick, cpuMilliseconds() - start);
    }
    // Read before SelfPlay exists, so the memory of the games stays out of the figure.
    const long long dictionaryBytes = liveBytes() - before;

    game::testing::SelfPlay selfPlay(settings, dictionary);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        std::vector<double> times;
        long long words = 0;
        // The seed gives each game its own number, for example 200005 for game 5 at difficulty 2.
        // The ranges of the difficulties stay apart as long as there are fewer than 100,000 games
        // each.
        for (int game = 0; game < GAMES_PER_DIFFICULTY; ++game)
            selfPlay.play(static_cast<std::uint64_t>(difficulty * 100000 + game), difficulty,
                          [&](const game::testing::SelfPlay::Turn& turn) {
                              // Both helpers are built for each turn's board before the clock is
                              // read, so the times cover the search alone.
                              const intellect::BoardUtility utility(turn.board, dictionary);
                              const intellect::WordsAI wordsAI(dictionary, settings.bag(), utility);
                              const double start = cpuMilliseconds();
                              const auto found = wordsAI.search(turn.board, &turn.rack, turn.length);
                              times.push_back(cpuMilliseconds() - start);
                              words += static_cast<long long>(found.size());
                          });
        std::sort(times.begin(), times.end());
        const double total = std::accumulate(times.begin(), times.end(), 0.0);
        // With 200 times the index is min(199, 190) = 190. The empty case must be tested first,
        // because size() - 1 would wrap around for an empty vector.
        const double p95 = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 95 / 100)];
        // The total is in milliseconds, so 500 words in 250 ms are printed as 2000 per second. A
        // zero total prints 0 instead of dividing.
        std::printf("opponent_search %s searches=%zu mean_ms=%.4f p95_ms=%.4f max_ms=%.4f words_per_s=%.0f\n",
                    DIFFICULTY_NAMES[difficulty], times.size(), times.empty() ? 0 : total / times.size(), p95,
                    times.empty() ? 0 : times.back(), total > 0 ? words / (total / 1000) : 0);
    }
    std::printf("dictionary_bytes=%lld\n", dictionaryBytes);
    std::printf("parse_tick_max_ms=%.3f\n", longestTick);
    // Both globals refer to locals of main, so they are reset before those locals are destroyed.
    platform::runtime::Scheduler::setCurrent(nullptr);
    platform::base::setTraceSink({});
    std::fprintf(stderr, "opponent_search: %lld trace lines left out\n", traced);
    return 0;
}
