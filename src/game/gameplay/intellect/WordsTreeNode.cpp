#include "game/gameplay/intellect/WordsTreeNode.h"

namespace game::gameplay::intellect {

WordsTreeNode& WordsTreeNode::addChildNode(char value, bool canBeFinalInWord)
{
    for (auto& child : _children)
        if (child._value == value)
            return child;
    return _children.emplace_back(value, canBeFinalInWord);
}

const WordsTreeNode* WordsTreeNode::getChildByValue(char symbol) const
{
    for (const auto& child : _children)
        if (child._value == symbol)
            return &child;
    return nullptr;
}

}  // namespace game::gameplay::intellect
