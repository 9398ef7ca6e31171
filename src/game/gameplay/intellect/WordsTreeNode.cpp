#include "game/gameplay/intellect/WordsTreeNode.h"

namespace game::gameplay::intellect {

WordsTreeNode& WordsTreeNode::addChildNode(char value, bool canBeFinalInWord)
{
    // sorted input meets the newest child again and again
    if (!_children.empty() && _children.back()._value == value) return _children.back();
    for (auto& child : _children)
        if (child._value == value) return child;
    if (value >= 'a' && value <= 'z') _childLetters |= 1u << (value - 'a');
    return _children.emplace_back(value, canBeFinalInWord, _children.get_allocator().resource());
}

}  // namespace game::gameplay::intellect
