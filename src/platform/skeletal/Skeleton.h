#pragma once

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/skeletal/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::textures {
class TextureAtlas;
}  // namespace platform::textures

namespace platform::skeletal {

// A built skeleton: one image per slot, in slot order, posed by its bones. Sends "complete"
// when an animation that does not loop reaches its end.
class Skeleton : public display::Sprite {
public:
    static inline const std::string COMPLETE = "complete";

    // A slot whose region the atlas lacks shows nothing.
    Skeleton(std::shared_ptr<const SkeletonData> data, const ArmatureData& armature,
             const textures::TextureAtlas& atlas);

    const std::string& name() const { return _armature->name; }
    const AnimationData* currentAnimation() const { return _animation; }
    double currentTime() const { return _time; }
    bool isPlaying() const { return _playing; }
    // Where a bone is now, in the skeleton's points; null for an unknown name.
    const BoneTransform* boneWorld(const std::string& boneName) const;
    // The image of a slot, or null (unknown slot, or its region is missing).
    std::shared_ptr<display::Image> slotImage(const std::string& slotName) const;

    // From the start of that animation; false (and nothing changes) when it has none of that name.
    bool play(const std::string& animationName);
    void stop() { _playing = false; }
    void advanceTime(double seconds);

private:
    void pose();

    std::shared_ptr<const SkeletonData> _data;  // keeps _armature alive
    const ArmatureData* _armature;
    std::vector<BoneTransform> _world;
    std::vector<std::shared_ptr<display::Image>> _images;
    const AnimationData* _animation = nullptr;
    double _time = 0;
    bool _playing = false;
};

}  // namespace platform::skeletal
