#pragma once

#include "game/gameplay/intellect/CrossCheckTable.h"
#include "game/gameplay/intellect/FoundWord.h"
#include "game/gameplay/intellect/IBoardUtility.h"
#include "game/gameplay/intellect/SlotGroup.h"
#include "game/gameplay/intellect/Word.h"
#include "game/gameplay/intellect/WordMaskRule.h"
#include "game/gameplay/intellect/WordsTreeNode.h"

#include <array>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game::gameplay::intellect {

// The opponent's words that begin with one letter, as a letter tree.
class WordsTree {
public:
    explicit WordsTree(char rootValue);
    WordsTree(const WordsTree&) = delete;  // its nodes point into it
    WordsTree& operator=(const WordsTree&) = delete;

    // Adds a word that begins with the root's letter. A word is only marked when its last node
    // is new, so shorter words must come before the longer words they begin (sorted input).
    void decompose(std::string_view word);

    // Every word of the tree that exactly fills the slot, whose new letters come from the
    // slot's rack and whose runs across the slot are single letters or player words. Empty when
    // there is none.
    std::vector<Word> getWordsByRule(const WordMaskRule& rule, const IBoardUtility& wordsOnBoardValidator) const;
    // The same for slots that share their first cell and direction (and so their cells), in one
    // walk, with the cross checks of a whole search asked once; appends to found.
    void getWordsByRules(const SlotGroup& group, CrossCheckTable& crossChecks, std::vector<FoundWord>& found) const;
    // Only the warnings that a walk over the group would trace, for a walk that is not needed.
    void traceRefusedSlots(const SlotGroup& group) const;
    // Whether a walk over the group may trace a refused slot: most groups are well formed and
    // no deeper than the tree.
    bool mayRefuse(const SlotGroup& group) const { return !group.plain() || group.maxLastFixed() > _depth; }
    // False when the tree has no word for the group and a walk would trace nothing: a few
    // instructions that spare most of a search's groups the setting up of a walk.
    bool mayFill(const SlotGroup& group, CrossCheckTable& crossChecks) const
    {
        if (mayRefuse(group)) return true;
        if (group.startsOnBoardLetter()) return group.firstFixedLetter() == _root.value();
        const WordMaskRule& first = group.first();
        bool makesWord = false;
        int cost = 0;
        return crossChecks.passes(first.row(), first.column(), _root.value(), !first.isHorizontal(), makesWord, cost);
    }

    const WordsTreeNode& root() const { return _root; }
    int depth() const { return _depth; }

private:
    class Scan;

    // The group's slots this tree can fill, tracing those it refuses: the whole group, or the
    // first of kept.
    std::span<const WordMaskRule* const> keptSlots(const SlotGroup& group,
                                                   std::array<const WordMaskRule*, SlotGroup::MAX_SLOT>& kept) const;

    static constexpr std::size_t ARENA_BYTES = 4096;  // the first block; each next one is larger

    std::pmr::monotonic_buffer_resource _memory{ARENA_BYTES};  // declared first, so that it goes last
    WordsTreeNode _root;
    int _depth = 1;
    // The last word added and its nodes: sorted words share most of their letters with the one
    // before, and those nodes stay where they are while later letters get children.
    std::string _previous;
    std::vector<WordsTreeNode*> _previousNodes;
};

}  // namespace game::gameplay::intellect
