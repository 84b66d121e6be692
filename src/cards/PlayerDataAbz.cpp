/*
 * Turns the card record into JSON and back, and checks it on the way in. Loading goes from the
 * stored JSON through FromJson, which checks categories, cards, slots and portal one by one and
 * keeps what passes, then fills in missing categories and announces the change. Saving first pulls
 * the live entries out of the run-time categories, then writes and announces. Card and slot
 * entries are held by shared pointers, so the record and the run-time objects work on the same
 * data.
 */
#include "cards/PlayerDataAbz.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include "cards/AppDatabase_SO.h"
#include "cards/CardCatagory.h"
#include "cards/DataManager.h"
#include "cards/DatabaseController.h"
#include "core/GameEventsAbz.h"
#include "platform/Log.h"

namespace rw {
namespace {
using Json = nlohmann::json;

// A field's fault, or nothing when it is absent (the default stays) or of the right kind.
class EntryReader {
public:
    // Keeps a reference, so the JSON entry must outlive the reader.
    explicit EntryReader(const Json& entry) : entry_(entry) {}

    // The first fault sticks: later reads return at once, so the caller can read all fields in a
    // row and test once at the end. The field is written only after both checks pass. With a min
    // of 1, a stored 0 gives the fault "must be at least 1" and leaves the field alone.
    void Int(const char* key, int32_t& field, int32_t min = std::numeric_limits<int32_t>::min()) {
        const auto it = entry_.find(key);
        if (it == entry_.end() || fault_) return;
        // The value is compared as 64 bits before it is narrowed, so 3000000000 is refused instead
        // of wrapping to a negative number.
        if (!it->is_number_integer() || it->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
            it->get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            fault_ = "\"" + std::string(key) + "\" must be a 32-bit integer";
            return;
        }
        const auto value = static_cast<int32_t>(it->get<int64_t>());
        if (value < min) {
            fault_ = "\"" + std::string(key) + "\" must be at least " + std::to_string(min);
            return;
        }
        field = value;
    }
    void Bool(const char* key, bool& field) {
        const auto it = entry_.find(key);
        if (it == entry_.end() || fault_) return;
        if (!it->is_boolean()) {
            fault_ = "\"" + std::string(key) + "\" must be true or false";
            return;
        }
        field = it->get<bool>();
    }
    void Text(const char* key, std::string& field) {
        const auto it = entry_.find(key);
        if (it == entry_.end() || fault_) return;
        if (!it->is_string()) {
            fault_ = "\"" + std::string(key) + "\" must be a text";
            return;
        }
        field = it->get<std::string>();
    }
    const std::optional<std::string>& fault() const { return fault_; }

private:
    const Json& entry_;
    std::optional<std::string> fault_;
};

void Drop(const std::string& source, const std::string& what, const std::string& why) {
    platform::Log::Warning("Dropped " + what + " of the card record " + source + ": " + why);
}

// The index is the zero-based position in the stored array and counts dropped entries too, so a
// warning leads straight to the entry in the JSON.
std::string Where(CardCategoryEnum category, size_t index) {
    return std::string(CategoryName(category)) + " entry " + std::to_string(index);
}

// Appends the entries that pass every check to data.CardData in stored order. A bad entry costs
// only itself, while a list that is not an array leaves the category without cards.
void ReadCards(const Json& list, CategoryData& data, const Category_SO* catalogue, const std::string& source) {
    if (!list.is_array()) {
        Drop(source, std::string(CategoryName(data.CategoryEnum)) + " cards", "\"CardData\" must be an array");
        return;
    }
    // Holds the Ids of accepted cards. An Id is added after the other checks, so a faulty entry
    // does not block a later good one with the same Id; among good ones the first wins.
    std::set<int32_t> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "card " + Where(data.CategoryEnum, i);
        if (!list[i].is_object()) {
            Drop(source, where, "it must be an object");
            continue;
        }
        auto card = std::make_shared<CardData>();
        EntryReader read(list[i]);
        read.Int("Id", card->Id);
        read.Bool("IsEquipped", card->IsEquipped);
        read.Bool("IsUnlocked", card->IsUnlocked);
        read.Int("CurrentLevel", card->CurrentLevel, 1);
        read.Int("Amount", card->Amount, 0);
        read.Text("EquippedSlotId", card->EquippedSlotId);
        read.Bool("ShowTutorialArrow", card->ShowTutorialArrow);
        if (read.fault()) {
            Drop(source, where, *read.fault());
            continue;
        }
        // The reader lets an absent key pass with its default, so a missing Id has to be caught
        // separately or the card would go in under Id 0.
        if (!list[i].contains("Id")) {
            Drop(source, where, "it has no \"Id\"");
            continue;
        }
        // Valid Ids run from 1 to the number of catalogue cards: with 12 cards, 0 and 13 are
        // dropped and 12 stays. Without a catalogue the range is not checked.
        if (catalogue && (card->Id < 1 || card->Id > static_cast<int32_t>(catalogue->Cards.size()))) {
            Drop(source, where,
                 "no " + std::string(CategoryName(data.CategoryEnum)) + " card has Id " + std::to_string(card->Id));
            continue;
        }
        if (!seen.insert(card->Id).second) {
            Drop(source, where, "Id " + std::to_string(card->Id) + " appears twice");
            continue;
        }
        data.CardData.push_back(std::move(card));
    }
}

bool SlotKnown(const Category_SO& catalogue, const std::string& id) {
    return std::any_of(catalogue.Slots.begin(), catalogue.Slots.end(),
                       [&](const CardSlot_SO* slot) { return slot->SlotId == id; });
}

// Works like ReadCards, with slots told apart by SlotId and compared with the catalogue's slots
// when there is one.
void ReadSlots(const Json& list, CategoryData& data, const Category_SO* catalogue, const std::string& source) {
    if (!list.is_array()) {
        Drop(source, std::string(CategoryName(data.CategoryEnum)) + " slots", "\"CardSlotData\" must be an array");
        return;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = "slot " + Where(data.CategoryEnum, i);
        if (!list[i].is_object()) {
            Drop(source, where, "it must be an object");
            continue;
        }
        auto slot = std::make_shared<CardSlotData>();
        EntryReader read(list[i]);
        read.Text("SlotId", slot->SlotId);
        read.Bool("IsOccupied", slot->IsOccupied);
        read.Int("EquippedCardId", slot->EquippedCardId);
        if (read.fault()) {
            Drop(source, where, *read.fault());
            continue;
        }
        if (catalogue && !SlotKnown(*catalogue, slot->SlotId)) {
            Drop(source, where,
                 "no " + std::string(CategoryName(data.CategoryEnum)) + " slot has SlotId \"" + slot->SlotId + "\"");
            continue;
        }
        // The card Id matters only while the slot is occupied. An empty slot may carry the default
        // 0, which is outside the valid range, and must not be dropped for it.
        if (catalogue && slot->IsOccupied &&
            (slot->EquippedCardId < 1 || slot->EquippedCardId > static_cast<int32_t>(catalogue->Cards.size()))) {
            Drop(source, where, "it holds the unknown card Id " + std::to_string(slot->EquippedCardId));
            continue;
        }
        if (!seen.insert(slot->SlotId).second) {
            Drop(source, where, "SlotId \"" + slot->SlotId + "\" appears twice");
            continue;
        }
        data.CardSlotData.push_back(std::move(slot));
    }
}

void ReadPortal(const Json& entry, CategoryData& data, const std::string& source) {
    const std::string where = std::string(CategoryName(data.CategoryEnum)) + " portal";
    if (!entry.is_object()) {
        Drop(source, where, "\"SummonPortalData\" must be an object; it starts again at level 1");
        return;
    }
    // Read into a local first, so a fault in either field discards both. Level 5 with a progress
    // of -1 ends as level 1 with progress 0, not as level 5 with no progress.
    SummonPortalData portal;
    EntryReader read(entry);
    read.Int("Level", portal.Level, 1);
    read.Int("CurrentProgressAmount", portal.CurrentProgressAmount, 0);
    if (read.fault()) {
        Drop(source, where, *read.fault() + "; it starts again at level 1");
        return;
    }
    *data.SummonPortalData = portal;
}

// An equipped flag must match its slot; a half-written equip would show a card as worn with no slot.
void MatchEquipment(CategoryData& data, const std::string& source) {
    // Returns null for a slot that is not in the list, for instance one that ReadSlots dropped;
    // the card that names it is then unequipped.
    auto slotOf = [&](const std::string& id) -> CardSlotData* {
        for (const auto& slot : data.CardSlotData) {
            if (slot->SlotId == id) return slot.get();
        }
        return nullptr;
    };
    // Cards go first, because the slot pass below relies on the corrected flags. A card stays
    // equipped only if the slot it names exists, is occupied and holds its Id: card 3 naming a
    // slot that holds card 5 loses its flag.
    for (const auto& card : data.CardData) {
        if (!card->IsEquipped) continue;
        const CardSlotData* slot = slotOf(card->EquippedSlotId);
        if (slot && slot->IsOccupied && slot->EquippedCardId == card->Id) continue;
        platform::Log::Warning("Card " + std::string(CategoryName(data.CategoryEnum)) + " " + std::to_string(card->Id) +
                               " of the card record " + source + " is marked equipped in slot \"" +
                               card->EquippedSlotId + "\", which does not hold it; it is unequipped");
        card->IsEquipped = false;
    }
    // The other direction: an occupied slot whose card is missing from the list or not equipped is
    // emptied. Only IsOccupied changes; EquippedCardId keeps its old number, so it means something
    // only together with that flag.
    for (const auto& slot : data.CardSlotData) {
        if (!slot->IsOccupied) continue;
        const auto card = std::find_if(data.CardData.begin(), data.CardData.end(),
                                       [&](const auto& c) { return c->Id == slot->EquippedCardId; });
        if (card != data.CardData.end() && (*card)->IsEquipped) continue;
        platform::Log::Warning("Slot " + std::string(CategoryName(data.CategoryEnum)) + " \"" + slot->SlotId +
                               "\" of the card record " + source + " holds card " +
                               std::to_string(slot->EquippedCardId) + ", which is not equipped; it is emptied");
        slot->IsOccupied = false;
    }
}

// The keys must match the ones ReadCards asks for. A renamed key would not raise a fault on
// loading: the field would silently fall back to its default, and for "Id" the card would be
// dropped.
Json CardJson(const CardData& card) {
    return {{"Id", card.Id},
            {"IsEquipped", card.IsEquipped},
            {"IsUnlocked", card.IsUnlocked},
            {"CurrentLevel", card.CurrentLevel},
            {"Amount", card.Amount},
            {"EquippedSlotId", card.EquippedSlotId},
            {"ShowTutorialArrow", card.ShowTutorialArrow}};
}

}  // namespace

