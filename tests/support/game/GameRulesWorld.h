/*
 * Sets up the word rules of the game for tests without the controller or any views. The
 * constructor feeds the two word lists to the dictionary and moves manual time forward until
 * parsing is done, so a test starts with everything ready. The board begins without letters from
 * the test, and lay() adds them.
 */
#pragma once

#include "game/gameplay/board/BoardData.h"
#include "game/gameplay/intellect/BoardUtility.h"
#include "game/gameplay/intellect/WordsAI.h"
#include "game/gameplay/intellect/WordsDictionary.h"
#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/ScriptedRandom.h"

#include <string>
#include <vector>

namespace support::game {

// The shipped board and letter points with word lists of a test's own, parsed.
struct GameRulesWorld {
    GameRulesWorld(const std::vector<std::string>& playerWords, const std::vector<std::string>& opponentWords)
        : dictionary(join(playerWords, "\n"), join(opponentWords, "\r\n"), shippedSettings().bag().symbolsCost(),
                     random)
    {
        dictionary.parse();
        while (!dictionary.isParsed()) env.tick();
    }

    static std::string join(const std::vector<std::string>& lines, const std::string& separator)
    {
        std::string text;
        // The separator goes only between lines: "cat" and "dog" with "\n" give "cat\ndog", and no
        // lines give an empty text.
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? separator : "") + lines[i];
        return text;
    }

    // Writes letters from (row, column) along the row or down the column; blanks skip a cell.
    void lay(int row, int column, const std::string& letters, bool horizontal = true)
    {
        // lay(6, 4, "a b") sets (6, 4) and (6, 6) and leaves (6, 5) as it was. Each char is one
        // letter.
        for (std::size_t i = 0; i < letters.size(); ++i)
            if (letters[i] != ' ')
                board.at(horizontal ? row : row + int(i), horizontal ? column + int(i) : column)
                    .setSymbol(std::string(1, letters[i]));
    }

    // Members are built in this order: the scheduler must be current and `random` must exist
    // before the dictionary, which the later members use.
    GameTestEnvironment env;
    ScriptedRandom random;
    ::game::gameplay::intellect::WordsDictionary dictionary;
    ::game::gameplay::board::BoardData board{13, 13, shippedSettings().getMultiplierSchemeById("0")};
    ::game::gameplay::intellect::BoardUtility utility{board, dictionary};
    ::game::gameplay::intellect::WordsAI wordsAI{dictionary, shippedSettings().bag(), utility};
};

}  // namespace support::game
