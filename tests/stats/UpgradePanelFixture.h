#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/GameEvents.h"
#include "core/PlayerData.h"
#include "platform/Scene.h"
#include "platform/TableLocalization.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "settings/TabButtonS.h"
#include "stats/CostUIMultiplier.h"
#include "stats/UpgradeItem.h"
#include "stats/UpgradePanelView.h"
#include "stats/UpgradesAllDataSingleton.h"
#include "stats/UpgradesData.h"

namespace rw::testing {

using Type = UpgradesData::UpgradeType;
using CostType = UpgradesData::CostType;
using Journal = std::vector<std::string>;

// The shipped upgrade definitions.
inline std::vector<UpgradesData> LoadDefinitions() {
    auto loaded = UpgradesData::LoadAll(std::filesystem::path(RW_SOURCE_DIR) / "assets" / "data" / "upgrades.json");
    EXPECT_TRUE(loaded.has_value());
    return loaded.value_or(std::vector<UpgradesData>{});
}

// Owns the event subscriptions of a test: they end with the scene.
class Recorder : public platform::Component {};

// The shipped upgrade definitions and English texts, the stat aggregation and the upgrade panel built
// over the whole canvas, after its first frame. The panel is pressed through the UI input like a finger.
class UpgradePanelFixture : public ::testing::Test {
protected:
    explicit UpgradePanelFixture(std::vector<UpgradesData> loaded = LoadDefinitions())
        : definitions(std::move(loaded)) {}

    // Declared before the scene: rows and labels unsubscribe from the localization when destroyed.
    platform::TableLocalization localization{std::filesystem::path(RW_SOURCE_DIR) / "assets" / "i18n"};
    std::vector<UpgradesData> definitions;
    PlayerData playerData;
    Journal journal;
    platform::Scene scene;
    platform::EventSystem* events = scene.CreateGameObject("EventSystem")->AddComponent<platform::EventSystem>();
    platform::Canvas* canvas = platform::UIFactory::CreateCanvas(scene, "Canvas");
    UpgradesAllDataSingleton* stats = CreateStats();
    UpgradePanelView panel = BuildUpgradePanel(canvas->gameObject(), *stats, playerData, localization);
    Recorder* recorder = scene.CreateGameObject("Recorder")->AddComponent<Recorder>();

    void SetUp() override {
        platform::Time::Reset();
        scene.RunFrames(1);
    }

    UpgradesAllDataSingleton* CreateStats() {
        auto* created = scene.CreateGameObject("Stats")->AddComponent<UpgradesAllDataSingleton>();
        created->SetDefinitions(definitions);
        created->playerData = &playerData;
        return created;
    }

    UpgradesData& Definition(Type type) { return definitions[static_cast<size_t>(type)]; }
    UpgradeItem& Row(Type type) { return *panel.row(type); }

    platform::Vector2 CentreOf(const platform::Component* widget) {
        canvas->UpdateLayout();
        return platform::UIFactory::RectOf(widget)->GetWorldRect().center();
    }

    // A finger lifts between taps: one frame passes first, so the buttons show the current state.
    void Tap(const platform::Component* widget) {
        scene.RunFrames(1);
        events->Tap(CentreOf(widget));
    }
    void TapBuy(Type type) { Tap(Row(type).upgradeButton); }
    void ChooseQuantity(int32_t index) { Tap(panel.quantitySwitch->buttons[static_cast<size_t>(index)]); }
    void ChooseCurrency(CostType currency) { Tap(panel.tab(currency)); }

    void RecordPurchaseEvents() {
        const auto name = [](const UpgradesData& d) {
            return std::string(UpgradesData::UpgradeTypeName(d.upgradeType));
        };
        GameEvents::UpgradePurchased.Add(recorder, [this] { journal.push_back("UpgradePurchased"); });
        GameEvents::UpgradePurchasedType.Add(
            recorder, [this, name](const UpgradesData& d) { journal.push_back("UpgradePurchasedType " + name(d)); });
        GameEvents::UpgradePurchasedAmount.Add(recorder, [this, name](const UpgradesData& d, int32_t n) {
            journal.push_back("UpgradePurchasedAmount " + name(d) + " " + std::to_string(n));
        });
        GameEvents::StatsUpdate.Add(recorder, [this] { journal.push_back("StatsUpdate"); });
        GameEvents::UpdateSkills.Add(recorder, [this] { journal.push_back("UpdateSkills"); });
    }
};

}  // namespace rw::testing
