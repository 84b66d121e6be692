#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/SaveKeySet.h"

namespace rw::platform {

// The engine's stored preferences: a few int, float and text switches kept outside the save file.
// Changes are held in memory until Save(); implementations differ only in where Save() puts them.
class Prefs {
public:
    virtual ~Prefs() = default;

    int32_t GetInt(std::string_view key, int32_t fallback = 0) const { return values_.GetInt(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return values_.GetFloat(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = "") const {
        return values_.GetString(key, std::move(fallback));
    }
    bool HasKey(std::string_view key) const { return values_.HasKey(key); }

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    virtual bool Save() = 0;
    bool HasUnsavedChanges() const { return dirty_; }

protected:
    const SaveKeySet& Values() const { return values_; }
    SaveKeySet& MutableValues() { return values_; }
    void MarkSaved() { dirty_ = false; }

private:
    SaveKeySet values_;
    bool dirty_ = false;
};

}  // namespace rw::platform
