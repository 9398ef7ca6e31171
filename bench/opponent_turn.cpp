// What a player waits for while the computer thinks: the opponent's whole turn as the game runs
// it (slots, search, cross checks, choice), first call on each position, from the rack and the
// board to the chosen word. Workload: self-play games of two opponents at each difficulty on the
// shipped word lists and settings, 200 games per difficulty. Also what the word lists cost: the
// bytes the dictionary and its letter trees hold (every allocation counted, mapped blocks too),
// the constructor's one piece and the longest parsing tick.

#include "../tests/support/game/SelfPlay.h"

#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "setting/config/GameSettings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Live bytes of every allocation made through operator new; each block carries its size.
std::atomic<long long> liveBytes{0};
constexpr std::size_t HEADER = alignof(std::max_align_t);

// alignment: at most HEADER goes through malloc; more is asked of aligned_alloc with a header
// of the alignment's own size (the arenas of the trees and the slots ask for it).
void* allocate(std::size_t size, std::size_t alignment = HEADER)
{
    const std::size_t header = std::max(HEADER, alignment);
    void* block = alignment <= HEADER
                      ? std::malloc(size + header)
                      : std::aligned_alloc(alignment, (size + header + alignment - 1) / alignment * alignment);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    liveBytes += static_cast<long long>(size);
    return static_cast<char*>(block) + header;
}

void release(void* pointer, std::size_t alignment = HEADER) noexcept
{
    if (!pointer) return;
    void* block = static_cast<char*>(pointer) - std::max(HEADER, alignment);
    liveBytes -= static_cast<long long>(*static_cast<std::size_t*>(block));
    std::free(block);
}

std::string readConfig(const std::string& name)
{
    std::ifstream file(std::string(TAVVIX_GAME_DIR) + "/assets/config/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

constexpr int GAMES_PER_DIFFICULTY = 200;  // a first argument sets another count (for profiling)
const char* const DIFFICULTY_NAMES[] = {"", "easy", "medium", "hard"};

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* pointer) noexcept
{
    release(pointer);
}
void operator delete[](void* pointer) noexcept
{
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    release(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    release(pointer);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return allocate(size, static_cast<std::size_t>(alignment));
}
void operator delete(void* pointer, std::align_val_t alignment) noexcept
{
    release(pointer, static_cast<std::size_t>(alignment));
}
void operator delete[](void* pointer, std::align_val_t alignment) noexcept
{
    release(pointer, static_cast<std::size_t>(alignment));
}
void operator delete(void* pointer, std::size_t, std::align_val_t alignment) noexcept
{
    release(pointer, static_cast<std::size_t>(alignment));
}
void operator delete[](void* pointer, std::size_t, std::align_val_t alignment) noexcept
{
    release(pointer, static_cast<std::size_t>(alignment));
}

int main(int argc, char** argv)
{
    const int gamesPerDifficulty = argc > 1 ? std::max(1, std::atoi(argv[1])) : GAMES_PER_DIFFICULTY;
    using namespace game::gameplay;
    const std::string userWords = readConfig("user_words.txt");
    const std::string opponentWords = readConfig("opponent_words.txt");
    const setting::config::GameSettings settings(readConfig("settings.txt"));
    if (userWords.empty() || opponentWords.empty()) {
        std::fprintf(stderr, "opponent_turn: no word lists under %s\n", TAVVIX_GAME_DIR);
        return 1;
    }

    // The search traces slots deeper than a letter's tree; that is the game's log, not its work.
    long long traced = 0;
    platform::base::setTraceSink([&](const std::string&) { ++traced; });
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    platform::runtime::Scheduler::setCurrent(&scheduler);

    const long long before = liveBytes;
    utils::Random random(2026);
    const double constructStart = cpuMilliseconds();
    intellect::WordsDictionary dictionary(userWords, opponentWords, settings.bag().symbolsCost(), random);
    const double constructMs = cpuMilliseconds() - constructStart;
    dictionary.parse();
    double longestTick = 0;
    while (!dictionary.isIndexed()) {
        clock.advance(static_cast<int64_t>(intellect::WordsDictionary::PARSE_TICK_MS));
        const double start = cpuMilliseconds();
        scheduler.fireDueTimers();
        longestTick = std::max(longestTick, cpuMilliseconds() - start);
    }
    const long long dictionaryBytes = liveBytes - before;

    support::game::SelfPlay selfPlay(settings, dictionary);
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        std::vector<double> times;
        for (int game = 0; game < gamesPerDifficulty; ++game)
            selfPlay.play(static_cast<std::uint64_t>(difficulty * 100000 + game), difficulty,
                          [&](const support::game::SelfPlay::Turn& turn) { times.push_back(turn.cpuMilliseconds); });
        std::sort(times.begin(), times.end());
        const double total = std::accumulate(times.begin(), times.end(), 0.0);
        const double p95 = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 95 / 100)];
        std::printf("opponent_turn %s turns=%zu mean_ms=%.4f p95_ms=%.4f max_ms=%.4f\n", DIFFICULTY_NAMES[difficulty],
                    times.size(), times.empty() ? 0 : total / times.size(), p95, times.empty() ? 0 : times.back());
    }
    std::printf("dictionary_bytes=%lld\n", dictionaryBytes);
    std::printf("dictionary_construct_ms=%.3f\n", constructMs);
    std::printf("parse_tick_max_ms=%.3f\n", longestTick);
    platform::runtime::Scheduler::setCurrent(nullptr);
    platform::base::setTraceSink({});
    std::fprintf(stderr, "opponent_turn: %lld trace lines left out\n", traced);
    return 0;
}
