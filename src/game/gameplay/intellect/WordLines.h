#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// A word list file kept once as its text, with where each line starts: a line is a view into
// the text, and no line is copied.
class WordLines {
public:
    static constexpr std::size_t MIN_WORD_LENGTH = 2;
    static constexpr std::size_t MAX_WORD_LENGTH = 13;
    static constexpr std::size_t AVERAGE_LINE_BYTES = 9;  // of the shipped lists, to size the line list once

    WordLines() = default;
    // Splits the text at each separator. Traces a warning naming fileName when the lines are out
    // of order or a line holds foreignBreak: the index and the trees rely on both and would
    // silently lose words. A text too long to index keeps no line, with an error.
    WordLines(const std::string& text, std::string_view separator, const std::string& fileName,
              std::string_view foreignBreak);

    std::size_t size() const { return _starts.empty() ? 0 : _starts.size() - 1; }
    std::string_view operator[](std::size_t line) const
    {
        return {_text.data() + _starts[line], _starts[line + 1] - _starts[line] - _separatorSize};
    }

    static bool isUsable(std::string_view line)
    {
        return line.size() >= MIN_WORD_LENGTH && line.size() <= MAX_WORD_LENGTH;
    }
    static std::string toLower(std::string_view text);

private:
    // The first line out of order, from 1; 0 when they are in order.
    std::size_t split(std::string_view separator);
    void checkBreaks(std::string_view foreignBreak, const std::string& fileName) const;

    std::string _text;
    // Where each line starts, then one separator past the text's end: line i ends a separator
    // before line i + 1 starts.
    std::vector<std::uint32_t> _starts;
    std::uint32_t _separatorSize = 0;
};

}  // namespace game::gameplay::intellect
