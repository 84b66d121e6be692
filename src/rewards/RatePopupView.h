#pragma once

namespace rw::platform {
class App;
class GameObject;
class Localization;
class Scene;
}  // namespace rw::platform

namespace rw {

class PlayerData;
class RatePopup;

// Builds the rating prompt on `canvas`, hidden: a pop-up asking for a rating, with a Rate button that
// opens the store page through `app` and a Later button ("Card/LaterButton" under RatePopup::ratePopup,
// for the back key and the automatic player) that only closes it.
RatePopup* BuildRatePopup(platform::Scene& scene, platform::GameObject* canvas, platform::Localization& localization,
                          PlayerData& playerData, platform::App& app);

}  // namespace rw
