// Time of one durable flush of a 10 KB record (temporary file, fsync, rename, fsync of the
// folder), on the disk of the build tree rather than a memory-backed /tmp.
#include "platform/storage/LocalStore.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main()
{
    const std::filesystem::path folder = std::filesystem::path(TAVVIX_GAME_DIR).parent_path() / "bench-store-flush";
    std::filesystem::remove_all(folder);

    platform::storage::LocalStore store("velmora.tavvix", "/", folder);
    store.set("velmora.tavvix.progress.so", std::string(10 * 1024, 'x'));
    store.set("velmora.tavvix.sound_mute", 1);

    constexpr int RUNS = 41;
    std::vector<double> ms;
    for (int run = 0; run < RUNS; ++run) {
        store.set("velmora.tavvix.sound_mute", run % 2);
        auto start = std::chrono::steady_clock::now();
        store.flush();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + RUNS / 2, ms.end());
    std::printf("store_flush_ms=%.3f\n", ms[RUNS / 2]);

    std::filesystem::remove_all(folder);
    return 0;
}
