#pragma once

#include "core/sounds/soundManager/ISoundClip.h"
#include "core/sounds/soundManager/ISoundClipChannel.h"
#include "core/sounds/soundManager/Queue.h"
#include "core/sounds/soundManager/utils/Utils.h"
#include "platform/audio/Sound.h"
#include "utils/SimpleMap.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::animation {
class Juggler;
}  // namespace platform::animation

namespace core::sounds::soundManager {

class ISoundManager;
class SoundClipParams;

// The sound manager's registry: the clips by name, the settings records of the sound settings
// (per sound and per family), and the variants of each family with the queue that picks the
// next one. A variant is a clip named "family#key".
class SoundRegistry {
public:
    using ClipPtr = std::shared_ptr<ISoundClip>;
    using SoundPtr = std::shared_ptr<platform::audio::Sound>;
    using ParamsPtr = std::shared_ptr<SoundClipParams>;
    using Clips = std::map<std::string, ClipPtr>;

    // What the playback limit of a requested name looks at; no params: no limit.
    struct Playbacks {
        std::vector<std::shared_ptr<ISoundClipChannel>> channels;
        ParamsPtr params;
    };

    // The clips it creates follow the manager's per-type mute and volume.
    SoundRegistry(ISoundManager& manager, platform::animation::Juggler& juggler, utils::RandomSource random);
    ~SoundRegistry();

    const Clips& clips() const { return _soundList; }
    bool contains(const std::string& name) const { return _soundList.count(name) > 0; }
    ClipPtr find(const std::string& name) const;
    ClipPtr findOrWarn(const std::string& name, const std::string& action) const;
    int count(int type) const;
    // A family name gives the variant its queue picks next (the queue advances); any other name itself.
    std::string choose(const std::string& name);
    // Every registered variant of a family, or the one clip of any other name; a missing one is named.
    std::vector<ClipPtr> clipsByName(const std::string& name, const std::string& action) const;
    std::vector<ClipPtr> clipsOfType(int type) const;
    Playbacks playbacksOf(const std::string& requested) const;

    void setParams(const std::string& id, ParamsPtr params) { _soundParams[id] = std::move(params); }
    void setFamilyParams(const std::string& family, ParamsPtr params)
    {
        _multiSoundsParams[family] = std::move(params);
    }
    // Under the settings record the sound settings hold for the name, or one of every default.
    bool addWithSettings(SoundPtr sound, const std::string& name, double length);
    // False when the name is taken; a variant takes its family's record.
    bool add(SoundPtr sound, const std::string& name, ParamsPtr params, double length);
    void remove(const std::string& name);
    // Removes every clip one by one and forgets the settings records.
    void removeAll();
    // Destroys every clip and forgets everything at once, the count included.
    void clear();

private:
    bool isFamily(const std::string& name) const;
    void addToMultiSoundsDictionary(const std::string& family, const std::string& key, ClipPtr clip);
    void createMultiSoundsQueue(const std::string& family);
    void forgetVariant(const std::string& name, const ClipPtr& clip);

    ISoundManager& _manager;
    platform::animation::Juggler& _juggler;
    utils::RandomSource _random;
    int _numSounds = 0;
    Clips _soundList;
    std::map<std::string, ParamsPtr> _soundParams;
    std::map<std::string, ::utils::SimpleMap<ClipPtr>> _multiSoundsList;
    std::map<std::string, ParamsPtr> _multiSoundsParams;
    std::map<std::string, Queue> _multiSoundsListQueue;
};

}  // namespace core::sounds::soundManager
