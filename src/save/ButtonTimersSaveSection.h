#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class ButtonTimer;

// Each button cooldown's time left under "buttonTimer" + its 1-based place + "_timeLeft" (missing: 0).
class ButtonTimersSaveSection : public SaveSection {
public:
    explicit ButtonTimersSaveSection(std::vector<ButtonTimer*> timers) : timers_(std::move(timers)) {}

    static std::string Key(size_t position) { return "buttonTimer" + std::to_string(position) + "_timeLeft"; }

    void Save(platform::SaveKeySet& keys) override;
    // A value that is no number or negative loads as 0 with a warning: the button is ready.
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading timers"; }

private:
    std::vector<ButtonTimer*> timers_;
};

}  // namespace rw
