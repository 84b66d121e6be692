#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "save/SaveSection.h"

namespace rw {

class ButtonTimer;

// The seconds left of every button cooldown under "buttonTimer" + its 1-based place in `timers` +
// "_timeLeft", so that a cooldown runs on across restarts instead of starting over.
class ButtonTimersSaveSection : public SaveSection {
public:
    explicit ButtonTimersSaveSection(const std::vector<ButtonTimer*>& timers) : timers_(timers) {}

    static std::string Key(size_t position) { return "buttonTimer" + std::to_string(position) + "_timeLeft"; }

    void Save(platform::SaveKeySet& keys) override;
    // A missing key, or one holding no number or a negative one, loads as 0: the button is ready.
    void Load(const platform::SaveKeySet& keys) override;
    std::string_view LoadTrace() const override { return "Loading timers"; }

private:
    const std::vector<ButtonTimer*>& timers_;
};

}  // namespace rw
