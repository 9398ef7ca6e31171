#include "game/gameplay/intellect/WordsTree.h"

namespace game::gameplay::intellect {

void WordsTree::decompose(std::string_view word)
{
    WordsTreeNode* node = &_root;
    const std::size_t last = word.size() - 1;
    for (std::size_t i = 1; i < word.size(); ++i)
        node = &node->addChildNode(word[i], i == last);
    if (static_cast<int>(word.size()) > _depth)
        _depth = static_cast<int>(word.size());
}

}  // namespace game::gameplay::intellect
