#pragma once

#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"

#include <map>
#include <memory>
#include <string>

namespace platform::textures {
class TextureAtlas;
}  // namespace platform::textures

namespace platform::skeletal {

// Skeleton data and atlases by name, and skeletons built from them.
class SkeletalFactory {
public:
    void addSkeletonData(std::shared_ptr<const SkeletonData> data, const std::string& name);
    void removeSkeletonData(const std::string& name);
    void addTextureAtlas(std::shared_ptr<const textures::TextureAtlas> atlas, const std::string& name);
    void removeTextureAtlas(const std::string& name);

    bool hasSkeletonData(const std::string& name) const { return _data.count(name) != 0; }
    bool hasTextureAtlas(const std::string& name) const { return _atlases.count(name) != 0; }

    // The armature of that name from the named data, drawn from the named atlas; null when any
    // of the three is unknown.
    std::shared_ptr<Skeleton> buildSkeleton(const std::string& armatureName, const std::string& dataName,
                                            const std::string& atlasName) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> _data;
    std::map<std::string, std::shared_ptr<const textures::TextureAtlas>> _atlases;
};

}  // namespace platform::skeletal
