// The opponent's answers on fixed self-play positions, recorded once in opponent_answers.txt:
// every word the search lists, in its order and as often as it lists it, and the word each turn
// chooses. A faster search must give the same answers.
//
// To record the file again (only when the rules change on purpose):
//   TAVVIX_RECORD_OPPONENT_ANSWERS=1 build/release/tests/tests_game --gtest_filter='OpponentRecordedAnswers*'

#include "support/game/GameFiles.h"
#include "support/game/GameTestEnvironment.h"
#include "support/game/SelfPlay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace game::gameplay;
using support::game::SelfPlay;

namespace {

const std::string ANSWERS_FILE = std::string(TAVVIX_SOURCE_DIR) + "/tests/game/gameplay/intellect/opponent_answers.txt";
constexpr int GAMES_PER_DIFFICULTY = 4;

std::string describe(const intellect::Word& word)
{
    std::ostringstream text;
    text << word.value() << '@' << word.row() << ',' << word.column() << (word.isHorizontal() ? 'h' : 'v') << '='
         << word.cost();
    if (word.connectedNewWords())
        for (const intellect::Word& cross : *word.connectedNewWords()) text << '+' << cross.value();
    return text.str();
}

std::string boardText(const board::BoardData& board)
{
    std::string text;
    for (int r = 0; r < board.rows(); ++r)
        for (int c = 0; c < board.columns(); ++c) text += board.at(r, c).hasSymbol() ? board.at(r, c).symbol() : ".";
    return text;
}

// One line per turn: where it comes from, the board, the rack, the length, what the search lists
// and what the turn chose.
std::vector<std::string> answers()
{
    support::game::GameTestEnvironment env;
    const std::string userText = support::game::readGameConfigFile("user_words.txt");
    const std::string opponentText = support::game::readGameConfigFile("opponent_words.txt");
    const auto& settings = support::game::shippedSettings();
    utils::Random random(5);
    intellect::WordsDictionary dictionary(userText, opponentText, settings.bag().symbolsCost(), random);
    dictionary.parse();
    while (!dictionary.isParsed()) env.tick();

    std::vector<std::string> lines;
    SelfPlay selfPlay(settings, dictionary);
    for (int difficulty = 1; difficulty <= 3; ++difficulty)
        for (int game = 0; game < GAMES_PER_DIFFICULTY; ++game) {
            const auto seed = static_cast<std::uint64_t>(difficulty * 1000 + game);
            int turnNumber = 0;
            selfPlay.play(seed, difficulty, [&](const SelfPlay::Turn& turn) {
                intellect::BoardUtility utility(turn.board, dictionary);
                intellect::WordsAI wordsAI(dictionary, settings.bag(), utility);
                std::ostringstream line;
                line << seed << ' ' << turnNumber++ << ' ' << boardText(turn.board) << ' ';
                for (const auto& letter : turn.rack) line << letter;
                line << ' ' << turn.length << " found";
                for (const intellect::Word& word : wordsAI.search(turn.board, &turn.rack, turn.length))
                    line << ' ' << describe(word);
                line << " chose "
                     << (turn.result.isCorrectWord() ? describe(turn.result.correctWords().front()) : "pass");
                lines.push_back(line.str());
            });
        }
    return lines;
}

std::vector<std::string> recorded()
{
    std::ifstream file(ANSWERS_FILE);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

TEST(OpponentRecordedAnswersTest, SearchAndChoiceGiveTheRecordedAnswersOnEveryPosition)
{
    const std::vector<std::string> now = answers();
    if (std::getenv("TAVVIX_RECORD_OPPONENT_ANSWERS")) {
        std::ofstream file(ANSWERS_FILE, std::ios::trunc);
        for (const auto& line : now) file << line << '\n';
        GTEST_SKIP() << "recorded " << now.size() << " positions into " << ANSWERS_FILE;
    }
    const std::vector<std::string> before = recorded();
    ASSERT_GE(before.size(), 200u) << "no recorded answers at " << ANSWERS_FILE;
    ASSERT_EQ(now.size(), before.size());
    for (std::size_t i = 0; i < now.size(); ++i)
        ASSERT_EQ(now[i], before[i]) << "position " << i << " (the line starts with its game seed and turn)";
}

}  // namespace
