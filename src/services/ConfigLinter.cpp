/*
 * Checks a remote configuration document against the values the game registers and collects every
 * fault found instead of stopping at the first. Check takes each key through CheckKey, which turns
 * the registered value into a JSON reference and has a Walk compare the two recursively. Rules on
 * signs, divisors, probabilities and ranges go by words in the field names, so renaming a field
 * can switch a rule on or off. CheckVersions comes last because it relates two keys to each other.
 */
#include "services/ConfigLinter.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Json.h"
#include "services/VersionChecker.h"

namespace rw {
namespace {
using Json = nlohmann::json;

// Fields the game divides by: zero there gives infinite or undefined values.
constexpr std::array<std::string_view, 2> kDivisorFields = {"Divider", "maxDungeonLevel"};
// The attack interval is the start value of the attack-time upgrade; the rate is its inverse.
constexpr std::string_view kAttackTimeKey = "Upgrade_AttackTime";
// Authored goal lists may be of any length; every other numeric array is read by index.
constexpr std::string_view kFreeLengthField = "goalValues";
// Lower and upper ends of one range, by the words that tell them apart in a field's name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRangeEnds = {
    {{"Starting", "End"}, {"Start", "End"}, {"Min", "Max"}, {"min", "max"}}};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
// The size test comes first because the unsigned subtraction would wrap if the ending were longer
// than the text.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string KindOf(const Json& value) {
    if (value.is_boolean()) return "true or false";
    // Must stand before the general number test, which is true for whole numbers as well.
    if (value.is_number_integer() || value.is_number_unsigned()) return "a whole number";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a text";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "a record";
    return "null";
}

bool SameKind(const Json& value, const Json& reference) {
    // The library gives signed, unsigned and floating numbers different types, so comparing type()
    // alone would reject 3 against 3.0. A fraction therefore passes for a whole number here.
    if (reference.is_number()) return value.is_number();
    return value.type() == reference.type();
}

// A record or list served as JSON text, as remote-configuration services deliver them.
std::optional<Json> Structured(const Json& value) {
    if (value.is_object() || value.is_array()) return value;
    if (!value.is_string()) return std::nullopt;
    std::string error;
    std::optional<Json> parsed = platform::Json::TryParse(value.get<std::string>(), error);
    // Text such as "5" is JSON too, but it counts as plain text here because only records and
    // lists have a structure to compare.
    if (parsed && (parsed->is_object() || parsed->is_array())) return parsed;
    return std::nullopt;
}

// 3 rather than 3.0; 2.5 and a sum of 1.1 as a designer wrote them.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Compares one key's value with its reference and appends to the caller's fault list, which must
// outlive it.
class Walk {
public:
    Walk(std::string key, std::vector<ConfigLinter::Fault>& faults) : key_(std::move(key)), faults_(faults) {}

    void Fault(const std::string& path, const std::string& message) {
        // A fault at path a[2].b reads "a[2].b: is negative (-5)"; an empty path stands for the
        // key's whole value and gets no prefix.
        faults_.push_back({key_, (path.empty() ? "" : path + ": ") + message});
    }

    // `value` against the registered `reference`, at `path` inside the key's record.
    void Compare(const std::string& path, std::string_view field, const Json& value, const Json& reference) {
        // Stops at a wrong kind, since the steps below read the value as the reference's kind.
        if (!SameKind(value, reference)) {
            Fault(path, "expects " + KindOf(reference) + ", got " + KindOf(value));
            return;
        }
        if (reference.is_object()) return CompareRecord(path, value, reference);
        if (reference.is_array()) return CompareList(path, field, value, reference);
        if (reference.is_number()) CheckNumber(path, field, value.get<double>(), reference.get<double>());
    }

private:
    void CompareRecord(const std::string& path, const Json& value, const Json& reference) {
        // Goes through the served fields and not the reference's, so a record may leave fields out
        // without a fault.
        for (const auto& [name, field] : value.items()) {
            const std::string at = path.empty() ? name : path + "." + name;
            const auto known = reference.find(name);
            if (known == reference.end()) {
                Fault(at, "unknown field (the game reads no such field here)");
                continue;
            }
            Compare(at, name, field, *known);
        }
        CheckRanges(path, value);
    }

