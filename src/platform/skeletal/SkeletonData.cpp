/*
 * Turns skeleton JSON into plain structs, and stops with SkeletalDataError when a required member
 * is missing or a bone is unknown. parse() hands each armature to armatureOf(), which reads bones,
 * then slots, then animations, since the later two refer to bones by name. boneIndex() turns those
 * names into indexes here, so posing needs no name lookups. Lookups in the finished data return
 * pointers into it, which last only as long as the data does.
 */
#include "platform/skeletal/SkeletonData.h"

#include "platform/skeletal/SkeletalDataError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::skeletal {

using nlohmann::json;

namespace {

// For members that must be present; the result refers into the object passed in, so that object
// has to outlive it.
const json& member(const json& object, const char* key)
{
    if (!object.is_object() || !object.contains(key))
        throw SkeletalDataError(std::string("skeleton data lacks \"") + key + "\"");
    return object.at(key);
}

double numberOr(const json& object, const char* key, double fallback)
{
    // Only an absent member takes the fallback; one that is present with another type, null
    // included, throws.
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if (!found->is_number()) throw SkeletalDataError(std::string("\"") + key + "\" is not a number");
    return found->get<double>();
}

std::string textOf(const json& object, const char* key)
{
    const json& value = member(object, key);
    if (!value.is_string()) throw SkeletalDataError(std::string("\"") + key + "\" is not a text");
    return value.get<std::string>();
}

const json& arrayOr(const json& object, const char* key)
{
    // Static because a reference to it is returned and must stay valid after the call.
    static const json none = json::array();
    const auto found = object.find(key);
    if (found == object.end()) return none;
    if (!found->is_array()) throw SkeletalDataError(std::string("\"") + key + "\" is not a list");
    return *found;
}

BoneTransform transformOf(const json& object, const BoneTransform& fallback)
{
    return {numberOr(object, "x", fallback.x), numberOr(object, "y", fallback.y),
            numberOr(object, "rotation", fallback.rotation), numberOr(object, "scaleX", fallback.scaleX),
            numberOr(object, "scaleY", fallback.scaleY)};
}

// Searches only the bones read so far, and the first of several with the same name wins.
int boneIndex(const ArmatureData& armature, const std::string& name)
{
    for (size_t i = 0; i < armature.bones.size(); ++i)
        if (armature.bones[i].name == name) return int(i);
    throw SkeletalDataError("unknown bone \"" + name + "\"");
}

AnimationData animationOf(const json& object, const ArmatureData& armature)
{
    AnimationData animation{textOf(object, "name"), numberOr(object, "duration", 0), true, {}};
    // An absent loop means true; a present one that is not a boolean, such as 1, means false.
    if (const auto loop = object.find("loop"); loop != object.end())
        animation.loop = loop->is_boolean() && loop->get<bool>();
    // Zero is accepted, and is also what a missing duration becomes; Skeleton::advanceTime()
    // handles it separately.
    if (animation.duration < 0) throw SkeletalDataError("negative animation duration");
    const auto timelines = object.find("bones");
    if (timelines == object.end()) return animation;
    if (!timelines->is_object()) throw SkeletalDataError("\"bones\" of an animation is not an object");
    // Values a key leaves out become offset 0 or scale 1, which change nothing when combined with
    // the setup pose.
    const BoneTransform identity{};
    for (const auto& [boneName, keys] : timelines->items()) {
        if (!keys.is_array()) throw SkeletalDataError("the keys of bone \"" + boneName + "\" are not a list");
        auto& track = animation.bones[boneIndex(armature, boneName)];
        for (const auto& key : keys) track.push_back({numberOr(key, "time", 0), transformOf(key, identity)});
        // sample() needs keys in time order. The stable sort keeps keys of equal time in file
        // order, so with times 0, 1, 1, 2 the second key at 1 is the one mixed towards 2.
        std::stable_sort(track.begin(), track.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    return animation;
}

ArmatureData armatureOf(const json& object)
{
    ArmatureData armature{textOf(object, "name"), {}, {}, {}};
    for (const auto& bone : arrayOr(object, "bones")) {
        BoneData data{textOf(bone, "name"), -1, transformOf(bone, BoneTransform{})};
        // The parent is looked up before this bone is added, so it must be listed earlier. A bone
        // cannot be its own parent, cycles cannot form, and pose() can work in a single pass.
        if (bone.contains("parent")) data.parent = boneIndex(armature, textOf(bone, "parent"));
        armature.bones.push_back(std::move(data));
    }
    for (const auto& slot : arrayOr(object, "slots"))
        armature.slots.push_back({textOf(slot, "name"), boneIndex(armature, textOf(slot, "bone")),
                                  textOf(slot, "region"), numberOr(slot, "x", 0), numberOr(slot, "y", 0)});
    // Comes after the bones, because animationOf() resolves the bone names of its tracks against
    // them.
    for (const auto& animation : arrayOr(object, "animations"))
        armature.animations.push_back(animationOf(animation, armature));
    return armature;
}

}  // namespace

// Returns the first match, as a pointer into the vector: adding animations afterwards could leave
// it dangling.
const AnimationData* ArmatureData::animation(const std::string& animationName) const
{
    for (const auto& candidate : animations)
        if (candidate.name == animationName) return &candidate;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::parse(const json& json)
{
    auto data = std::make_shared<SkeletonData>();
    // The name is optional, but must be text when present. Input that is not an object gets past
    // this line and is refused by member() on the next.
    data->_name = json.is_object() && json.contains("name") ? textOf(json, "name") : "";
    const auto& armatures = member(json, "armatures");
    if (!armatures.is_array()) throw SkeletalDataError("\"armatures\" is not a list");
    // The list grows only here, before the data is handed out, so pointers from armature() are not
    // moved by later additions.
    for (const auto& armature : armatures) data->_armatures.push_back(armatureOf(armature));
    return data;
}

const ArmatureData* SkeletonData::armature(const std::string& armatureName) const
{
    for (const auto& candidate : _armatures)
        if (candidate.name == armatureName) return &candidate;
    return nullptr;
}

}  // namespace platform::skeletal
