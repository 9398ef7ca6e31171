/*
 * Copies type, value and rotation from a scheme entry; valueText is left behind.
 */
#include "setting/config/MultiplierConfig.h"

namespace setting::config {

MultiplierConfig::MultiplierConfig(const MultiplierSchemeEntry& entry)
    : _type(entry.type), _value(entry.value), _viewRotation(entry.rotation)
{}

}  // namespace setting::config
