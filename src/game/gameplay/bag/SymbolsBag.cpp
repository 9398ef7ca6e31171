/*
 * Passes calls on to the rack view, splitting lists into one call per letter. destroy lets go of
 * the view and the other methods use it unchecked, so nothing may be forwarded after that.
 */
#include "game/gameplay/bag/SymbolsBag.h"

namespace game::gameplay::bag {

SymbolsBag::SymbolsBag(std::shared_ptr<ISymbolsBagView> view, int maxLength)
    : _view(std::move(view)), _maxLength(maxLength)
{}

void SymbolsBag::forceCreateDraggedSymbol(double globalX, double globalY, const std::string& symbol)
{
    _view->forceCreateDraggedSymbol(globalX, globalY, symbol);
}

void SymbolsBag::forceApplyDraggedSymbol(double globalX, double globalY, std::shared_ptr<SymbolView> symbolView)
{
    _view->forceApplyDraggedSymbol(globalX, globalY, std::move(symbolView));
}

void SymbolsBag::addNewSymbols(const std::optional<std::vector<std::string>>& symbols)
{
    if (symbols)
        for (const std::string& symbol : *symbols) _view->addNewSymbol(symbol);
}

void SymbolsBag::addAndDriveNewSymbols(const std::vector<std::string>& symbols,
                                       const std::vector<platform::base::Point>& symbolsCoords)
{
    platform::base::Point from;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        // With three letters and the single point (5, 9), all three start from (5, 9). Points
        // beyond the last letter are ignored.
        if (i < symbolsCoords.size()) from = symbolsCoords[i];
        _view->addAndDriveNewSymbol(symbols[i], from);
    }
}

void SymbolsBag::destroy()
{
    if (_view) _view->destroy();
    _view.reset();
}

}  // namespace game::gameplay::bag
