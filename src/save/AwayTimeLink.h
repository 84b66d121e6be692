#pragma once
#include "save/SaveDateTime.h"

namespace rw {

// The away-time component as a load reaches it: it takes the moment of the last save, learns that a
// loaded game's away progress is pending, and is asked for that progress at the end of the frame in
// which the load ran.
class AwayTimeLink {
public:
    virtual ~AwayTimeLink() = default;

    virtual void SetOldTime(SaveDateTime::TimePoint oldTime) = 0;
    virtual void SetWaitForLoad(bool waitForLoad) = 0;
    // 0 measures the absence from the old time.
    virtual void CalculateAwayProgress(float autoSeconds) = 0;
    // True when leaving the game raises the save itself (after crediting what is pending), so the save
    // component does not save a second time on the same focus loss.
    virtual bool SavesOnLeave() const { return false; }
};

}  // namespace rw
