#pragma once
#include <functional>
#include <string_view>

#include "platform/SaveKeySet.h"

namespace rw::platform {

// The key-value save file: typed values and whole records under text keys in one named file.
// Read singly through Keys(), or take a copy with Open(), change it and Write() it back in one go.
class SaveFile {
public:
    virtual ~SaveFile() = default;

    // True when there is a save to load.
    virtual bool Exists() = 0;
    // The keys the file holds now.
    virtual const SaveKeySet& Keys() = 0;
    // Replaces the whole content in one operation; false when it could not be written.
    virtual bool Write(const SaveKeySet& keys) = 0;
    // Removes the file; afterwards Exists() is false and no key is left.
    virtual bool Delete() = 0;

    SaveKeySet Open() { return Keys(); }
    bool HasKey(std::string_view key) { return Keys().HasKey(key); }
    // Applies `change` to the file's keys and writes the file at once.
    bool Update(const std::function<void(SaveKeySet&)>& change);
    bool DeleteKey(std::string_view key);
};

}  // namespace rw::platform
