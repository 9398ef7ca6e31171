#pragma once

#include <any>
#include <string>
#include <unordered_map>
#include <vector>

namespace core::modules {

// The module parameter dictionary: text keys ("param." + module name + "." + parameter) to
// values of any kind. Read with the type the value was stored as; another type reads as absent.
class ModuleParameters {
public:
    void set(const std::string& key, std::any value) { _values[key] = std::move(value); }
    // A literal is kept as text, so that get<std::string> finds it.
    void set(const std::string& key, const char* text) { _values[key] = std::string(text); }

    bool has(const std::string& key) const { return _values.count(key) != 0; }
    bool remove(const std::string& key) { return _values.erase(key) != 0; }
    size_t size() const { return _values.size(); }
    std::vector<std::string> keys() const
    {
        std::vector<std::string> result;
        for (const auto& [key, _] : _values) result.push_back(key);
        return result;
    }

    const std::any* find(const std::string& key) const
    {
        auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    // The value as T, or null when it is absent or of another type.
    template <typename T>
    const T* get(const std::string& key) const
    {
        auto* value = find(key);
        return value ? std::any_cast<T>(value) : nullptr;
    }

    template <typename T>
    T getOr(const std::string& key, T fallback) const
    {
        auto* value = get<T>(key);
        return value ? *value : fallback;
    }

private:
    std::unordered_map<std::string, std::any> _values;
};

}  // namespace core::modules
