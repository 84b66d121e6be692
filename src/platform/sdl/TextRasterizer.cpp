/*
 * Turns styled runs into one ARGB surface. AtomBuilder decodes the runs into unbreakable atoms and
 * picks a font per character, LineBreaker fills lines with them, and LayOut measures the result
 * into a Block for Paint to draw. Rasterize drives this: it lays out at the wanted size, searches
 * for a smaller one if the box is too small and shrinking is allowed, cuts surplus lines if asked,
 * and paints last. Widths hold for one font size only, so each size tried needs a full new layout.
 */
#include "platform/sdl/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/Painter.h"

namespace rw::platform::sdl {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

// One code point from UTF-8; a malformed byte reads as U+FFFD and is skipped alone.
char32_t Decode(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<size_t>(length) > s.size()) {
        ++i;
        return kReplacement;
    }
    // Drops the length bits of the lead byte: E4 B8 AD starts as 4, becomes 0x138 and ends as
    // U+4E2D.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (byte(i + static_cast<size_t>(k)) & 0x3F);
    }
    i += static_cast<size_t>(length);
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Chinese and Japanese break between any two characters; Korean, like Latin scripts, between words.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

int Measure(TTF_Font* font, const std::string& text) {
    int w = 0;
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
    return w;
}

// Copies the glyph pixels of `src` into `dst` at (x, y), keeping whichever covers a pixel more, so
// that neighbouring pieces never erase each other's edges.
void Compose(const SDL_Surface* src, SDL_Surface* dst, int x, int y, Uint8 alpha) {
    for (int row = 0; row < src->h; ++row) {
        const int dy = y + row;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + row * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int col = 0; col < src->w; ++col) {
            const int dx = x + col;
            if (dx < 0 || dx >= dst->w) continue;
            // Scales coverage by the colour's alpha, rounded to nearest: 200 at alpha 128 gives
            // 100. The shifts need 32-bit pixels with alpha in the top byte on both surfaces.
            const Uint32 a = ((in[col] >> 24) * alpha + 127) / 255;
            if (a > (out[dx] >> 24)) out[dx] = (a << 24) | (in[col] & 0xFFFFFF);
        }
    }
}

