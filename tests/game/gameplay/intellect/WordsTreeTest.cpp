/*
 * Builds letter trees word by word and compares them with what the words should leave behind. A
 * tree's root stands for the first letter, decompose() adds one node for each further letter, and
 * the tests then walk down from the root to read marks, heights and children. The last test
 * repeats this with random words against a simple map, because decompose() carries state from one
 * word to the next and the order of words could matter.
 */
#include "game/gameplay/intellect/WordsTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

using game::gameplay::intellect::WordsTree;
using game::gameplay::intellect::WordsTreeNode;

namespace {

const WordsTreeNode* walk(const WordsTree& tree, std::string_view word)
{
    const WordsTreeNode* node = &tree.root();
    // Starts at index 1 because the root already stands for word[0], which is not compared. A
    // missing letter ends the walk with null, and a one-letter word gives the root.
    for (std::size_t i = 1; node && i < word.size(); ++i) node = node->getChildByValue(word[i]);
    return node;
}

TEST(WordsTreeTest, AWordIsMarkedOnlyWhenItsLastNodeIsNew)
{
    WordsTree sorted('c');
    sorted.decompose("cat");
    sorted.decompose("cats");
    // The repeat finds its node already there and must not clear the mark set the first time.
    sorted.decompose("cat");
    EXPECT_TRUE(walk(sorted, "cat")->canBeFinalNodeInWord());
    EXPECT_TRUE(walk(sorted, "cats")->canBeFinalNodeInWord());
    EXPECT_FALSE(walk(sorted, "ca")->canBeFinalNodeInWord());
    EXPECT_FALSE(sorted.root().canBeFinalNodeInWord());
    EXPECT_EQ(sorted.depth(), 4);

    WordsTree unsorted('c');
    // "cats" creates the node for "cat" as a mere step on the way, and the later "cat" finds it
    // and leaves it unmarked. Short words are therefore recognised only if they come before their
    // extensions, as in an ascending list.
    unsorted.decompose("cats");
    unsorted.decompose("cat");
    EXPECT_FALSE(walk(unsorted, "cat")->canBeFinalNodeInWord());
    EXPECT_TRUE(walk(unsorted, "cats")->canBeFinalNodeInWord());
}

TEST(WordsTreeTest, OnlyOneLetterTextsHaveChildren)
{
    WordsTree tree('a');
    tree.decompose("at");
    EXPECT_EQ(WordsTree('q').depth(), 1);
    EXPECT_NE(tree.root().getChildByValue("t"), nullptr);
    EXPECT_EQ(tree.root().getChildByValue("tt"), nullptr);
    EXPECT_EQ(tree.root().getChildByValue("*"), nullptr);
    EXPECT_EQ(tree.root().getChildByValue(""), nullptr);
}

// The tree reuses the nodes the last word reached: in any order of words, with repeats and
// prefixes on either side, every node must be the one a walk from the root would have made.
TEST(WordsTreeTest, AnyOrderOfWordsBuildsTheTreeAWalkFromTheRootWould)
{
    // The fixed seed makes the same 400 words on each run, so a failure can be repeated.
    std::mt19937 random(23);
    std::vector<std::string> words;
    for (int n = 0; n < 400; ++n) {
        std::string word = "a";
        // The length is drawn once, from 1 to 6. Only three letters follow the first, which makes
        // shared prefixes and repeats frequent.
        for (int length = 1 + static_cast<int>(random() % 6); static_cast<int>(word.size()) < length;)
            word += static_cast<char>('a' + random() % 3);
        words.push_back(word);
    }
    std::vector<std::string> sorted = words;
    std::sort(sorted.begin(), sorted.end());
    for (const auto& order : {words, sorted}) {
        struct Node {
            bool final;
            int height;
        };
        std::map<std::string, Node> model;  // by the word up to the node, from the second letter on
        WordsTree tree('a');
        int depth = 1, rootHeight = 0;
        for (const std::string& word : order) {
            tree.decompose(word);
            depth = std::max(depth, static_cast<int>(word.size()));
            rootHeight = std::max(rootHeight, static_cast<int>(word.size()) - 1);
            for (std::size_t length = 2; length <= word.size(); ++length) {
                // try_emplace leaves an existing entry alone, which copies the tree's rule: "abc"
                // then "ab" keeps "ab" unmarked, while "ab" then "abc" keeps it marked.
                const auto [at, made] = model.try_emplace(word.substr(0, length), Node{length == word.size(), 0});
                // Height is the longest way down from a node: "abca" gives the node "ab" a height
                // of 2, and a later "abc" does not lower it.
                at->second.height = std::max(at->second.height, static_cast<int>(word.size() - length));
            }
        }
        EXPECT_EQ(tree.depth(), depth);
        EXPECT_EQ(tree.root().height(), rootHeight);
        // 'd' occurs in no word, so it checks that absent children are null.
        for (const char next : {'a', 'b', 'c', 'd'})
            EXPECT_EQ(tree.root().getChildByValue(next) != nullptr, model.count(std::string("a") + next) == 1);
        for (const auto& [prefix, node] : model) {
            const WordsTreeNode* found = walk(tree, prefix);
            ASSERT_NE(found, nullptr) << prefix;
            EXPECT_EQ(found->canBeFinalNodeInWord(), node.final) << prefix;
            EXPECT_EQ(found->height(), node.height) << prefix;
            for (const char next : {'a', 'b', 'c', 'd'})
                EXPECT_EQ(found->getChildByValue(next) != nullptr, model.count(prefix + next) == 1) << prefix + next;
        }
    }
}

}  // namespace
