#pragma once

#include "platform/storage/AtomicFile.h"
#include "platform/storage/ILocalStore.h"

#include <filesystem>
#include <string>

namespace platform::storage {

// The local store on disk: <folder>[/<path>]/<name>.json, written atomically and durably.
// It answers every flush at once, so it never reports Pending.
class LocalStore : public ILocalStore {
public:
    static inline const std::string FILE_SUFFIX = ".json";
    static inline const std::string CORRUPT_SUFFIX = ".corrupt";

    // The app storage folder.
    static std::filesystem::path defaultFolder();
    // Not empty, not "." or "..", no "/", no control characters.
    static bool isPlainName(const std::string& name);

    // Reads the record; a file that is not a JSON object is moved aside (name + ".corrupt-N")
    // and the store starts empty. Throws StorageError for a bad name or path, or an unreadable
    // file.
    LocalStore(const std::string& name, const std::string& path = "/",
               const std::filesystem::path& folder = defaultFolder(), AtomicFile::Rename rename = {});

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
