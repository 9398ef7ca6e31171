#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::skeletal {

// A pose part: position in points, rotation in degrees, scale.
struct BoneTransform {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    BoneTransform setup;
};

// One picture of the skeleton, drawn in slot order on its bone.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string region;  // the atlas region shown
    double x = 0;
    double y = 0;
};

// A key of one bone: its values are added to the setup pose (scales multiply it). Values a
// key leaves out are taken from the setup pose.
struct BoneKey {
    double time = 0;  // seconds
    BoneTransform offset;
};

struct AnimationData {
    std::string name;
    double duration = 0;  // seconds
    bool loop = true;
    std::map<int, std::vector<BoneKey>> bones;  // bone index to keys in time order
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AnimationData> animations;

    const AnimationData* animation(const std::string& animationName) const;
};

// The parsed skeleton file:
// {"name": "...", "armatures": [{"name", "bones": [{"name", "parent", "x", "y", "rotation",
//  "scaleX", "scaleY"}], "slots": [{"name", "bone", "region", "x", "y"}], "animations": [{"name",
//  "duration", "loop", "bones": {"<bone>": [{"time", "x", "y", "rotation", "scaleX", "scaleY"}]}}]}]}
class SkeletonData {
public:
    // Throws SkeletalDataError when the JSON is not such a file.
    static std::shared_ptr<SkeletonData> parse(const nlohmann::json& json);

    const std::string& name() const { return _name; }
    const std::vector<ArmatureData>& armatures() const { return _armatures; }
    const ArmatureData* armature(const std::string& armatureName) const;

private:
    std::string _name;
    std::vector<ArmatureData> _armatures;
};

}  // namespace platform::skeletal
