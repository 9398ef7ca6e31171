// The two word lists: the bytes up to the first NUL are the player's list, the rest the
// opponent's. Both are parsed, indexed and searched.
#include "game/gameplay/intellect/WordsDictionary.h"
#include "platform/base/Trace.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"
#include "utils/Random.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Splits the input at the first NUL; without one, find returns npos, so the player's list is the
// whole text and the opponent's is empty. The npos test is needed because npos + 1 wraps to 0 and
// would give the opponent the whole text too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t split = text.find('\0');
    const std::string user = text.substr(0, split);
    const std::string opponent = split == std::string::npos ? std::string() : text.substr(split + 1);

    platform::base::setTraceSink([](const std::string&) {});
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler(clock);
    // The current scheduler is a pointer to a local object, so it is cleared before returning; the
    // inner block destroys the dictionary while that pointer is still set.
    platform::runtime::Scheduler::setCurrent(&scheduler);
    {
        utils::Random random(1);
        game::gameplay::intellect::WordsDictionary dictionary(user, opponent, {{"a", 1}}, random);
        dictionary.parse();
        // Firing due timers drives the indexing, for at most 100 steps of 30 on the manual clock.
        for (int tick = 0; tick < 100 && !dictionary.isIndexed(); ++tick) {
            clock.advance(30);
            scheduler.fireDueTimers();
        }
        for (std::size_t length = 0; length <= 6 && length <= user.size(); ++length) {
            dictionary.getUserWordsByMask(user.substr(0, length));
            dictionary.doYouHaveUserWord(user.substr(0, length));
        }
        dictionary.getRandomUserShortestWord();
        dictionary.getTreeByRootSymbol(opponent.substr(0, 1));
    }
    platform::runtime::Scheduler::setCurrent(nullptr);
    platform::base::setTraceSink({});
    return 0;
}
