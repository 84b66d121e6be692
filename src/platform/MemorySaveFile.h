#pragma once
#include <cstdint>

#include "platform/SaveFile.h"

namespace rw::platform {

// A save file that lives in memory, for tests.
class MemorySaveFile : public SaveFile {
public:
    bool Exists() override { return exists_; }
    const SaveKeySet& Keys() override { return keys_; }
    bool Write(const SaveKeySet& keys) override;
    bool Delete() override;

    int32_t WriteCount() const { return writeCount_; }

private:
    SaveKeySet keys_;
    bool exists_ = false;
    int32_t writeCount_ = 0;
};

}  // namespace rw::platform
