/*
 * Turns a tagged string into styled runs in one left-to-right scan. Plain characters collect in a
 * pending buffer; a recognised tag first flushes that buffer in the style in force so far, then
 * changes the style. Colours form a stack and bold a depth counter, so the two kinds may close in
 * any order relative to each other. Strip joins the runs of the same scan, so it agrees with Parse
 * on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <array>
#include <cstdint>
#include <utility>

namespace rw::platform {

namespace {

struct NamedColorEntry {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array<NamedColorEntry, 23> kNamedColors{{
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
}};

// Returns -1 for a character that is no hex digit, which HexColor treats as a malformed colour.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
bool HexColor(std::string_view value, Color& out) {
    if (value.size() != 7 && value.size() != 9) return false;
    // Alpha starts at 1, so the six-digit form is opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 1; i < value.size(); i += 2) {
        const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // i takes 1, 3, 5, 7, so i / 2 selects channel 0 to 3; the pair "80" gives 8 * 16 + 0 =
        // 128, about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool ParseColorValue(std::string_view value, Color& out) {
    // Quotes are optional. A lone quote is both front and back, hence the length check.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return HexColor(value, out);
    return RichText::NamedColor(value, out);
}

class Parser {
public:
    Parser(Color baseColor, bool baseBold) : baseColor_(baseColor), baseBold_(baseBold) {}

    std::vector<TextRun> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
            // A rejected tag costs only its '<': in "a < b <b>" the first candidate is " b <b", so
            // that '<' stays literal and the scan goes on to find <b>.
            if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
            pending_ += text[i++];
        }
        // Text after the last tag is still pending here and would be lost without this.
        Flush();
        return std::move(runs_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "b") return ChangeStyle([&] { ++boldDepth_; });
        // The depth test comes first, so a stray closing tag fails before anything is flushed or
        // changed.
        if (tag == "/b") return boldDepth_ > 0 && ChangeStyle([&] { --boldDepth_; });
        if (tag == "/color") return !colors_.empty() && ChangeStyle([&] { colors_.pop_back(); });
        constexpr std::string_view kColor = "color=";
        Color c;
        if (!tag.starts_with(kColor) || !ParseColorValue(tag.substr(kColor.size()), c)) return false;
        return ChangeStyle([&] { colors_.push_back(c); });
    }

    template <typename Fn>
    bool ChangeStyle(Fn&& change) {
        // Must precede the change, since the pending text belongs to the old style.
        Flush();
        change();
        return true;
    }

    void Flush() {
        if (pending_.empty()) return;
        const Color color = colors_.empty() ? baseColor_ : colors_.back();
        const bool bold = baseBold_ || boldDepth_ > 0;
        // Neighbours of equal style merge: "a<b></b>b" gives the single run "ab".
        if (!runs_.empty() && runs_.back().color == color && runs_.back().bold == bold) {
            runs_.back().text += pending_;
        } else {
            runs_.push_back({pending_, color, bold});
        }
        pending_.clear();
    }

    Color baseColor_;
    bool baseBold_;
    std::vector<Color> colors_;
    int boldDepth_ = 0;
    std::string pending_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor, bool baseBold) {
    return Parser(baseColor, baseBold).Run(text);
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const TextRun& run : Parse(text, Color::white(), false)) plain += run.text;
    return plain;
}

// The match is exact, so "Red" is not found; out is then left as it was.
bool RichText::NamedColor(std::string_view name, Color& out) {
    for (const auto& entry : kNamedColors) {
        if (entry.name == name) {
            out = Color::FromHex(entry.rgb);
            return true;
        }
    }
    return false;
}

}  // namespace rw::platform
