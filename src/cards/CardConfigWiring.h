#pragma once

namespace rw {

namespace platform {
class App;
class GameObject;
}  // namespace platform

class AppDatabase_SO;

// Adds the card handlers of the remote configuration to `handlers` (an inactive object, activated after the
// configuration manager exists): the four category handlers, the growth factors, the slot unlocks and the
// summon buttons, each over the catalogue's entries.
void AddCardConfigHandlers(platform::GameObject* handlers, AppDatabase_SO& database, platform::App* app);

}  // namespace rw
