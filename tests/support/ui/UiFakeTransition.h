#pragma once

#include "core/panels/transition/BasePanelTransition.h"

namespace support::ui {

// An animated transition that ends only when the test says so.
class UiFakeTransition : public ::core::panels::transition::BasePanelTransition {
public:
    using BasePanelTransition::BasePanelTransition;

    void start() override { ++starts; }
    void finish() { onComplete(); }

    int starts = 0;
};

}  // namespace support::ui
