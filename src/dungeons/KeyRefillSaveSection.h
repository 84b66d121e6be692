#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class KeyRefill;

// The next key refill under "KeyRefillTime"; a missing or damaged value loads as now, so the first refill
// check refills at once. A new game tells the refill to hand out the daily amount as it starts.
class KeyRefillSaveSection : public SaveSection {
public:
    static constexpr std::string_view kKey = "KeyRefillTime";

    explicit KeyRefillSaveSection(KeyRefill& refill) : refill_(refill) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;

private:
    KeyRefill& refill_;
};

}  // namespace rw
