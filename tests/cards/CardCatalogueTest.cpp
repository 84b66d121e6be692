/*
 * Checks the authored card catalogue, the loader's refusal of faulty data, and the remote values
 * laid over a loaded catalogue. The loader tests work on files: they patch the authored JSON,
 * write it to a temporary directory and expect a null result plus a log message. The configuration
 * tests go through Apply, which builds the scene, serves texts, raises OnConfigReady and runs
 * frames before the cards, slots and summon buttons are read. Remote values land in the catalogue
 * entries themselves, which the controller's Info pointers also reach.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "CardsFixture.h"
#include "TempDir.h"
#include "cards/CardConfigWiring.h"
#include "cards/CardSlotUnlocker.h"
#include "cards/CardSlot_SO.h"
#include "cards/Card_SO.h"
#include "core/PlayerData.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/TableLocalization.h"
#include "services/ConfigManager.h"
#include "services/RemoteConfigTestSupport.h"

namespace rw {
namespace {
using C = CardCategoryEnum;
using Json = nlohmann::json;
using testing::CardsFixture;

TEST(CardCatalogue, EveryCardHasANameInTheStringTableAndALookOfItsOwn) {
    const auto catalogue = AppDatabase_SO::Load(testing::kCardsFile);
    ASSERT_NE(catalogue, nullptr);
    const std::optional<Json> table = platform::Json::LoadFile(std::filesystem::path(RW_SOURCE_DIR) / "assets" /
                                                               "i18n" / "en" / "Gear and Backup.json");
    ASSERT_TRUE(table.has_value());
    for (const Category_SO& category : catalogue->Categories) {
        // The set is renewed for each category, so a picture must be unique within its category
        // but may recur in another.
        std::set<std::string> pictures;
        for (const Card_SO* card : category.Cards) {
            const std::string key =
                std::string(CategoryName(category.CardCatagory)) + "Name_" + std::to_string(card->Id);
            EXPECT_TRUE(table->contains(key)) << key;
            // insert reports false in second when the picture is already present, which catches a
            // duplicate without a separate lookup.
            EXPECT_TRUE(pictures.insert(card->Image).second) << card->Image;
            // The icon name must decode to the same look that the card holds, so the two cannot
            // drift apart.
            EXPECT_EQ(CardLook::FromIconName(card->Image), card->look);
        }
    }
    for (int32_t r = 0; r < kCardRarityCount; ++r) EXPECT_TRUE(table->contains(RarityName(static_cast<CardRarity>(r))));
}

// Each fault of the authored data is reported with the file and the key, and the catalogue is refused.
TEST(CardCatalogue, FaultsInTheDataAreReportedByKeyAndRefused) {
    const std::optional<Json> authored = platform::Json::LoadFile(testing::kCardsFile);
    ASSERT_TRUE(authored.has_value());
    // A JSON pointer picks the place to patch, value replaces what is there, and fault is a part
    // of the expected message. Indices start at 0 while card ids start at 1: Cards/2 must have Id
    // 3, so 9 is refused. The look case copies the first card's look onto the second to make a
    // duplicate.
    struct Case {
        const char* pointer;
        Json value;
        const char* fault;
    } cases[] = {
        {"/categories/1/Cards/2/Id", 9, "key \"categories[1].Cards[2].Id\" must be 3"},
        {"/categories/0/Cards/0/Rarity", "Shiny", "has the unknown rarity \"Shiny\""},
        {"/categories/2/Cards/1/look", (*authored)["categories"][2]["Cards"][0]["look"],
         "key \"categories[2].Cards[1].look\" repeats the look of an earlier card"},
        {"/categories/0/Cards/4/look/shape", "Blob", "has the unknown shape \"Blob\""},
        {"/categories/3/Cards/0/delayBtwAttacks", 0, "key \"categories[3].Cards[0].delayBtwAttacks\" must be above 0"},
        {"/categories/0/PortalLevels/9/DropItems", Json::array({1, 2}), "has no card of rarity \"Uncommon\""},
        {"/categories/1/PortalLevels/0/DropTable", Json::array({1, 2}), "must hold one weight per rarity"},
        {"/categories/0/Slots/1/SlotId", "1", "repeats \"1\""},
        {"/categories/3/Cards/0/ProgressionData", "Nope", "names no table of \"progressions\""},
        {"/summonButtons/0/summonAmount", 0, "key \"summonButtons[0].summonAmount\" must be at least 1"},
    };
    platform::testing::TempDir dir;
    for (const Case& c : cases) {
        // Each case patches a fresh copy, so the faults do not pile up and the message belongs to
        // this case alone.
        Json patched = *authored;
        patched[Json::json_pointer(c.pointer)] = c.value;
        const std::filesystem::path file = dir / "cards.json";
        // The same file is overwritten for each case, since opening the output stream truncates
        // it.
        platform::testing::TempDir::WriteText(file, patched.dump());
        platform::LogCapture log;
        EXPECT_EQ(AppDatabase_SO::Load(file), nullptr) << c.pointer;
        EXPECT_TRUE(log.ContainsSubstring(c.fault)) << c.pointer;
        EXPECT_TRUE(log.ContainsSubstring("Invalid data in " + file.string())) << c.pointer;
    }
    // Every rarity must be drawable: a category without its arcane cards is refused.
    Json patched = *authored;
    auto& cards = patched["categories"][2]["Cards"];
    // Cutting from the end keeps the remaining ids in step with their positions, so the missing
    // rarity is what gets reported and not an id fault.
    cards.erase(cards.end() - 3, cards.end());
    const std::filesystem::path file = dir / "cards.json";
    platform::testing::TempDir::WriteText(file, patched.dump());
    platform::LogCapture log;
    EXPECT_EQ(AppDatabase_SO::Load(file), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("has no card of rarity \"Arcane\""));
}

// Runs the card config handlers and the slot unlocker against the fixture's catalogue, with a
// scripted service in place of the remote one.
class CardConfigTest : public CardsFixture {
protected:
    // The order matters: the texts are stored and the handlers and unlocker created first, then
    // one frame lets them start, and only then is the event raised. The closing frames give the
    // effects time to show. Start is called here too, so controller entries fetched before Apply
    // must not be used after it.
    void Apply(const std::map<std::string, std::string>& values, int frames = 13) {
        Start();
        auto* config = scene->CreateGameObject("Config")->AddComponent<ConfigManager>();
        config->remoteConfig = &service;
        for (const auto& [key, value] : values) service.values[key] = value;
        AddCardConfigHandlers(scene->CreateGameObject("Handlers"), *catalogue, nullptr);
        auto* unlocker = scene->CreateGameObject("Unlocks")->AddComponent<CardSlotUnlocker>();
        unlocker->playerData = &player;
        // The unlocker works on the catalogue's own skill slots, so a remote change to an unlock
        // point is visible to it.
        unlocker->skillSlots = catalogue->GetCategoryData(C::Skill)->Slots;
        scene->RunFrames(1);
        config->OnConfigReady.Raise();
        scene->RunFrames(frames);
    }
    rw::testing::ScriptedConfigService service;
    PlayerData player;
};

// A slot whose remote unlock point the player has passed already opens without waiting for a new chapter.
TEST_F(CardConfigTest, ALoweredUnlockPointOpensTheSlotAtOnce) {
    // The player stands exactly at the point served for slot 3, world 1 chapter 4, so reaching a
    // point is enough. Slot 4 gets no remote value and must stay locked.
    player.ReachedWorld = 1;
    player.ReachedChapter = 4;
    Apply({{"SkillSlot_3_UnlocksAtWorld", "1"}, {"SkillSlot_3_UnlocksAtChapter", "4"}});
    EXPECT_TRUE(DatabaseController::FindSlot(C::Skill, "3")->Info->IsUnlocked);
    EXPECT_FALSE(DatabaseController::FindSlot(C::Skill, "4")->Info->IsUnlocked);
}

TEST_F(CardConfigTest, AnEntryWithOneInnerKeyTakesTheOtherFromTheCardsDefault) {
    Start();
    // The reference is to the catalogue's card and not to the controller's entry, so it stays
    // valid through Apply.
    Card_SO& weapon = *DatabaseController::FindCard(C::Weapon, 3)->Info;
    const double ownedDefault = weapon.DefaultATKForOwning;
    // With 99 in the field, a fallback to the default can be told apart from a field that was
    // simply left alone.
    weapon.StartATKForOwning = 99;  // a value of an earlier configuration
    Apply({{"WeaponCardConfig", R"({"WeaponCard_3": {"WeaponCard_3_StartATK": 77.5}})"},
           {"Weapon_lvlUseQuad", "false"},
           {"WeaponGrowthRate", "1.5"},
           {"SkillSlot_2_UnlocksAtWorld", "4"}});
    // The controller was rebuilt by Apply; the catalogue entry is the same.
    EXPECT_DOUBLE_EQ(weapon.StartATK, 77.5);
    EXPECT_DOUBLE_EQ(weapon.StartATKForOwning, ownedDefault);
    EXPECT_FALSE(weapon.lvlUseQuad);
    EXPECT_FLOAT_EQ(weapon.lvlGrowthRateFactor, 1.5f);
    EXPECT_EQ(DatabaseController::FindSlot(C::Skill, "2")->Info->UnlocksAtWorld, 4);
    // The live value follows at once: level 1 gives the start value.
    EXPECT_DOUBLE_EQ(weapon.ATK, 77.5);
}

// The text is valid JSON, but a string stands where a number belongs, so the parser accepts it and
// the type check has to refuse it.
TEST_F(CardConfigTest, TextOfTheWrongShapeAppliesNothing) {
    Start();
    const Card_SO& skill = *DatabaseController::FindCard(C::Skill, 1)->Info;
    // A copy of the number is needed because skill refers to the live card that Apply could
    // change.
    const double before = skill.StartATK;
    platform::LogCapture log;
    Apply({{"SkillCardConfig", R"({"SkillCard_1": {"SkillCard_1_StartATK": "lots"}})"}});
    EXPECT_DOUBLE_EQ(skill.StartATK, before);
    EXPECT_TRUE(log.ContainsSubstring("Invalid SkillCardConfig"));
}

TEST_F(CardConfigTest, SummonButtonsTakeTheirRemoteAmountAndPrice) {
    Apply({{"summonButton_Skill_Small", R"({"summonAmount": 12, "summonCost": 20})"},
           {"summonButton_Skill_Big", R"({"summonAmount": -3, "summonCost": 20})"}});
    EXPECT_EQ(catalogue->summonButtons[0].summonAmount, 12);
    EXPECT_EQ(catalogue->summonButtons[0].summonCost, 20);
    // The bad amount is refused for this button alone: it keeps its authored 25 while the small
    // one takes 12.
    EXPECT_EQ(catalogue->summonButtons[1].summonAmount, 25);  // a void summon is refused
    EXPECT_TRUE(service.defaults.contains("summonButton_Skill_Small"));
}

}  // namespace
}  // namespace rw
