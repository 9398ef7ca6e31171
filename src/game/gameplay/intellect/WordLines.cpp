#include "game/gameplay/intellect/WordLines.h"

#include "platform/base/Trace.h"

#include <algorithm>

namespace game::gameplay::intellect {

std::vector<std::string_view> WordLines::split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / AVERAGE_LINE_BYTES);
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos; from = at + separator.size())
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

void WordLines::check(const std::vector<std::string_view>& lines, const std::string& fileName,
                      std::string_view foreignBreak)
{
    // A file may end with a line break, which leaves one empty last line.
    const auto end = !lines.empty() && lines.back().empty() ? lines.end() - 1 : lines.end();
    const auto broken = std::find_if(
        lines.begin(), end, [&](std::string_view line) { return line.find(foreignBreak) != std::string_view::npos; });
    if (broken != end)
        platform::base::trace("Warning :: word list", fileName, "has lines with a wrong line break at line",
                              broken - lines.begin() + 1);
    const auto unsorted = std::is_sorted_until(lines.begin(), end);
    if (unsorted != end)
        platform::base::trace("Warning :: word list", fileName, "is not in ascending order at line",
                              unsorted - lines.begin() + 1);
}

std::string WordLines::toLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace game::gameplay::intellect
