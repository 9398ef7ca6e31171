#pragma once

#include "gpuPlugin/textures/AdvancedTexture.h"

namespace gpuPlugin::textures {

// The plugin's texture class, as the input text field knows it; the same factory.
class Texture : public AdvancedTexture {};

}  // namespace gpuPlugin::textures