    void CompareList(const std::string& path, std::string_view field, const Json& value, const Json& reference) {
        // An empty reference list has no element to compare with, so any content passes.
        if (reference.empty()) return;
        const bool numeric = reference.front().is_number();
        // Only a shorter list is a fault: 2 entries against a reference of 3 is reported, 4 are
        // not.
        if (numeric && field != kFreeLengthField && value.size() < reference.size()) {
            Fault(path, "has " + std::to_string(value.size()) + " entries where the game reads " +
                            std::to_string(reference.size()));
        }
        for (size_t i = 0; i < value.size(); ++i) {
            // The first reference element stands for all of them, and the list's field name is
            // handed down so that the name rules also apply to its entries.
            Compare(path + "[" + std::to_string(i) + "]", field, value[i], reference.front());
        }
        // The clipped word matches "Probability" and "probabilities" alike.
        if (numeric && Contains(field, "robabilit")) CheckProbabilities(path, value);
    }

    void CheckNumber(const std::string& path, std::string_view field, double value, double reference) {
        const bool offset = Contains(field, "offset") || Contains(field, "Offset");
        // A negative value is accepted where the reference is negative itself or the name speaks
        // of an offset.
        if (value < 0 && reference >= 0 && !offset) {
            Fault(path, "is negative (" + Number(value) + ")");
        } else if (value == 0 && IsDivisor(field)) {
            Fault(path, "is zero, and the game divides by it");
        }
    }

    bool IsDivisor(std::string_view field) const {
        for (std::string_view divisor : kDivisorFields) {
            if (Contains(field, divisor)) return true;
        }
        // "startValue" counts as a divisor under this one key only; in other records it may be
        // zero.
        return key_ == kAttackTimeKey && field == "startValue";
    }

    void CheckProbabilities(const std::string& path, const Json& list) {
        double sum = 0;
        for (const Json& entry : list) {
            // Compare has already reported an entry of the wrong kind, so the sum is given up
            // without a second fault.
            if (!entry.is_number()) return;
            const double p = entry.get<double>();
            if (p < 0 || p > 1) {
                Fault(path, "holds " + Number(p) + ", which is no probability");
                return;
            }
            sum += p;
        }
        // The margin absorbs floating-point rounding. 0.5 and 0.6 are reported as 1.1, while a sum
        // below 1 is accepted.
        if (sum > 1 + 1e-9) Fault(path, "adds up to " + Number(sum) + ", more than 1");
    }

    // A field and its counterpart, such as "...StartingChapter" and "...EndChapter": the lower end first.
    void CheckRanges(const std::string& path, const Json& record) {
        // Both ends must be in the served record; a lone end is not compared with the registered
        // one.
        for (const auto& [name, low] : record.items()) {
            if (!low.is_number()) continue;
            // The order of the table matters: "StartingChapter" must match "Starting" first,
            // because "Start" would turn it into "EndingChapter".
            for (const auto& [lowWord, highWord] : kRangeEnds) {
                const size_t at = name.find(lowWord);
                if (at == std::string::npos) continue;
                std::string other = name;
                other.replace(at, lowWord.size(), highWord);
                const auto high = record.find(other);
                if (high != record.end() && high->is_number() && low.get<double>() > high->get<double>()) {
                    Fault(path.empty() ? name : path + "." + name, "starts after its end " + other + " (" +
                                                                       Number(low.get<double>()) + " > " +
                                                                       Number(high->get<double>()) + ")");
                }
                // The first word found settles the counterpart, even when the record holds no such
                // field.
                break;
            }
        }
    }

    std::string key_;
    std::vector<ConfigLinter::Fault>& faults_;
};

// A registered text that holds a JSON record or list becomes that structure; any other text stays
// a text. The last line relies on bool being the one alternative left, as std::get throws
// otherwise.
Json ReferenceOf(const platform::RemoteConfigService::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (std::optional<Json> record = Structured(Json(*text))) return *record;
        return Json(*text);
    }
    if (const auto* whole = std::get_if<int64_t>(&value)) return Json(*whole);
    if (const auto* number = std::get_if<double>(&value)) return Json(*number);
    return Json(std::get<bool>(value));
}
}  // namespace

