#pragma once

#include "game/gameplay/intellect/WordsTreeNode.h"

#include <string_view>

namespace game::gameplay::intellect {

// The opponent's words that begin with one letter, as a letter tree.
class WordsTree {
public:
    explicit WordsTree(char rootValue) : _root(rootValue) {}

    // Adds a word that begins with the root's letter. A word is only marked when its last node
    // is new, so shorter words must come before the longer words they begin (sorted input).
    void decompose(std::string_view word);

    const WordsTreeNode& root() const { return _root; }
    int                  depth() const { return _depth; }

private:
    WordsTreeNode _root;
    int           _depth = 1;
};

}  // namespace game::gameplay::intellect