std::string TrimEnd(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

bool SameLook(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

struct Piece {
    std::string text;
    TTF_Font* font;
    SDL_Color color;
};

// What line breaking never splits: a word with the spaces after it, one CJK character, or a line break.
struct Atom {
    // One part per stretch of equal font and colour, so a word can change style midway and still
    // stay whole.
    std::vector<Piece> parts;
    bool newline = false;
    bool trailingSpace = false;
    bool breakAfter = false;

    void Add(char32_t cp, TTF_Font* font, SDL_Color color) {
        if (parts.empty() || parts.back().font != font || !SameLook(parts.back().color, color)) {
            parts.push_back({{}, font, color});
        }
        Encode(cp, parts.back().text);
    }
    int Width() const {
        int w = 0;
        for (const Piece& p : parts) w += Measure(p.font, p.text);
        return w;
    }
    // Width without the spaces at the end, which may hang over the line's edge. Only the last part
    // is trimmed.
    int TrimmedWidth() const {
        if (parts.empty()) return 0;
        const int w = Width() - Measure(parts.back().font, parts.back().text);
        return w + Measure(parts.back().font, TrimEnd(parts.back().text));
    }
    // The atom cut into single characters, for a word wider than the whole line.
    std::vector<Atom> Characters() const {
        std::vector<Atom> out;
        for (const Piece& p : parts) {
            for (size_t i = 0; i < p.text.size();) {
                Atom a;
                a.Add(Decode(p.text, i), p.font, p.color);
                out.push_back(std::move(a));
            }
        }
        return out;
    }
};

class AtomBuilder {
public:
    AtomBuilder(FontLibrary& fonts, int pixelSize) : fonts_(fonts), size_(pixelSize) {}

    // The pending atom carries over from run to run, so a half-bold word remains one atom. A run
    // without a primary font is left out. The atoms are moved out, so a builder serves one call.
    std::vector<Atom> Build(const std::vector<TextRun>& runs) {
        for (const TextRun& run : runs) {
            TTF_Font* primary = fonts_.Primary(run.bold, size_);
            TTF_Font* secondary = fonts_.Secondary(run.bold, size_);
            if (!primary) continue;
            const SDL_Color color = Painter::ToSdl(run.color);
            for (size_t i = 0; i < run.text.size();) Add(Decode(run.text, i), primary, secondary, color);
        }
        Finish();
        return std::move(atoms_);
    }

private:
    void Add(char32_t cp, TTF_Font* primary, TTF_Font* secondary, SDL_Color color) {
        if (cp == '\r') return;
        if (cp == '\n') {
            Finish();
            atoms_.push_back(Atom{{}, true, false, false});
            return;
        }
        if (cp == '\t') cp = ' ';
        const bool space = cp == ' ';
        // Spaces join the atom before them and the next visible character opens a new one: "the
        // cat" gives "the " and "cat".
        if (!space && (current_.trailingSpace || current_.breakAfter || BreaksAnywhere(cp))) Finish();
        TTF_Font* font = primary;
        // The secondary font steps in only for a glyph the primary lacks; when neither has it, the
        // character stays with the primary.
        if (!TTF_GlyphIsProvided32(primary, cp) && secondary && TTF_GlyphIsProvided32(secondary, cp)) font = secondary;
        current_.Add(cp, font, color);
        current_.trailingSpace = space;
        current_.breakAfter = BreaksAnywhere(cp);
    }

    void Finish() {
        if (!current_.parts.empty()) atoms_.push_back(std::move(current_));
        current_ = Atom{};
    }

    FontLibrary& fonts_;
    int size_;
    Atom current_;
    std::vector<Atom> atoms_;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;  // without the spaces at its end
};

struct Block {
    std::vector<Line> lines;
    int width = 0;
    int lineSkip = 0;
    int ascent = 0;
    int Height() const { return static_cast<int>(lines.size()) * lineSkip; }
};

// Greedy line filling: an atom goes to the next line when it would overflow this one, and an atom
// wider than a whole line is cut into characters.
class LineBreaker {
public:
    // Starts with one empty line, so lines_.back() is valid from the first Add. A maxWidth of 0 or
    // less turns wrapping off.
    explicit LineBreaker(int maxWidth) : maxWidth_(maxWidth), lines_(1) {}

    void Add(Atom atom) {
        if (atom.newline) return NewLine();
        const int trimmed = atom.TrimmedWidth();
        if (maxWidth_ > 0 && trimmed > maxWidth_) {
            std::vector<Atom> chars = atom.Characters();
            // A single character cannot be cut further; without this check Add would call itself
            // without end.
            if (chars.size() > 1) {
                for (Atom& c : chars) Add(std::move(c));
                return;
            }
        }
        // The trimmed width decides but the full width advances: at a limit of 100 with 60 used, a
        // word of 40 plus a 5-pixel space still fits, while a word of 41 wraps. An empty line
        // takes its atom regardless, so an oversized character gets no blank line before it.
        if (maxWidth_ > 0 && !lines_.back().pieces.empty() && advance_ + trimmed > maxWidth_) NewLine();
        Line& line = lines_.back();
        line.width = advance_ + trimmed;
        advance_ += atom.Width();
        for (Piece& part : atom.parts) {
            if (!line.pieces.empty() && line.pieces.back().font == part.font &&
                SameLook(line.pieces.back().color, part.color)) {
                line.pieces.back().text += part.text;
            } else {
                line.pieces.push_back(std::move(part));
            }
        }
    }

    std::vector<Line> Take() { return std::move(lines_); }

private:
    void NewLine() {
        lines_.emplace_back();
        advance_ = 0;
    }

    int maxWidth_;
    int advance_ = 0;
    std::vector<Line> lines_;
};

// Line spacing and baseline come from the regular primary font even where runs are bold or use the
// secondary one, so they do not vary with the text. Without that font the block has no lines and a
// line skip of 0.
Block LayOut(FontLibrary& fonts, const std::vector<TextRun>& runs, int pixelSize, int maxWidth) {
    Block block;
    TTF_Font* base = fonts.Primary(false, pixelSize);
    if (!base) return block;
    block.lineSkip = TTF_FontLineSkip(base);
    block.ascent = TTF_FontAscent(base);
    LineBreaker breaker(maxWidth);
    for (Atom& atom : AtomBuilder(fonts, pixelSize).Build(runs)) breaker.Add(std::move(atom));
    block.lines = breaker.Take();
    for (Line& line : block.lines) {
        // Measured again as drawn: whole pieces kern differently from the words they were built of.
        line.width = 0;
        for (size_t i = 0; i < line.pieces.size(); ++i) {
            const Piece& piece = line.pieces[i];
            line.width += Measure(piece.font, i + 1 == line.pieces.size() ? TrimEnd(piece.text) : piece.text);
        }
        block.width = std::max(block.width, line.width);
    }
    return block;
}

bool Fits(const Block& block, const TextRasterizer::Layout& layout) {
    return block.Height() <= layout.boxHeight && block.width <= layout.boxWidth;
}

TextRasterizer::Surface Paint(const Block& block, float align) {
    if (block.width <= 0 || block.lines.empty()) return nullptr;
    TextRasterizer::Surface canvas(
        SDL_CreateRGBSurfaceWithFormat(0, block.width, block.Height(), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas) return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const Line& line = block.lines[i];
        // Alignment is a share of the free space: a 120-pixel line in a 200-pixel block starts at
        // 0, 40 or 80 for 0, 0.5 or 1.
        int x = static_cast<int>(std::lround(static_cast<float>(block.width - line.width) * align));
        const int top = static_cast<int>(i) * block.lineSkip;
        for (const Piece& piece : line.pieces) {
            // Rendered opaque because Compose applies the colour's alpha; otherwise it would count
            // twice.
            const SDL_Color opaque{piece.color.r, piece.color.g, piece.color.b, 255};
            TextRasterizer::Surface glyphs(TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), opaque));
            if (glyphs) {
                // Makes the baselines meet: with a base ascent of 20, a piece with an ascent of 24
                // starts 4 pixels above the line's top. On the first line Compose drops the rows
                // that fall outside the canvas.
                Compose(glyphs.get(), canvas.get(), x, top + block.ascent - TTF_FontAscent(piece.font), piece.color.a);
            }
            x += Measure(piece.font, piece.text);
        }
    }
    return canvas;
}

