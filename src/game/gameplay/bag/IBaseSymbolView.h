#pragma once

#include <string>

namespace game::gameplay::bag {

// A letter tile as every owner sees it: a display object showing a letter ("*" for a blank).
class IBaseSymbolView {
public:
    virtual ~IBaseSymbolView() = default;

    virtual const std::string& symbol() const = 0;
    virtual void setSymbol(const std::string& symbol) = 0;
};

}  // namespace game::gameplay::bag
