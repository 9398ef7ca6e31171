#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace utils {

// An insertion-ordered map from text keys to values, with keys by position. A linear scan:
// the maps that use it hold a few dozen entries at most.
template <typename V>
class SimpleMap {
public:
    // True when the key was present and its value replaced in place; false when appended.
    bool put(const std::string& key, V value)
    {
        if (auto i = indexOf(key); i >= 0) {
            _values[i] = std::move(value);
            return true;
        }
        _keys.push_back(key);
        _values.push_back(std::move(value));
        return false;
    }

    // The value of the key, or null when it is absent.
    V* get(const std::string& key)
    {
        auto i = indexOf(key);
        return i >= 0 ? &_values[i] : nullptr;
    }
    const V* get(const std::string& key) const { return const_cast<SimpleMap*>(this)->get(key); }

    // Later keys move up one position.
    bool remove(const std::string& key)
    {
        auto i = indexOf(key);
        if (i < 0) return false;
        _keys.erase(_keys.begin() + i);
        _values.erase(_values.begin() + i);
        return true;
    }

    int getKeysCount() const { return static_cast<int>(_keys.size()); }

    const std::string& getKeyAt(int position) const
    {
        if (position < 0 || position >= getKeysCount())
            throw std::out_of_range("SimpleMap: no key at position " + std::to_string(position) + " of " +
                                    std::to_string(getKeysCount()));
        return _keys[position];
    }

    void clear()
    {
        _keys.clear();
        _values.clear();
    }

private:
    int indexOf(const std::string& key) const
    {
        for (size_t i = 0; i < _keys.size(); ++i)
            if (_keys[i] == key) return static_cast<int>(i);
        return -1;
    }

    std::vector<std::string> _keys;
    std::vector<V> _values;
};

}  // namespace utils