// Rebuilds both lists from the run-time category by copying pointers, not values, so later changes
// to a live card show here at once. The portal progress is not touched, as it lives in this entry
// alone. If the category cannot be found, the lists stay as they were.
void CategoryData::RefreshData(CardCategoryEnum categoryEnum) {
    CategoryEnum = categoryEnum;
    // Without the catalogue the entries stay as they are: refreshing would empty them.
    if (!DatabaseController::instance) return;
    const CardCatagory* category = DatabaseController::GetCategory(categoryEnum);
    if (!category) return;
    CardData.clear();
    for (const Card* card : category->GetAllCards()) CardData.push_back(card->Data);
    CardSlotData.clear();
    for (const CardSlot* slot : category->GetAllSlots()) CardSlotData.push_back(slot->Data);
}

// The order matters: refreshing brings in the live entries, writing stores them, and only then do
// listeners hear of it, so they react to a record that has already been handed over for saving.
void PlayerDataAbz::Save() {
    for (CategoryData& data : CategoryDatas) data.RefreshData(data.CategoryEnum);
    DataManager::SaveData(ToJson(), PlayerPrefKey::PlayerData);
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

void PlayerDataAbz::LoadAbzData(const AppDatabase_SO* catalogue) {
    std::optional<Json> stored = DataManager::GetData(PlayerPrefKey::PlayerData);
    // The record is built aside, so CategoryDatas keeps its old content until the new one is
    // complete.
    PlayerDataAbz loaded;
    if (stored) loaded = FromJson(*stored, catalogue, kSaveKey);
    if (loaded.CategoryDatas.empty()) {
        for (CardCategoryEnum category : kCardCategories) {
            loaded.CategoryDatas.push_back(CategoryData{});
            loaded.CategoryDatas.back().CategoryEnum = category;
        }
    } else {
        // A category that was absent or dropped is appended empty, after those that were read. A
        // record with weapons alone ends as weapons followed by the other three in kCardCategories
        // order, so lookups by category must compare CategoryEnum and not rely on the position.
        for (CardCategoryEnum category : kCardCategories) {
            const bool present = std::any_of(loaded.CategoryDatas.begin(), loaded.CategoryDatas.end(),
                                             [&](const CategoryData& d) { return d.CategoryEnum == category; });
            if (present) continue;
            loaded.CategoryDatas.push_back(CategoryData{});
            loaded.CategoryDatas.back().CategoryEnum = category;
        }
    }
    // References from an earlier GetCategoryData stop pointing into the record here and must be
    // fetched again.
    CategoryDatas = std::move(loaded.CategoryDatas);
    GameEventsAbz::OnPlayerDataChanged.Raise();
}

CategoryData& PlayerDataAbz::GetCategoryData(CardCategoryEnum categoryEnum) {
    for (CategoryData& data : CategoryDatas) {
        if (data.CategoryEnum == categoryEnum) return data;
    }
    // One object serves every miss and is reset each time, so a second miss overwrites what an
    // earlier returned reference shows. It is not part of CategoryDatas, and ToJson does not write
    // changes made to it.
    detached_ = CategoryData{};
    detached_.CategoryEnum = categoryEnum;
    return detached_;
}

Json PlayerDataAbz::ToJson() const {
    Json categories = Json::array();
    for (const CategoryData& data : CategoryDatas) {
        Json cards = Json::array();
        for (const auto& card : data.CardData) cards.push_back(CardJson(*card));
        Json equipped = Json::array();
        for (const auto& card : data.EquippedCardsData) equipped.push_back(CardJson(*card));
        Json slots = Json::array();
        for (const auto& slot : data.CardSlotData) {
            slots.push_back(
                {{"SlotId", slot->SlotId}, {"IsOccupied", slot->IsOccupied}, {"EquippedCardId", slot->EquippedCardId}});
        }
        // The category is stored as its number, so reordering the enum would assign saved cards to
        // another category.
        categories.push_back({{"CategoryEnum", static_cast<int32_t>(data.CategoryEnum)},
                              {"CardData", std::move(cards)},
                              {"EquippedCardsData", std::move(equipped)},
                              {"CardSlotData", std::move(slots)},
                              {"SummonPortalData",
                               {{"Level", data.SummonPortalData->Level},
                                {"CurrentProgressAmount", data.SummonPortalData->CurrentProgressAmount}}}});
    }
    return {{"CategoryDatas", std::move(categories)}};
}

// Needs no live objects: it works on the JSON and the optional catalogue alone and leaves raising
// the event to the caller.
PlayerDataAbz PlayerDataAbz::FromJson(const Json& json, const AppDatabase_SO* catalogue, const std::string& source) {
    PlayerDataAbz record;
    const auto list = json.is_object() ? json.find("CategoryDatas") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        platform::Log::Warning("The card record " + source + " holds no \"CategoryDatas\" list; a fresh record begins");
        // The returned record has no categories at all; LoadAbzData adds the empty ones.
        return record;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "category entry " + std::to_string(i);
        // Starts out of range, so an entry without "CategoryEnum" fails the check below although
        // the reader reports no fault; value_or then supplies the message.
        int32_t value = -1;
        if (!entry.is_object()) {
            Drop(source, where, "it must be an object");
            continue;
        }
        EntryReader read(entry);
        read.Int("CategoryEnum", value);
        if (read.fault() || value < 0 || value >= kCardCategoryCount) {
            Drop(source, where, read.fault().value_or("\"CategoryEnum\" must be 0 to 3"));
            continue;
        }
        // A new object for each entry also gets its own portal data. Copying a CategoryData
        // instead would share the portal pointer between the two.
        CategoryData data;
        data.CategoryEnum = static_cast<CardCategoryEnum>(value);
        if (std::any_of(record.CategoryDatas.begin(), record.CategoryDatas.end(),
                        [&](const CategoryData& d) { return d.CategoryEnum == data.CategoryEnum; })) {
            Drop(source, where, "category " + std::string(CategoryName(data.CategoryEnum)) + " appears twice");
            continue;
        }
        // With no catalogue, or none for this category, the readers get null and skip their
        // catalogue checks.
        const Category_SO* category = catalogue ? catalogue->GetCategoryData(data.CategoryEnum) : nullptr;
        if (entry.contains("CardData")) ReadCards(entry.at("CardData"), data, category, source);
        if (entry.contains("CardSlotData")) ReadSlots(entry.at("CardSlotData"), data, category, source);
        if (entry.contains("SummonPortalData")) ReadPortal(entry.at("SummonPortalData"), data, source);
        // Runs once both lists are complete, since it compares them and must also see which
        // entries were dropped.
        if (catalogue) MatchEquipment(data, source);
        record.CategoryDatas.push_back(std::move(data));
    }
    return record;
}

}  // namespace rw