// The largest size from `size` down to the minimum at which the text fits its box.
int ShrinkToFit(FontLibrary& fonts, const std::vector<TextRun>& runs, int size, const TextRasterizer::Layout& layout) {
    // Rasterize has already seen `size` fail, so the search starts one below it.
    int low = std::max(layout.minPixelSize, 1), high = size - 1;
    // Remains the answer when no size fits, so the text can still overflow its box.
    int best = low;
    while (low <= high) {
        // Halving relies on a smaller size fitting whenever a larger one does. Between 12 and 31
        // it tries 21 first, then 26 if that fits or 16 if not.
        const int mid = (low + high) / 2;
        if (Fits(LayOut(fonts, runs, mid, layout.maxWidth), layout)) {
            best = mid;
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return best;
}
}  // namespace

TextRasterizer::Result TextRasterizer::Rasterize(const std::vector<TextRun>& runs, Layout layout) {
    int size = std::max(layout.pixelSize, 1);
    Block block = LayOut(fonts_, runs, size, layout.maxWidth);
    if (layout.minPixelSize > 0 && layout.minPixelSize < size && !Fits(block, layout)) {
        size = ShrinkToFit(fonts_, runs, size, layout);
        block = LayOut(fonts_, runs, size, layout.maxWidth);
    }
    // The line skip is 0 when no font was found, and the division below must not run then.
    if (layout.truncate && block.lineSkip > 0) {
        // A box 70 high with 20 per line keeps 3 lines; a box lower than one line still keeps the
        // first.
        const auto fit = static_cast<size_t>(std::max(layout.boxHeight / block.lineSkip, 1));
        if (block.lines.size() > fit) block.lines.resize(fit);
    }
    return {Paint(block, layout.align), size};
}

}  // namespace rw::platform::sdl
