#pragma once
#include <string_view>

#include "save/SaveSection.h"

namespace rw {

class TutorialManager;

// The fifteen tutorial flags under "Tutorial_" + the flag's name; a missing key loads as false, so a save
// from before the tutorial loads with nothing started. A new game starts the enhance tutorial.
class TutorialSaveSection : public SaveSection {
public:
    explicit TutorialSaveSection(TutorialManager* manager) : manager_(manager) {}

    void Save(platform::SaveKeySet& keys) override;
    void Load(const platform::SaveKeySet& keys) override;
    void NewGame() override;
    std::string_view LoadTrace() const override { return "Loading tutorial manager"; }

private:
    TutorialManager* manager_;
};

}  // namespace rw
