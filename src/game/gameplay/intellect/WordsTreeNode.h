#pragma once

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// One letter of one or more words of a tree.
class WordsTreeNode {
public:
    // memory: where the node's children and theirs live; a tree keeps all its nodes in one arena.
    explicit WordsTreeNode(char value, bool canBeFinalInWord = false,
                           std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : _value(value), _canBeFinalNodeInWord(canBeFinalInWord), _children(memory)
    {}

    // The child for the letter; a new one with the flag when there is none (an existing child
    // keeps its flag). The reference holds until this node gets another child.
    WordsTreeNode& addChildNode(char value, bool canBeFinalInWord = false);
    const WordsTreeNode* getChildByValue(char symbol) const
    {
        if (symbol >= 'a' && symbol <= 'z' && !(_childLetters & (1u << (symbol - 'a')))) return nullptr;
        for (const auto& child : _children)
            if (child._value == symbol) return &child;
        return nullptr;
    }
    // A tile text: only a one-letter text can have a child.
    const WordsTreeNode* getChildByValue(std::string_view symbol) const
    {
        return symbol.size() == 1 ? getChildByValue(symbol[0]) : nullptr;
    }

    char value() const { return _value; }
    bool canBeFinalNodeInWord() const { return _canBeFinalNodeInWord; }
    // The most letters any word of the tree has after this node.
    int height() const { return _height; }
    void noteLettersBelow(int count) { _height = std::max<int>(_height, count); }

private:
    char _value;
    bool _canBeFinalNodeInWord;
    unsigned char _height = 0;
    std::uint32_t _childLetters = 0;            // bit i: a child holds 'a' + i; lets most lookups skip the scan
    std::pmr::vector<WordsTreeNode> _children;  // few per node; a scan beats a map here
};

}  // namespace game::gameplay::intellect
