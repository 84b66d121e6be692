/*
 * Turns one JSON document into the gear catalogue and hands it over only when the whole of it
 * passes the checks. Load parses the file and runs a Loader, which fills a fresh database in
 * dependency order: rarities and level tables, then each category's cards, slots and portal
 * levels, then the summon buttons. Faults are gathered instead of ending the run, so one load can
 * report several, and a single one makes Load return null. Cards, slots, levels and tables are
 * owned by the database's stores, while the categories and cards refer to them by raw pointer. The
 * lookups at the end are linear searches that give null when nothing matches.
 */
#include "cards/AppDatabase_SO.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/DataFile.h"
#include "platform/Json.h"
#include "platform/ui/Theme.h"

namespace rw {
namespace {

bool Known(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The look is read through its own DataFile, whose faults the Loader does not see because it
// checks only the card. The last step therefore repeats any fault on the card itself.
void ReadLook(DataFile& card, CardLook& look) {
    std::optional<DataFile> data = card.Object("look");
    if (!data) return;
    if (data->Read("shape", look.shape) && !Known(CardLook::Shapes(), look.shape)) {
        data->Fail("shape", "has the unknown shape \"" + look.shape + "\"");
    }
    if (data->Read("mark", look.mark) && !Known(CardLook::Marks(), look.mark)) {
        data->Fail("mark", "has the unknown mark \"" + look.mark + "\"");
    }
    // The upper bound is tested only once the lower one holds, so a count of 0 gives one message,
    // not two. Counts 1 to 8 pass, 9 fails.
    if (data->ReadAtLeast("count", look.count, 1) && look.count > 8) data->Fail("count", "must be at most 8");
    data->Read("rotation", look.rotation);
    if (!data->ok()) card.Fail("look", "is not a drawable look");
}

// An absent key leaves the field at the value it already has and is no fault. A key that is
// present goes through the normal read and can still fail the entry.
template <typename T>
void ReadOptional(DataFile& data, std::string_view key, T& field) {
    if (data.Has(key)) data.Read(key, field);
}

// Needs card.Category to be set already, since it decides which keys are read. A key that belongs
// to another category is not looked at, so its field keeps its default. A new category needs its
// own case here, or its cards load without their category values.
void ReadValues(DataFile& data, Card_SO& card) {
    switch (card.Category) {
        case CardCategoryEnum::Weapon:
            data.ReadAtLeast("StartATK", card.StartATK, 0.0);
            data.ReadAtLeast("StartATKForOwning", card.StartATKForOwning, 0.0);
            break;
        case CardCategoryEnum::Armor:
            data.ReadAtLeast("StartHP", card.StartHP, 0.0);
            data.ReadAtLeast("StartHPForOwning", card.StartHPForOwning, 0.0);
            data.ReadAtLeast("StartHPRegen", card.StartHPRegen, 0.0);
            data.ReadAtLeast("StartHPRegenForOwning", card.StartHPRegenForOwning, 0.0);
            break;
        case CardCategoryEnum::Skill:
            data.ReadAbove("StartATK", card.StartATK, 0.0);
            // ReadAbove excludes the bound itself: a cooldown of 0 is a fault, while an AoE of
            // exactly 0 passes ReadAtLeast.
            data.ReadAbove("Cooldown", card.Cooldown, 0.0f);
            data.ReadAtLeast("AoE", card.AoE, 0.0f);
            data.ReadAtLeast("Amount", card.Amount, 1);
            data.Read("targetsEnemy", card.targetsEnemy);
            data.Read("isProjectile", card.isProjectile);
            data.Read("isMine", card.isMine);
            break;
        case CardCategoryEnum::Companion:
            data.ReadAbove("StartATK", card.StartATK, 0.0);
            data.ReadAtLeast("StartATKForOwning", card.StartATKForOwning, 0.0);
            data.ReadAbove("delayBtwAttacks", card.delayBtwAttacks, 0.0f);
            break;
    }
    ReadOptional(data, "lvlUseQuad", card.lvlUseQuad);
    ReadOptional(data, "lvlGrowthRate", card.lvlGrowthRate);
    ReadOptional(data, "lvlCurveShape", card.lvlCurveShape);
    ReadOptional(data, "lvlMultiplier", card.lvlMultiplier);
    ReadOptional(data, "lvlGrowthRateFactor", card.lvlGrowthRateFactor);
    ReadOptional(data, "lvlGrowthRateForOwningFactor", card.lvlGrowthRateForOwningFactor);
    if (data.Has("Attributes")) {
        for (DataFile& item : data.Items("Attributes")) {
            Attribute_SO attribute;
            item.Read("Id", attribute.Id);
            item.Read("DisplayName", attribute.DisplayName);
            item.Read("Value", attribute.Value);
            // Each attribute has its own DataFile, so its fault is passed up to the card, the one
            // the Loader checks. The faulty attribute is still added, which does no harm because
            // the catalogue is then rejected.
            if (!item.ok()) data.Fail("Attributes", "holds a faulty attribute");
            card.Attributes.Attributes.push_back(std::move(attribute));
        }
    }
}

class Loader {
public:
    // `raw` is the document `document` reads, for the names of the level tables.
    Loader(AppDatabase_SO& db, DataFile& document, const nlohmann::json& raw) : db_(db), doc_(document), raw_(raw) {}

    // The order matters: cards point at rarities and look up level tables by name, so both must
    // exist before any category is read. Nothing here stops at the first fault. The result joins
    // the faults of the entries, kept in ok_, with those recorded on the document itself.
    bool Run() {
        for (size_t i = 0; i < db_.rarities.size(); ++i) {
            db_.rarities[i].Rarity = static_cast<CardRarity>(i);
            db_.rarities[i].RarityColor = platform::Theme::RarityColor(static_cast<int32_t>(i));
        }
        ReadProgressions();
        std::vector<DataFile> categories = doc_.Items("categories");
        for (DataFile& category : categories) ReadCategory(category);
        // Runs after all categories are read, so their order in the file is free. A category whose
        // name was not recognised was never stored, so it shows up here a second time as a missing
        // entry.
        for (CardCategoryEnum category : kCardCategories) {
            if (!db_.GetCategoryData(category)) {
                doc_.Fail("categories", "has no entry for category \"" + std::string(CategoryName(category)) + "\"");
            }
        }
        ReadButtons();
        return ok_ && doc_.ok();
    }

private:
    // Once false, ok_ stays false. Each entry must be checked after its last read or Fail, since a
    // fault recorded later would not be counted.
    void Check(DataFile& data) { ok_ = ok_ && data.ok(); }

    void ReadProgressions() {
        std::optional<DataFile> tables = doc_.Object("progressions");
        if (!tables) return;
        // The table names are free keys, so they are taken from the raw JSON, while the values go
        // through the DataFile to have their faults reported.
        for (const auto& [name, value] : raw_.at("progressions").items()) {
            std::vector<int32_t> amounts;
            if (!tables->Read(name, amounts)) continue;
            if (amounts.size() < 2) {
                tables->Fail(name, "must list the copies of at least two levels");
                continue;
            }
            auto table = std::make_unique<LevelProgression_SO>();
            table->name = name;
            for (size_t i = 0; i < amounts.size(); ++i) {
                // A negative amount is reported but its row is still added, so the level numbers
                // stay in step with the list. For example [0, 2, 5] becomes level 1 with 0, level
                // 2 with 2 and level 3 with 5.
                if (amounts[i] < 0) tables->Fail(name + "[" + std::to_string(i) + "]", "must be at least 0");
                table->Levels.push_back({static_cast<int32_t>(i + 1), amounts[i]});
            }
            // The raw pointer is taken before the move empties `table`. The table itself stays
            // where it is on the heap, so the pointer remains good after the store takes
            // ownership.
            progressions_[name] = table.get();
            db_.progressionStore.push_back(std::move(table));
        }
        Check(*tables);
    }

    // An unknown or repeated category is reported and left out, so Categories holds at most one
    // entry per category and GetCategoryData has a single possible match.
    void ReadCategory(DataFile& data) {
        std::string name;
        if (!data.Read("CardCatagory", name)) return Check(data);
        const std::optional<CardCategoryEnum> parsed = ParseCategory(name);
        if (!parsed) {
            data.Fail("CardCatagory", "has the unknown category \"" + name + "\"");
            return Check(data);
        }
        if (db_.GetCategoryData(*parsed)) {
            data.Fail("CardCatagory", "repeats the category \"" + name + "\"");
            return Check(data);
        }
        Category_SO category;
        category.CardCatagory = *parsed;
        // Cards come before portal levels because a level's drop list is resolved against
        // category.Cards. Moving the category into the database afterwards leaves the entries
        // themselves in place, as it holds only pointers to them.
        ReadCards(data, category);
        ReadSlots(data, category);
        ReadPortals(data, category);
        Check(data);
        db_.Categories.push_back(std::move(category));
    }

    void ReadCards(DataFile& data, Category_SO& category) {
        std::array<int32_t, kCardRarityCount> perRarity{};
        std::vector<CardLook> looks;
        std::vector<DataFile> cards = data.Items("Cards");
        for (size_t i = 0; i < cards.size(); ++i) {
            DataFile& item = cards[i];
            auto card = std::make_unique<Card_SO>();
            card->Category = category.CardCatagory;
            // Ids must follow the position in the list: the third card has Id 3. ReadPortals
            // relies on this when it turns an Id into the index Id - 1.
            if (item.Read("Id", card->Id) && card->Id != static_cast<int32_t>(i + 1)) {
                item.Fail("Id", "must be " + std::to_string(i + 1) + ": cards are numbered 1, 2, 3 … in order");
            }
            item.Read("Name", card->Name);
            item.Read("Description", card->Description);
            std::string rarity;
            if (item.Read("Rarity", rarity)) {
                if (const std::optional<CardRarity> r = ParseRarity(rarity)) {
                    // This points into the database's own rarities array, so it holds only as long
                    // as that database object stays at its address.
                    card->Rarity = &db_.GetRarity(*r);
                    ++perRarity[static_cast<size_t>(*r)];
                } else {
                    item.Fail("Rarity", "has the unknown rarity \"" + rarity + "\"");
                }
            }
            std::string progression;
            if (item.Read("ProgressionData", progression)) {
                const auto it = progressions_.find(progression);
                if (it == progressions_.end()) {
                    item.Fail("ProgressionData", "names no table of \"progressions\": \"" + progression + "\"");
                } else {
                    card->ProgressionData = it->second;
                }
            }
            ReadLook(item, card->look);
            // Looks are compared within one category only; cards of different categories may share
            // one.
            if (std::find(looks.begin(), looks.end(), card->look) != looks.end()) {
                item.Fail("look", "repeats the look of an earlier card of the category");
            }
            looks.push_back(card->look);
            card->Image = card->look.IconName();
            ReadValues(item, *card);
            // Comes after every value has been read, so that it works from the numbers in the file
            // and not from the constructor's.
            card->SetDefaultValues();
            Check(item);
            category.Cards.push_back(card.get());
            db_.cardStore.push_back(std::move(card));
        }
        // A category with cards of only six rarities is refused. This also means that a portal
        // level without its own drop list finds a card for each rarity it may weight.
        for (size_t r = 0; r < perRarity.size(); ++r) {
            if (perRarity[r] == 0) {
                data.Fail("Cards", "has no card of rarity \"" + std::string(RarityName(static_cast<CardRarity>(r))) +
                                       "\"; every rarity must be drawable");
            }
        }
    }

    void ReadSlots(DataFile& data, Category_SO& category) {
        // The set is local to one category, so slot ids must be unique within it but may recur in
        // another.
        std::set<std::string> ids;
        std::vector<DataFile> slots = data.Items("Slots");
        if (slots.empty()) data.Fail("Slots", "must hold at least one slot");
        for (DataFile& item : slots) {
            auto slot = std::make_unique<CardSlot_SO>();
            if (item.Read("SlotId", slot->SlotId)) {
                if (slot->SlotId.empty()) item.Fail("SlotId", "must not be empty");
                if (!ids.insert(slot->SlotId).second) item.Fail("SlotId", "repeats \"" + slot->SlotId + "\"");
            }
            item.ReadAtLeast("UnlocksAtWorld", slot->UnlocksAtWorld, 1);
            item.ReadAtLeast("UnlocksAtChapter", slot->UnlocksAtChapter, 1);
            ReadOptional(item, "IsUnlocked", slot->IsUnlocked);
            slot->CopyToDefaultValues();
            Check(item);
            category.Slots.push_back(slot.get());
            db_.slotStore.push_back(std::move(slot));
        }
    }

    void ReadPortals(DataFile& data, Category_SO& category) {
        std::vector<DataFile> levels = data.Items("PortalLevels");
        if (levels.empty()) data.Fail("PortalLevels", "must hold at least level 1");
        for (size_t i = 0; i < levels.size(); ++i) {
            DataFile& item = levels[i];
            auto level = std::make_unique<SummonPortalLevel_SO>();
            if (item.Read("LevelNumber", level->LevelNumber) && level->LevelNumber != static_cast<int32_t>(i + 1)) {
                item.Fail("LevelNumber", "must be " + std::to_string(i + 1) + ": levels are numbered 1, 2, 3 …");
            }
            // The first level may require 0, while each later one must require at least 1.
            if (i == 0) {
                item.ReadAtLeast("AmountRequiredToReach", level->AmountRequiredToReach, 0);
            } else {
                item.ReadAtLeast("AmountRequiredToReach", level->AmountRequiredToReach, 1);
            }
            std::vector<double> weights;
            if (item.Read("DropTable", weights)) {
                if (weights.size() != kCardRarityCount) {
                    item.Fail("DropTable", "must hold one weight per rarity, Common to Arcane (7)");
                    // Brings a wrong-sized table to exactly one weight per rarity, so the loop
                    // below can cast its index to a rarity without leaving the rarities array.
                    // Five weights gain two zeros; nine lose the last two.
                    weights.resize(kCardRarityCount, 0);
                }
                double total = 0;
                for (size_t r = 0; r < weights.size(); ++r) {
                    // Written as a negated comparison so that a NaN, for which every comparison is
                    // false, is also refused. The total below is tested the same way.
                    if (!(weights[r] >= 0)) item.Fail("DropTable[" + std::to_string(r) + "]", "must be at least 0");
                    total += weights[r];
                    level->DropTable.push_back({&db_.GetRarity(static_cast<CardRarity>(r)), weights[r]});
                }
                // Weights need not add up to 1 or 100; 3, 1 and five zeros pass.
                if (!(total > 0)) item.Fail("DropTable", "must give some rarity a weight above 0");
            }
            if (item.Has("DropItems")) {
                std::vector<int32_t> ids;
                if (item.Read("DropItems", ids)) {
                    for (int32_t id : ids) {
                        // The range test must come before the index. With 12 cards, Id 12 reads
                        // index 11, while 0 and 13 are reported and skipped.
                        if (id < 1 || id > static_cast<int32_t>(category.Cards.size())) {
                            item.Fail("DropItems", "names no card of the category with Id " + std::to_string(id));
                        } else {
                            level->DropItems.push_back(category.Cards[static_cast<size_t>(id - 1)]);
                        }
                    }
                }
            } else {
                // Without a "DropItems" key the level can give every card of its category.
                level->DropItems.assign(category.Cards.begin(), category.Cards.end());
            }
            // A weighted rarity without a card would give a summon with no result.
            for (const SummonChance& row : level->DropTable) {
                if (row.DropChance <= 0) continue;
                const bool any = std::any_of(level->DropItems.begin(), level->DropItems.end(),
                                             [&](const Card_SO* c) { return c->GetRarity() == row.Rarity->Rarity; });
                if (!any) {
                    item.Fail("DropItems", "has no card of rarity \"" + std::string(RarityName(row.Rarity->Rarity)) +
                                               "\", which the drop table weights");
                }
            }
            Check(item);
            category.PortalLevels.push_back(level.get());
            db_.portalStore.push_back(std::move(level));
        }
    }

    void ReadButtons() {
        // Button ids are unique across the whole catalogue, not per category, because
        // RemoteConfigKey is built from the id alone and two equal ids would share one remote
        // entry.
        std::set<std::string> ids;
        for (DataFile& item : doc_.Items("summonButtons")) {
            SummonButtonData button;
            if (item.Read("buttonID", button.buttonID) && !ids.insert(button.buttonID).second) {
                item.Fail("buttonID", "repeats \"" + button.buttonID + "\"");
            }
            std::string category;
            if (item.Read("cardCategory", category)) {
                if (const auto parsed = ParseCategory(category)) {
                    button.cardCategory = *parsed;
                } else {
                    item.Fail("cardCategory", "has the unknown category \"" + category + "\"");
                }
            }
            item.ReadAtLeast("summonAmount", button.summonAmount, 1);
            // A price of 0 is allowed, but a button must summon at least one card.
            item.ReadAtLeast("summonCost", button.summonCost, 0);
            item.Read("isAD", button.isAD);
            if (item.Has("cooldownSeconds")) item.ReadAtLeast("cooldownSeconds", button.cooldownSeconds, 0.f);
            Check(item);
            db_.summonButtons.push_back(std::move(button));
        }
    }

    AppDatabase_SO& db_;
    DataFile& doc_;
    const nlohmann::json& raw_;
    // Table name to table, filled by ReadProgressions and read by ReadCards. The tables belong to
    // db_.progressionStore.
    std::map<std::string, const LevelProgression_SO*> progressions_;
    bool ok_ = true;
};

}  // namespace

// The Loader keeps references to the database, the document and the JSON, so all three must
// outlive its run. When it fails, the half-filled database is destroyed here and the caller sees
// only null.
std::unique_ptr<AppDatabase_SO> AppDatabase_SO::Load(const std::filesystem::path& file) {
    std::optional<nlohmann::json> json = platform::Json::LoadFile(file);
    if (!json) return nullptr;
    std::optional<DataFile> document = DataFile::FromJson(*json, file.string());
    if (!document) return nullptr;
    auto db = std::make_unique<AppDatabase_SO>();
    Loader loader(*db, *document, *json);
    if (!loader.Run()) return nullptr;
    return db;
}

// The pointer leads into the Categories vector, so adding a category can invalidate it. The Loader
// also uses the null result to detect repeated and absent categories.
Category_SO* AppDatabase_SO::GetCategoryData(CardCategoryEnum cardCategory) {
    for (Category_SO& category : Categories) {
        if (category.CardCatagory == cardCategory) return &category;
    }
    return nullptr;
}

const Category_SO* AppDatabase_SO::GetCategoryData(CardCategoryEnum cardCategory) const {
    for (const Category_SO& category : Categories) {
        if (category.CardCatagory == cardCategory) return &category;
    }
    return nullptr;
}

// Compares the stored LevelNumber and does not index by it, so 0 or a number past the last level
// gives null, as does an absent category. The level returned can be modified even through a const
// database, since the list holds plain pointers.
SummonPortalLevel_SO* AppDatabase_SO::GetSummonPortalLevel(CardCategoryEnum cardCategory, int32_t LevelNumber) const {
    const Category_SO* category = GetCategoryData(cardCategory);
    if (!category) return nullptr;
    for (SummonPortalLevel_SO* level : category->PortalLevels) {
        if (level->LevelNumber == LevelNumber) return level;
    }
    return nullptr;
}

}  // namespace rw
