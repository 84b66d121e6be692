/*
 * Prepares a battle that runs without a window. Construction follows the member order: groundwork
 * first, then the clock, the notifications that read it, and the services that borrow both. Build
 * then fills the scene from those services.
 */
#include "scenes/HeadlessGame.h"

#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "save/SaveAndLoad.h"
#include "save/SaveDateTime.h"
#include "scenes/BattleScene.h"

namespace rw {

HeadlessGame::Groundwork::Groundwork(const std::optional<std::filesystem::path>& dir, uint64_t seed) {
    // The scratch directory is made only when none is given, and must exist before its path is
    // read below.
    if (!dir) scratch_.emplace("ringward-sim");
    platform::Paths::SetDataDir(dir ? *dir : scratch_->path());
    platform::Random::Global().Seed(seed);
}

HeadlessGame::HeadlessGame(const HeadlessGameOptions& options)
    : groundwork_(options.dataDir, options.seed),
      notifications_(platform::Paths::DataDir() / platform::DesktopNotifications::kFileName,
                     [this] { return clock_.Now(); }),
      services_({.analytics = options.analytics,
                 .clock = &clock_,
                 .notifications = &notifications_,
                 .configUrl = options.configUrl,
                 .analyticsUrl = options.analyticsUrl}) {
    // A resumed run goes on from the moment its save was written.
    resumed_ = services_.saveFile().Exists();
    // The saved time can be read only once the services have opened the save; a fresh run leaves
    // the clock as it was.
    if (resumed_) clock_.Set(SaveDateTime::Read(services_.saveFile().Keys(), SaveAndLoad::kOldTimeKey, clock_.Now()));
}

bool HeadlessGame::Build() { return BuildBattleScene(scene_, services_.Battle()); }

}  // namespace rw
