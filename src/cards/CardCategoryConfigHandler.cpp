/*
 * Publishes one category's default settings and writes the remote values into its catalogue cards.
 * Awake finds the service, Start hands it the defaults, and OnEnable listens for the ready event,
 * which leads through a short wait to ApplyConfigValues. The field list given at construction
 * drives reading, defaults and the developer copy alike, so a new field needs one entry there.
 * Card prices and levels are not touched; the live stats are recomputed from the new start values.
 */
#include "cards/CardCategoryConfigHandler.h"

#include <optional>

#include "cards/Card.h"
#include "cards/Card_SO.h"
#include "cards/DatabaseController.h"
#include "core/GameEvents.h"
#include "platform/App.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/RemoteConfigService.h"
#include "services/ConfigManager.h"

namespace rw {
namespace {
using Json = nlohmann::json;

// The shortest decimal form of a 32-bit value, so the document reads 0.1 and not 0.10000000149.
double Clean(float value) { return platform::Json::ToDouble(platform::Json::FromFloat(value)).value_or(value); }

}  // namespace

CardCategoryConfigHandler::CardCategoryConfigHandler(CardCategoryEnum category, int32_t waitFrames,
                                                     std::vector<Field> fields)
    : category_(category), waitFrames_(waitFrames), fields_(std::move(fields)) {}

void CardCategoryConfigHandler::Awake() {
    if (!remoteConfig && ConfigManager::Instance) remoteConfig = ConfigManager::Instance->remoteConfig;
}

void CardCategoryConfigHandler::OnEnable() {
    if (!ConfigManager::Instance) return;
    // Registered under this, the same key that OnDisable uses to remove it.
    ConfigManager::Instance->OnConfigReady.Add(this, [this] { StartCoroutine(ApplyAfterFrames()); });
}

void CardCategoryConfigHandler::Start() { SetDefaultValues(); }

void CardCategoryConfigHandler::OnDisable() {
    if (ConfigManager::Instance) ConfigManager::Instance->OnConfigReady.RemoveAll(this);
}

platform::Routine CardCategoryConfigHandler::ApplyAfterFrames() {
    co_await platform::WaitFrames(waitFrames_);
    ApplyConfigValues();
}

// The member pointers are captured, so one field description serves all cards of the category. A
// null read selects the fallback member.
CardCategoryConfigHandler::Field CardCategoryConfigHandler::NumberField(std::string suffix, double Card_SO::*value,
                                                                        double Card_SO::*fallback) {
    return {std::move(suffix),
            [value, fallback](Card_SO& card, const double* read) { card.*value = read ? *read : card.*fallback; },
            [value](const Card_SO& card) { return card.*value; },
            [fallback](const Card_SO& card) { return card.*fallback; }};
}

// Both getters pass through Clean, so a 32-bit 0.1 is written to the JSON as 0.1.
CardCategoryConfigHandler::Field CardCategoryConfigHandler::NarrowField(std::string suffix, float Card_SO::*value,
                                                                        float Card_SO::*fallback) {
    return {std::move(suffix),
            [value, fallback](Card_SO& card, const double* read) {
                card.*value = read ? static_cast<float>(*read) : card.*fallback;  // narrowing: the field is 32-bit
            },
            [value](const Card_SO& card) { return Clean(card.*value); },
            [fallback](const Card_SO& card) { return Clean(card.*fallback); }};
}

// The armor card with id 3 gets "ArmorCard_3", and its start HP is then found under
// "ArmorCard_3_StartHP".
std::string CardCategoryConfigHandler::OuterKey(const Card_SO& card) const {
    return Prefix() + "Card_" + std::to_string(card.Id);
}

void CardCategoryConfigHandler::ApplyConfigValues() {
    const ConfigManager* config = ConfigManager::Instance;
    if (!config) return;
    const std::string prefix = Prefix();
    // The present value is handed over as the fallback for each of the four settings.
    lvlUseQuad = config->GetBool(prefix + "_lvlUseQuad", lvlUseQuad);
    lvlGrowthRate = config->GetFloat(prefix + "_lvlGrowthRate", lvlGrowthRate);
    lvlCurveShape = config->GetFloat(prefix + "_lvlCurveShape", lvlCurveShape);
    lvlMultiplier = config->GetFloat(prefix + "_lvlMultiplier", lvlMultiplier);
    const std::string key = prefix + "CardConfig";
    // The fallback "{}" is a valid object without entries: it leaves the start values alone, yet
    // the curve settings still reach the cards below.
    const std::string text = config->GetString(key, "{}");
    if (text.empty()) return;
    std::string error;
    const std::optional<Json> json = platform::Json::TryParse(text, error);
    // The whole document is checked before any card is written, so one bad entry cannot leave the
    // category half tuned. A number in quotes, such as "50", counts as bad.
    bool shaped = json && json->is_object();
    if (shaped) {
        for (const auto& [outer, entry] : json->items()) {
            if (!entry.is_object()) {
                shaped = false;
                continue;
            }
            for (const auto& [inner, value] : entry.items()) {
                if (!value.is_number()) shaped = false;
            }
        }
    }
    if (!shaped) {
        platform::Log::Error("Invalid " + key + ": " + (json ? "it must be an object of objects of numbers" : error));
        return;
    }
    for (Card_SO* card : cards) {
        const std::string outer = OuterKey(*card);
        const auto entry = json->find(outer);
        // A card without an entry keeps its present start values, whereas an entry that lacks a
        // field sets that field back to the card's default. An entry with only "_StartHP"
        // therefore resets "_StartHPForOwning".
        if (entry == json->end()) continue;
        for (const Field& field : fields_) {
            const auto inner = entry->find(outer + field.suffix);
            // The 0 is a mere placeholder: for a missing key the setter receives null and never
            // sees it.
            const double value = inner == entry->end() ? 0 : inner->get<double>();
            field.set(*card, inner == entry->end() ? nullptr : &value);
        }
    }
    // The curve belongs to the category, so it also goes to cards that had no entry in the JSON.
    for (Card_SO* card : cards) {
        card->lvlUseQuad = lvlUseQuad;
        card->lvlGrowthRate = lvlGrowthRate;
        card->lvlCurveShape = lvlCurveShape;
        card->lvlMultiplier = lvlMultiplier;
    }
    // The live values follow at once, so screens and the tower never show the values of before.
    if (DatabaseController::instance) {
        // The stats are recomputed before the event, so listeners read the new numbers. Without a
        // controller the values simply wait in the catalogue cards.
        if (CardCatagory* category = DatabaseController::GetCategory(category_)) category->UpdateCardStats();
        GameEvents::UpdateStats();
    }
}

void CardCategoryConfigHandler::SetDefaultValues() {
    if (!remoteConfig) return;
    const std::string prefix = Prefix();
    Json document = Json::object();
    for (const Card_SO* card : cards) {
        Json entry = Json::object();
        // Takes the default members, not the live ones, so values applied earlier do not turn into
        // defaults. Key and suffix must be built just as ApplyConfigValues looks them up.
        for (const Field& field : fields_) entry[OuterKey(*card) + field.suffix] = field.getDefault(*card);
        document[OuterKey(*card)] = std::move(entry);
    }
    remoteConfig->SetDefaults({
        {prefix + "_lvlUseQuad", lvlUseQuad},
        {prefix + "_lvlGrowthRate", Clean(lvlGrowthRate)},
        {prefix + "_lvlCurveShape", Clean(lvlCurveShape)},
        {prefix + "_lvlMultiplier", Clean(lvlMultiplier)},
        {prefix + "CardConfig", document.dump()},
    });
}

std::string CardCategoryConfigHandler::CurrentConfigJson() const {
    Json document = Json::object();
    for (const Card_SO* card : cards) {
        Json entry = Json::object();
        // Unlike the defaults, this reads the live members, so it shows what has been applied.
        for (const Field& field : fields_) entry[OuterKey(*card) + field.suffix] = field.get(*card);
        document[OuterKey(*card)] = std::move(entry);
    }
    return document.dump(2);
}

void CardCategoryConfigHandler::CopyConfigToClipboard() const {
    if (app) app->SetClipboard(CurrentConfigJson());
    platform::Log::Info(Prefix() + "CardConfig copied to clipboard as JSON.");
}

}  // namespace rw
