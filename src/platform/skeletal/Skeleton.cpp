/*
 * Turns an armature and an atlas into display images and moves them while an animation plays. The
 * constructor makes the images; play() and advanceTime() change the animation and the time, then
 * call pose(), which works out the whole picture afresh from those two. Within pose() the bones
 * come first, parents before children, and the images are then placed from the bones' results.
 */
#include "platform/skeletal/Skeleton.h"

#include "platform/textures/TextureAtlas.h"

#include <cmath>
#include <numbers>

namespace platform::skeletal {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

// Rotation is mixed as a plain number without wrapping: halfway between 0 and 360 degrees is 180.
BoneTransform lerp(const BoneTransform& a, const BoneTransform& b, double t)
{
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.rotation, b.rotation), mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY)};
}

// The offset of a track at a time: held before the first key and after the last.
BoneTransform sample(const std::vector<BoneKey>& keys, double time)
{
    // No keys gives the default transform, which adds 0 and scales by 1, so the setup pose stands.
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().offset;
    for (size_t i = 1; i < keys.size(); ++i)
        if (time < keys[i].time) {
            // Earlier passes ruled out times before the previous key. With keys at 1 s and 3 s,
            // time 1.5 gives span 2 and a mix of 0.25.
            const double span = keys[i].time - keys[i - 1].time;
            return lerp(keys[i - 1].offset, keys[i].offset, span > 0 ? (time - keys[i - 1].time) / span : 1);
        }
    return keys.back().offset;
}

// A point of a bone's space in its parent's space.
void placeIn(const BoneTransform& parent, double x, double y, double& outX, double& outY)
{
    // Scales, then turns, then moves. With the parent at (10, 0), turned 90 degrees and scaleX 2,
    // the point (3, 0) becomes (6, 0), then (0, 6), then (10, 6).
    const double angle = parent.rotation * RADIANS_PER_DEGREE;
    const double sx = x * parent.scaleX, sy = y * parent.scaleY;
    outX = parent.x + sx * std::cos(angle) - sy * std::sin(angle);
    outY = parent.y + sx * std::sin(angle) + sy * std::cos(angle);
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, const ArmatureData& armature,
                   const textures::TextureAtlas& atlas)
    : _data(std::move(data)), _armature(&armature), _world(armature.bones.size())
{
    for (const auto& slot : armature.slots) {
        auto texture = atlas.getTexture(slot.region);
        auto image = texture ? std::make_shared<display::Image>(std::move(texture)) : nullptr;
        if (image) addChild(image);
        // A missing image is stored as null, so that _images and the armature's slots keep the
        // same indexes.
        _images.push_back(std::move(image));
    }
    // No animation is set yet, so this places the images in the setup pose.
    pose();
}

// The pointer leads into _world, which pose() overwrites in place, so a kept pointer shows later
// poses too.
const BoneTransform* Skeleton::boneWorld(const std::string& boneName) const
{
    for (size_t i = 0; i < _armature->bones.size(); ++i)
        if (_armature->bones[i].name == boneName) return &_world[i];
    return nullptr;
}

std::shared_ptr<display::Image> Skeleton::slotImage(const std::string& slotName) const
{
    for (size_t i = 0; i < _armature->slots.size(); ++i)
        if (_armature->slots[i].name == slotName) return _images[i];
    return nullptr;
}

bool Skeleton::play(const std::string& animationName)
{
    const AnimationData* animation = _armature->animation(animationName);
    if (!animation) return false;
    _animation = animation;
    _time = 0;
    _playing = true;
    pose();
    return true;
}

void Skeleton::advanceTime(double seconds)
{
    if (!_playing || !_animation || seconds <= 0) return;
    _time += seconds;
    bool completed = false;
    // Without a duration the time is held at 0, as fmod by zero would give NaN; the animation
    // stays playing and sends no COMPLETE.
    if (_animation->duration <= 0) {
        _time = 0;
    } else if (_animation->loop) {
        // The overshoot carries into the next round: with duration 2, time 2.25 becomes 0.25.
        _time = std::fmod(_time, _animation->duration);
    } else if (_time >= _animation->duration) {
        _time = _animation->duration;
        _playing = false;
        completed = true;
    }
    pose();
    // Sent last, when the final pose and state are set, so a listener that calls play() is not
    // overwritten here.
    if (completed) dispatchEventWith(COMPLETE);
}

void Skeleton::pose()
{
    const auto& bones = _armature->bones;
    // One pass is enough because a parent's index is lower than its children's, which armatureOf()
    // ensures when parsing.
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneTransform local = bones[i].setup;
        if (_animation) {
            if (const auto track = _animation->bones.find(int(i)); track != _animation->bones.end()) {
                const BoneTransform offset = sample(track->second, _time);
                // Setup rotation 30 with offset 15 gives 45; setup scale 2 with offset 0.5 gives
                // 1.
                local = {local.x + offset.x, local.y + offset.y, local.rotation + offset.rotation,
                         local.scaleX * offset.scaleX, local.scaleY * offset.scaleY};
            }
        }
        if (bones[i].parent < 0) {
            _world[i] = local;
            continue;
        }
        const BoneTransform& parent = _world[size_t(bones[i].parent)];
        BoneTransform& world = _world[i];
        placeIn(parent, local.x, local.y, world.x, world.y);
        world.rotation = parent.rotation + local.rotation;
        world.scaleX = parent.scaleX * local.scaleX;
        world.scaleY = parent.scaleY * local.scaleY;
    }
    for (size_t i = 0; i < _images.size(); ++i) {
        if (!_images[i]) continue;
        const SlotData& slot = _armature->slots[i];
        const BoneTransform& bone = _world[size_t(slot.bone)];
        double x = 0, y = 0;
        placeIn(bone, slot.x, slot.y, x, y);
        _images[i]->setPosition(x, y);
        _images[i]->setRotation(bone.rotation * RADIANS_PER_DEGREE);
        _images[i]->setScaleX(bone.scaleX);
        _images[i]->setScaleY(bone.scaleY);
    }
}

}  // namespace platform::skeletal
