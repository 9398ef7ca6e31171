/*
 * Keeps the clips by full name and, for names such as "step#1", also groups them into the family
 * "step" with the variant key "1". Adding or removing a variant updates the family's list and then
 * rebuilds its queue, from which choose draws the variant to play. Lookups afterwards use the full
 * name it returns. Settings records must be in place before the sounds are added, because a clip
 * gets its params at that moment.
 */
#include "core/sounds/soundManager/SoundRegistry.h"

#include "core/sounds/soundManager/PlayBehavior.h"
#include "core/sounds/soundManager/SoundClip.h"
#include "core/sounds/soundManager/SoundClipParams.h"
#include "core/sounds/soundManager/SoundDefines.h"
#include "platform/base/Trace.h"

#include <algorithm>

namespace core::sounds::soundManager {

using platform::base::trace;

SoundRegistry::SoundRegistry(ISoundManager& manager, platform::animation::Juggler& juggler, utils::RandomSource random)
    : _manager(manager), _juggler(juggler), _random(std::move(random))
{}

// Others may still share a clip, so dropping the pointers alone might not end it; each clip is
// destroyed explicitly.
SoundRegistry::~SoundRegistry()
{
    for (auto& [name, clip] : _soundList) clip->destroy();
}

SoundRegistry::ClipPtr SoundRegistry::find(const std::string& name) const
{
    auto found = _soundList.find(name);
    return found != _soundList.end() ? found->second : nullptr;
}

SoundRegistry::ClipPtr SoundRegistry::findOrWarn(const std::string& name, const std::string& action) const
{
    ClipPtr clip = find(name);
    if (!clip) trace("Sound", "Cannot", action, "sound", name + ".", "Sound not found.");
    return clip;
}

int SoundRegistry::count(int type) const
{
    // The counter moves with each add and remove, so the total needs no walk through the list.
    if (type == SoundDefines::TYPE_ALL) return _numSounds;
    return static_cast<int>(std::count_if(_soundList.begin(), _soundList.end(),
                                          [type](const auto& entry) { return entry.second->type() == type; }));
}

bool SoundRegistry::isFamily(const std::string& name) const
{
    // Both maps must hold the name, since callers then read them with at(), which throws on a
    // missing key.
    return _multiSoundsList.count(name) && _multiSoundsListQueue.count(name);
}

std::string SoundRegistry::choose(const std::string& name)
{
    if (!isFamily(name)) return name;
    // next() moves the queue on, which is why choose is not const and should be called once per
    // play.
    return _multiSoundsListQueue.at(name).next();
}

// For a family "step" with keys "1" and "2" this looks up "step#1" and "step#2". Any other name, a
// variant's full name included, gives at most one clip. Names not found are traced and left out,
// so the result may be empty but holds no null.
std::vector<SoundRegistry::ClipPtr> SoundRegistry::clipsByName(const std::string& name, const std::string& action) const
{
    std::vector<std::string> names;
    if (isFamily(name)) {
        const auto& variants = _multiSoundsList.at(name);
        for (int i = 0; i < variants.getKeysCount(); ++i) names.push_back(name + "#" + variants.getKeyAt(i));
    } else {
        names.push_back(name);
    }
    std::vector<ClipPtr> clips;
    for (const std::string& each : names)
        if (ClipPtr clip = findOrWarn(each, action)) clips.push_back(clip);
    return clips;
}

std::vector<SoundRegistry::ClipPtr> SoundRegistry::clipsOfType(int type) const
{
    std::vector<ClipPtr> clips;
    for (const auto& [name, clip] : _soundList)
        if (type == SoundDefines::TYPE_ALL || clip->type() == type) clips.push_back(clip);
    return clips;
}

// A family counts the channels of all its variants under its own record; a family without a
// record, or an unknown name, has no limit.
SoundRegistry::Playbacks SoundRegistry::playbacksOf(const std::string& requested) const
{
    Playbacks playbacks;
    if (isFamily(requested)) {
        const auto& variants = _multiSoundsList.at(requested);
        for (int i = 0; i < variants.getKeysCount(); ++i) {
            // The key comes from the same container, so get finds an entry and the pointer can be
            // followed.
            const auto& own = (*variants.get(variants.getKeyAt(i)))->channels();
            playbacks.channels.insert(playbacks.channels.end(), own.begin(), own.end());
        }
        auto family = _multiSoundsParams.find(requested);
        if (family != _multiSoundsParams.end()) playbacks.params = family->second;
        return playbacks;
    }
    auto found = _soundList.find(requested);
    if (found == _soundList.end()) return playbacks;
    playbacks.channels = found->second->channels();
    auto entry = _soundParams.find(requested);
    // A variant requested by its full name is counted alone here. The name's own record comes
    // first, and the clip's params stand in when there is none.
    playbacks.params = entry != _soundParams.end() ? entry->second : found->second->params();
    return playbacks;
}

bool SoundRegistry::addWithSettings(SoundPtr sound, const std::string& name, double length)
{
    auto found = _soundParams.find(name);
    // A sound without a settings record still gets params, made from its name alone.
    auto params = found != _soundParams.end() ? found->second : std::make_shared<SoundClipParams>(name);
    return add(std::move(sound), name, params, length);
}

bool SoundRegistry::add(SoundPtr sound, const std::string& name, ParamsPtr params, double length)
{
    // The first sound under a name stays; a duplicate changes nothing and false tells the caller
    // not to start a waiting play.
    if (_soundList.count(name)) {
        trace("Sound", "Cannot", "add", "sound", name + ".", "Sound already exists.");
        return false;
    }
    ++_numSounds;
    auto variant = utils::Utils::getMultiSoundName(name);
    if (variant) {
        auto family = _multiSoundsParams.find(variant->first);
        // The family's record replaces whatever params were passed in, so variants added while it
        // exists share one object.
        if (family != _multiSoundsParams.end()) params = family->second;
    }
    auto clip = std::make_shared<SoundClip>(std::move(sound), std::move(params), &_manager, &_juggler, _random);
    clip->setLength(length);
    _soundList[name] = clip;
    if (variant) {
        // The variant goes in before the queue is rebuilt, because the queue is filled from this
        // list. Adding "step#2" beside "step#1" gives a queue with the keys "1" and "2".
        addToMultiSoundsDictionary(variant->first, variant->second, clip);
        createMultiSoundsQueue(variant->first);
    }
    return true;
}

void SoundRegistry::addToMultiSoundsDictionary(const std::string& family, const std::string& key, ClipPtr clip)
{
    _multiSoundsList[family].put(key, std::move(clip));
}

void SoundRegistry::createMultiSoundsQueue(const std::string& family)
{
    const auto& variants = _multiSoundsList[family];
    std::vector<std::string> keys;
    for (int i = 0; i < variants.getKeysCount(); ++i) keys.push_back(variants.getKeyAt(i));
    auto params = _multiSoundsParams.find(family);
    // A family without a record plays its variants at random.
    std::string behavior = params != _multiSoundsParams.end() ? params->second->playBehavior() : PlayBehavior::RANDOM;
    // The old queue is replaced whole, so any progress through it is lost whenever a variant is
    // added or removed.
    _multiSoundsListQueue.insert_or_assign(family, Queue(family, std::move(keys), behavior, _random));
}

void SoundRegistry::remove(const std::string& name)
{
    ClipPtr clip = findOrWarn(name, "remove");
    if (!clip) return;
    // The local pointer keeps the clip alive after the erase, so it can still be compared with the
    // family's entry and destroyed.
    _soundList.erase(name);
    forgetVariant(name, clip);
    clip->destroy();
    --_numSounds;
}

// A removed variant must not be chosen again: its family plays the ones left.
void SoundRegistry::forgetVariant(const std::string& name, const ClipPtr& clip)
{
    auto variant = utils::Utils::getMultiSoundName(name);
    if (!variant) return;
    auto family = _multiSoundsList.find(variant->first);
    if (family == _multiSoundsList.end()) return;
    const ClipPtr* held = family->second.get(variant->second);
    // The family's entry is dropped only if it holds this very clip, not another one under the
    // same key.
    if (!held || *held != clip) return;
    family->second.remove(variant->second);
    if (family->second.getKeysCount() == 0) {
        // With the last variant gone both maps lose the family, and choose returns its name
        // unchanged. The family's settings record stays, so a variant added later still gets it.
        _multiSoundsList.erase(family);
        _multiSoundsListQueue.erase(variant->first);
    } else {
        createMultiSoundsQueue(variant->first);
    }
}

void SoundRegistry::removeAll()
{
    while (!_soundList.empty()) remove(_soundList.begin()->first);
    // The settings go too, so sounds added afterwards get default params until settings are read
    // again.
    _soundParams.clear();
    _multiSoundsList.clear();
    _multiSoundsListQueue.clear();
    _multiSoundsParams.clear();
}

void SoundRegistry::clear()
{
    for (auto& [name, clip] : _soundList) clip->destroy();
    // Clips are destroyed here without going through remove, so the counter has to be reset by
    // hand.
    _numSounds = 0;
    _soundList.clear();
    _soundParams.clear();
    _multiSoundsList.clear();
    _multiSoundsParams.clear();
    _multiSoundsListQueue.clear();
}

}  // namespace core::sounds::soundManager
