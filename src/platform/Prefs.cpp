/*
 * Writes each change to the in-memory set and marks it unsaved, even when the value is the same as
 * before or the deleted key never existed.
 */
#include "platform/Prefs.h"

namespace rw::platform {

void Prefs::SetInt(std::string_view key, int32_t value) {
    values_.SetInt(key, value);
    dirty_ = true;
}

void Prefs::SetFloat(std::string_view key, float value) {
    values_.SetFloat(key, value);
    dirty_ = true;
}

void Prefs::SetString(std::string_view key, std::string value) {
    values_.SetString(key, std::move(value));
    dirty_ = true;
}

void Prefs::DeleteKey(std::string_view key) {
    values_.DeleteKey(key);
    dirty_ = true;
}

void Prefs::DeleteAll() {
    values_.Clear();
    dirty_ = true;
}

}  // namespace rw::platform
