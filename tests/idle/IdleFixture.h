#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/PlayerData.h"
#include "idle/ApplicationFocusCheck.h"
#include "idle/IdleRewards.h"
#include "platform/RecordingApp.h"
#include "platform/Scene.h"
#include "platform/SimulatedClock.h"
#include "platform/Time.h"

namespace rw::testing {

// The away-time component on a simulated clock with a focusable app, the player record it pays into and the
// card rewards, whose draws are counted.
struct AwayRun {
    static constexpr double kAttackPerSecond = 100;

    AwayRun() {
        platform::Time::Reset();
        player.globalATKstrenght = kAttackPerSecond;
        player.coins = 0;
        scene = std::make_unique<platform::Scene>();
        platform::GameObject* object = scene->CreateGameObject("Away");
        object->SetActive(false);
        away = object->AddComponent<ApplicationFocusCheck>();
        away->playerData = &player;
        away->clock = &clock;
        away->app = &app;
        panel = scene->CreateGameObject("Panel");
        panel->SetActive(false);
        away->idleTimeUI = panel;
        rewards = object->AddComponent<IdleRewards>();
        rewards->dropCard = [this](IdleRewards::Category category) {
            ++draws;
            IdleRewards::DroppedCard card;
            card.category = category;
            card.Id = 1;
            return card;
        };
        away->idleRewards = rewards;
        object->SetActive(true);
        scene->RunFrames(1);
    }

    // Leaves the game, lets the simulated clock run and comes back.
    void Away(double seconds) {
        app.SetFocus(false);
        clock.Advance(seconds);
        app.SetFocus(true);
    }

    PlayerData player;
    platform::SimulatedClock clock;
    platform::RecordingApp app;
    int32_t draws = 0;
    std::unique_ptr<platform::Scene> scene;  // last: torn down first
    ApplicationFocusCheck* away = nullptr;
    IdleRewards* rewards = nullptr;
    platform::GameObject* panel = nullptr;
};

}  // namespace rw::testing
