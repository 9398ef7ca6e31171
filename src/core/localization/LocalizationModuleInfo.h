/*
 * Declares the description that LocalizationModule hands to the registrator.
 */
#pragma once

#include "core/modules/BaseModuleInfo.h"

namespace core::localization {

class LocalizationModuleInfo : public modules::BaseModuleInfo {
public:
    LocalizationModuleInfo();
};

}  // namespace core::localization
