#include "game/gameplay/intellect/WordLines.h"

#include "platform/base/Trace.h"

#include <bit>
#include <cstring>
#include <limits>

namespace game::gameplay::intellect {

namespace {

// The first eight bytes of a line as a number that orders as they do, the bytes past the line's
// end as 0; eight bytes must be readable from the line's start.
std::uint64_t orderKey(std::string_view line)
{
    std::uint64_t key = 0;
    std::memcpy(&key, line.data(), 8);
    if constexpr (std::endian::native == std::endian::little) key = __builtin_bswap64(key);  // first byte on top
    if (line.size() >= 8) return key;
    return line.empty() ? 0 : key & ~(~std::uint64_t{0} >> (8 * line.size()));
}

}  // namespace

WordLines::WordLines(const std::string& text, std::string_view separator, const std::string& fileName,
                     std::string_view foreignBreak)
    : _text(text), _separatorSize(static_cast<std::uint32_t>(separator.size()))
{
    if (_text.size() >= std::numeric_limits<std::uint32_t>::max() - separator.size()) {
        platform::base::trace("Error :: word list", fileName, "is too long to index:", _text.size(), "bytes");
        std::string().swap(_text);
        _starts = {0, _separatorSize};
        return;
    }
    const std::size_t unsorted = split(separator);
    checkBreaks(foreignBreak, fileName);
    if (unsorted)
        platform::base::trace("Warning :: word list", fileName, "is not in ascending order at line", unsorted);
}

std::size_t WordLines::split(std::string_view separator)
{
    const char* const begin = _text.data();
    const char* const end = begin + _text.size();
    _starts.reserve(_text.size() / AVERAGE_LINE_BYTES + 2);
    _starts.push_back(0);
    std::size_t unsorted = 0;  // the first line before its predecessor, from 1; 0 for none
    std::string_view previous;
    std::uint64_t previousKey = 0;
    bool previousKeyed = false;
    const auto addLine = [&](const char* from, const char* to) {
        const std::string_view line(from, static_cast<std::size_t>(to - from));
        // sorted neighbours mostly differ in their first eight bytes: a comparison of numbers
        // settles those without a loop or a call
        const bool keyed = end - from >= 8;
        const std::uint64_t key = keyed ? orderKey(line) : 0;
        if (!unsorted && _starts.size() >= 2 &&
            (keyed && previousKeyed && key != previousKey ? key < previousKey : line < previous))
            unsorted = _starts.size();
        _starts.push_back(static_cast<std::uint32_t>(to - begin) + _separatorSize);
        previous = line;
        previousKey = key;
        previousKeyed = keyed;
    };
    const char* from = begin;
    for (const char* at = begin; !separator.empty();) {
        at = static_cast<const char*>(std::memchr(at, separator.front(), static_cast<std::size_t>(end - at)));
        if (!at) break;
        std::size_t matched = 1;  // the separators are a character or two: no call to compare them
        while (matched < separator.size() && at + matched < end && at[matched] == separator[matched]) ++matched;
        if (matched == separator.size()) {
            addLine(from, at);
            at += separator.size();
            from = at;
        } else {
            ++at;
        }
    }
    addLine(from, end);
    // A file may end with a line break, which leaves one empty last line: that one is in order.
    return unsorted == size() && previous.empty() ? 0 : unsorted;
}

void WordLines::checkBreaks(std::string_view foreignBreak, const std::string& fileName) const
{
    if (foreignBreak.empty()) return;
    // Each place the foreign break stands in the text, and the line it falls in, in one pass:
    // a line holds it when it ends before the line's own separator.
    const std::string_view text(_text);
    std::size_t line = 0;
    for (std::size_t at = text.find(foreignBreak); at != std::string_view::npos; at = text.find(foreignBreak, at + 1)) {
        while (_starts[line + 1] <= at) ++line;
        if (at + foreignBreak.size() + _separatorSize > _starts[line + 1]) continue;
        platform::base::trace("Warning :: word list", fileName, "has lines with a wrong line break at line", line + 1);
        return;
    }
}

std::string WordLines::toLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace game::gameplay::intellect
