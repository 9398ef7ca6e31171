#pragma once

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ILocalStore.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform::storage {

// The local store on disk: <folder>[/<path>]/<name>.json, written atomically and durably.
// It answers every flush at once, so it never reports Pending.
class LocalStore : public ILocalStore {
public:
    static inline const std::string FILE_SUFFIX = ".json";
    static inline const std::string CORRUPT_SUFFIX = ".corrupt";
    // Far above any real record; a larger file is not ours.
    static constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

    // The app storage folder.
    static std::filesystem::path defaultFolder();
    // Not empty, not "." or "..", no "/", no control characters.
    static bool isPlainName(const std::string& name);

    // Deletes the temporary files of interrupted flushes, then reads the record. Anything in its
    // place but a JSON object of at most MAX_RECORD_BYTES nested at most BoundedJson::MAX_DEPTH
    // levels is moved aside (name + ".corrupt-N") and the store starts empty. Throws StorageError
    // for a bad name or path, or a file that cannot be opened or read.
    LocalStore(const std::string& name, const std::string& path = "/",
               const std::filesystem::path& folder = defaultFolder(), AtomicFile::Write write = {});

    const std::filesystem::path& file() const { return _file.path(); }

    StoreValue get(const std::string& key) const override;
    void set(const std::string& key, StoreValue value) override;
    const StoreValue& data() const override { return _data; }

    FlushStatus flush() override;
    void clear() override;

private:
    void moveAside(const std::string& reason);

    AtomicFile _file;
    StoreValue _data = StoreValue::object();
};

}  // namespace platform::storage