ConfigLinter::ConfigLinter(platform::RemoteConfigService::Defaults registered, int32_t chaptersPerWorld)
    : registered_(std::move(registered)), chaptersPerWorld_(chaptersPerWorld) {}

std::vector<ConfigLinter::Fault> ConfigLinter::Check(const std::string& documentText) const {
    std::string error;
    const std::optional<Json> document = platform::Json::TryParse(documentText, error);
    // A document that cannot be parsed has no keys to walk, so this fault is the only one
    // returned.
    if (!document) return {{"(document)", "is not JSON: " + error}};
    return Check(*document);
}

std::vector<ConfigLinter::Fault> ConfigLinter::Check(const Json& document) const {
    if (!document.is_object()) return {{"(document)", "is " + KindOf(document) + ", not a record of keys"}};
    std::vector<Fault> faults;
    for (const auto& [key, value] : document.items()) CheckKey(key, value, faults);
    CheckVersions(document, faults);
    return faults;
}

void ConfigLinter::CheckKey(const std::string& key, const Json& value, std::vector<Fault>& faults) const {
    Walk walk(key, faults);
    const auto registered = registered_.find(key);
    if (registered == registered_.end()) {
        // Without a registered value there is nothing to compare with, so the key's content is not
        // examined.
        walk.Fault("", "unknown key (the game registers no such key)");
        return;
    }
    const Json reference = ReferenceOf(registered->second);
    // Compare treats all numbers as one kind, so whole numbers are enforced here, for a key's own
    // value: 2.5 is a fault, 3.0 is not.
    if (std::holds_alternative<int64_t>(registered->second) && value.is_number() &&
        value.get<double>() != std::floor(value.get<double>())) {
        walk.Fault("", "expects a whole number, got " + Number(value.get<double>()));
        return;
    }
    if (reference.is_object() || reference.is_array()) {
        // The value may be served as a JSON structure or as text holding one; both are compared in
        // the same way.
        const std::optional<Json> record = Structured(value);
        // An empty text or record configures nothing, which the game accepts.
        if (value.is_string() && value.get<std::string>().empty()) return;
        if (!record) {
            walk.Fault("", "expects " + KindOf(reference) + " (as JSON), got " + KindOf(value));
            return;
        }
        // The key doubles as the field name, so the name rules also reach a list that is the key's
        // whole value.
        walk.Compare("", key, *record, reference);
        return;
    }
    walk.Compare("", key, value, reference);
    if (!value.is_number()) return;
    const double number = value.get<double>();
    const bool world = EndsWith(key, "UnlockWorld") || EndsWith(key, "UnlocksAtWorld");
    const bool chapter = EndsWith(key, "UnlockChapter") || EndsWith(key, "UnlocksAtChapter");
    // Worlds and chapters count from 1, so 0 is reported.
    if ((world || chapter) && number < 1) walk.Fault("", "names " + Number(number) + "; the first is 1");
    // With 10 chapters per world, 10 passes and 11 is a fault. Worlds have no upper limit here.
    if (chapter && number > chaptersPerWorld_) {
        walk.Fault("", "names chapter " + Number(number) + " of a world of " + std::to_string(chaptersPerWorld_));
    }
}

void ConfigLinter::CheckVersions(const Json& document, std::vector<Fault>& faults) const {
    const auto least = document.find("min_allowed_version");
    const auto recommended = document.find("recommended_version");
    for (const auto& it : {least, recommended}) {
        // The end test must come first, because an absent key gives an iterator that may not be
        // dereferenced.
        if (it == document.end() || !it->is_string()) continue;
        if (!VersionChecker::Parse(it->get<std::string>())) {
            faults.push_back({it.key(), "is no version of the form 1.2.3"});
        }
    }
    if (least == document.end() || recommended == document.end() || !least->is_string() || !recommended->is_string()) {
        return;
    }
    const auto low = VersionChecker::Parse(least->get<std::string>());
    const auto high = VersionChecker::Parse(recommended->get<std::string>());
    // A version that does not parse was reported in the loop above, so the order is checked only
    // when both are readable. Equal versions pass.
    if (low && high && *high < *low) {
        faults.push_back({"recommended_version", "is older than min_allowed_version (" +
                                                     recommended->get<std::string>() + " < " +
                                                     least->get<std::string>() + ")"});
    }
}

}  // namespace rw
