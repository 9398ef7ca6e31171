/*
 * Saves and loads go either to the opened local store or to an in-memory object, and _localData
 * being set is what selects memory. The constructor opens and flushes the store once; an exception
 * there, or a later refusal reported by event, moves the values to memory for good. A failed save
 * after that keeps the store in use and only raises _savesFailing. After destroy neither holder is
 * left, so saves are ignored and loads give null.
 */
#include "core/storage/StorageManagerLocalStore.h"

#include "core/common/logger/Logger.h"
#include "platform/base/Trace.h"
#include "platform/runtime/MessageBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/LocalStore.h"

#include <cstdio>
#include <exception>
#include <utility>

namespace core::storage {

using common::logger::Logger;
using platform::storage::FlushStatus;
using platform::storage::ILocalStore;
using platform::storage::NetStatus;

namespace {

const std::string NOT_KEPT = "Progress will not be kept: ";
const std::string NOT_SAVED = "Progress is not being saved: ";
const std::string SAVED_AGAIN = "Progress is being saved again";

// Where the player (or whoever started the game) sees it at once: the log may be on the very
// disk that refuses the writes.
void sayOnStderr(const std::string& line)
{
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    platform::base::traceLine(line);
}

// Erasing on null keeps the in-memory object to the interface's rule that saving null removes the
// key.
void setMember(StorageValue& record, const std::string& key, const StorageValue& value)
{
    if (value.is_null())
        record.erase(key);
    else
        record[key] = value;
}

}  // namespace

StorageManagerLocalStore::Opener StorageManagerLocalStore::fileOpener()
{
    return [](const std::string& storeName, const std::string& path) {
        return std::make_shared<platform::storage::LocalStore>(storeName, path);
    };
}

StorageManagerLocalStore::StorageManagerLocalStore(const std::string& storeName, const std::string& path, Opener open)
{
    try {
        _localStore = open(storeName, path);
        // A pending flush has no answer yet, so the store is used meanwhile and onNetStatus acts
        // if the answer is a refusal.
        if (_localStore->flush() == FlushStatus::Pending)
            _localStore->addEventListener(ILocalStore::NET_STATUS, this, &StorageManagerLocalStore::onNetStatus);
    } catch (const std::exception& error) {
        fallBackToMemory(error.what());
    }
}

StorageManagerLocalStore::~StorageManagerLocalStore()
{
    dropStore();
}

void StorageManagerLocalStore::saveData(const std::string& key, const StorageValue& value)
{
    if (_localData) {
        setMember(*_localData, key, value);
        return;
    }
    if (!_localStore) return;
    _localStore->set(key, value);
    try {
        if (_localStore->flush() == FlushStatus::Pending) {
            // Pending counts neither as a failure nor as a success, so _savesFailing keeps its
            // value.
            Logger::log("Warning! Not enough space to save data");
            return;
        }
        Logger::log("Saving data successful");
        // exchange clears the flag and returns its old value: two failed saves and then a good one
        // print one failure line and one recovery line.
        if (std::exchange(_savesFailing, false)) sayOnStderr(SAVED_AGAIN);
    } catch (const std::exception& error) {
        Logger::log("Error saving local store data.");
        // Once for a run of failed saves; the record on disk stays the last one written.
        if (!std::exchange(_savesFailing, true)) sayOnStderr(NOT_SAVED + error.what());
    }
}

StorageValue StorageManagerLocalStore::loadData(const std::string& key) const
{
    if (_localData) {
        auto found = _localData->find(key);
        return found == _localData->end() ? StorageValue() : *found;
    }
    return _localStore ? _localStore->get(key) : StorageValue();
}

StorageValue StorageManagerLocalStore::loadOrSetDefaultData(const std::string& key, const StorageValue& defaultValue)
{
    StorageValue stored = loadData(key);
    // Only null counts as missing; a stored false, 0 or empty string is returned and not replaced
    // by the default.
    if (!stored.is_null()) return stored;
    saveData(key, defaultValue);
    return defaultValue;
}

void StorageManagerLocalStore::clearData()
{
    if (_localData) {
        // A fresh object, not a reset: an empty _localData would end memory mode, and later saves
        // would be dropped.
        _localData = StorageValue::object();
        return;
    }
    if (!_localStore) return;
    try {
        _localStore->clear();
    } catch (const std::exception&) {
        Logger::log("Error clearing local store data.");
    }
}

void StorageManagerLocalStore::destroy()
{
    dropStore();
    _localData.reset();
}

void StorageManagerLocalStore::onNetStatus(platform::events::Event& event)
{
    auto* status = event.data<NetStatus>();
    // Events without a NetStatus, or with another code, change nothing.
    if (status && status->code == ILocalStore::FLUSH_FAILED) fallBackToMemory("the store refused to write");
}

void StorageManagerLocalStore::fallBackToMemory(const std::string& reason)
{
    // The values must be taken before dropStore releases the store. When opening itself threw
    // there is no store, and memory starts empty.
    _localData = _localStore ? _localStore->data() : StorageValue::object();
    dropStore();
    Logger::log("Local store unavailable, saved data is kept in memory only:", reason);
    sayOnStderr(NOT_KEPT + reason);
    // Once, at open: the player learns before playing that this game will not be kept.
    if (platform::runtime::errorBoxesAllowed()) {
        auto* runtime = platform::runtime::Runtime::current();
        platform::runtime::showErrorBox("Tavvix", NOT_KEPT + reason, runtime ? &runtime->stage() : nullptr);
    }
}

void StorageManagerLocalStore::dropStore()
{
    // The listener holds a raw pointer to this object, and the store is shared and may outlive it,
    // so it is detached before the pointer is let go.
    if (_localStore)
        _localStore->removeEventListener(ILocalStore::NET_STATUS, this, &StorageManagerLocalStore::onNetStatus);
    _localStore.reset();
}

}  // namespace core::storage
