#include "game/gameplay/intellect/WordsTree.h"

#include <gtest/gtest.h>

using game::gameplay::intellect::WordsTree;
using game::gameplay::intellect::WordsTreeNode;

namespace {

const WordsTreeNode* walk(const WordsTree& tree, std::string_view word)
{
    const WordsTreeNode* node = &tree.root();
    for (std::size_t i = 1; node && i < word.size(); ++i) node = node->getChildByValue(word[i]);
    return node;
}

TEST(WordsTreeTest, AWordIsMarkedOnlyWhenItsLastNodeIsNew)
{
    WordsTree sorted('c');
    sorted.decompose("cat");
    sorted.decompose("cats");
    sorted.decompose("cat");
    EXPECT_TRUE(walk(sorted, "cat")->canBeFinalNodeInWord());
    EXPECT_TRUE(walk(sorted, "cats")->canBeFinalNodeInWord());
    EXPECT_FALSE(walk(sorted, "ca")->canBeFinalNodeInWord());
    EXPECT_FALSE(sorted.root().canBeFinalNodeInWord());
    EXPECT_EQ(sorted.depth(), 4);

    WordsTree unsorted('c');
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

}  // namespace
