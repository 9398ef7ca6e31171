/*
 * Holds skeleton data and texture atlases under names and joins one of each when a skeleton is
 * built.
 */
#include "platform/skeletal/SkeletalFactory.h"

#include "platform/textures/TextureAtlas.h"

namespace platform::skeletal {

// A name already in use gets the new data; skeletons built earlier keep sharing the old.
void SkeletalFactory::addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name)
{
    _data[name] = std::move(data);
}

void SkeletalFactory::removeSkeletonData(const std::string& name)
{
    _data.erase(name);
}

void SkeletalFactory::addTextureAtlas(std::shared_ptr<const textures::TextureAtlas> atlas, const std::string& name)
{
    _atlases[name] = std::move(atlas);
}

void SkeletalFactory::removeTextureAtlas(const std::string& name)
{
    _atlases.erase(name);
}

std::shared_ptr<Skeleton> SkeletalFactory::buildSkeleton(const std::string& armatureName, const std::string& dataName,
                                                         const std::string& atlasName) const
{
    const auto data = _data.find(dataName);
    const auto atlas = _atlases.find(atlasName);
    // An entry registered as null counts as unknown, so nothing below dereferences it.
    if (data == _data.end() || atlas == _atlases.end() || !data->second || !atlas->second) return nullptr;
    const ArmatureData* armature = data->second->armature(armatureName);
    // The armature lives inside the data, so the skeleton is given shared ownership of it.
    return armature ? std::make_shared<Skeleton>(data->second, *armature, *atlas->second) : nullptr;
}

}  // namespace platform::skeletal
