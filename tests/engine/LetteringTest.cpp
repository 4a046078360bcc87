/*
 * Checks text in many scripts by comparing shapes instead of stored pictures. A text is drawn on a
 * canvas of its own size, and the ink of a shorter text, or of the font's box for a lacking
 * character, is then looked for inside it. This finds letters that fell back to the box, words
 * whose look changed beside another script, and words in the wrong order. It works only because
 * both drawings use the same font, size and scale.
 */
#include "engine/nodes/Label.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/text/Characters.h"
#include "support/Stage.h"

namespace {
using namespace engine;
using namespace support;

/// A label drawn one pixel to one of its own, so that a glyph shows the same wherever it stands.
struct Lettering : OnStage {
    Bitmap drawn(const std::string& text, const std::string& font = "Helvetica", Color color = kWhite) {
        const auto label = std::make_shared<Label>(text, TextStyle{.font = font, .size = 26});
        label->setColor(color);
        // With the corner as anchor the label starts at the canvas's origin and fills it exactly
        // once doubled.
        label->setAnchorPoint({0, 0});
        label->setScale(2);
        const Size size = label->getContentSize();
        // An empty text or a font that failed to load can give a label of no size, so each side is
        // kept to at least one pixel.
        RenderTexture canvas({std::max(1.0F, size.width * 2), std::max(1.0F, size.height * 2)});
        canvas.render(*label);
        return canvas.readPixels();
    }

    /// The box that a character of no script draws.
    Bitmap notdef() {
        const Bitmap box = drawn("\u0378");
        const Rect ink = box.inkBox();
        EXPECT_FALSE(ink.isEmpty()) << "the font's box for a character it lacks";
        return cropped(box, ink);
    }

    static Bitmap cropped(const Bitmap& from, const Rect& box) {
        // The box must lie within the source, as the copy does not check it; fractions of its
        // edges are dropped.
        Bitmap part(static_cast<int>(box.width), static_cast<int>(box.height));
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                part.at(x, y) = from.at(x + static_cast<int>(box.x), y + static_cast<int>(box.y));
            }
        }
        return part;
    }

    /// The left edges, from the left, of each place where `part` shows whole in `whole`.
    static std::vector<int> placesOf(const Bitmap& part, const Bitmap& whole) {
        // Trimming the margins lets a word match wherever it stands. The bounds of both loops keep
        // the trimmed part wholly inside the other picture.
        const Bitmap inked = cropped(part, part.inkBox());
        std::vector<int> places;
        for (int top = 0; top + inked.height() <= whole.height(); ++top) {
            for (int left = 0; left + inked.width() <= whole.width(); ++left) {
                if (showsAt(inked, whole, left, top)) places.push_back(left);
            }
        }
        return places;
    }

    static bool showsAt(const Bitmap& part, const Bitmap& whole, int left, int top) {
        for (int y = 0; y < part.height(); ++y) {
            for (int x = 0; x < part.width(); ++x) {
                // Only alpha is compared, so colour plays no part, and 16 steps of 255 are allowed
                // for smoothing. Clear pixels count too: foreign ink within the box spoils the
                // match. A part without pixels would match anywhere.
                if (std::abs(part.at(x, y).a - whole.at(left + x, top + y).a) > 16) return false;
            }
        }
        return true;
    }
};

const struct {
    const char* language;
    const char* name;
} kNames[] = {
    {"Russian", "Весёлая ферма"}, {"Greek", "Ελληνικά"},
    {"Chinese", "开心农场"},      {"Japanese", "ひらがなカタカナ漢字"},
    {"Korean", "행복한 농장"},    {"Arabic", "المزرعة السعيدة"},
    {"Hebrew", "החווה השמחה"},    {"Hindi", "ख़ुशहाल खेत"},
    {"Thai", "ฟาร์มแสนสุข"},        {"emoji", "🎀💄🦄"},
};

TEST_F(Lettering, EveryLetterOfEveryScriptDrawsAsItselfNeverAsABox) {
    const Bitmap box = notdef();
    for (const auto& [language, name] : kNames) {
        EXPECT_THAT(placesOf(box, drawn(name)), testing::IsEmpty()) << language;
        for (const char32_t letter : decodeUtf8(name)) {
            // A space has no ink, and a mark that clings to another letter is not meant to stand
            // alone, so neither could pass the checks below.
            if (letter == ' ' || classOf(letter).clings) continue;
            const Bitmap alone = drawn(encodeUtf8(std::u32string(1, letter)));
            // The unary plus turns the character into a plain integer, which the stream can print
            // in hexadecimal.
            EXPECT_FALSE(alone.inkBox().isEmpty()) << language << " U+" << std::hex << +letter;
            EXPECT_THAT(placesOf(box, alone), testing::IsEmpty()) << language << " U+" << std::hex << +letter;
        }
    }
}

TEST_F(Lettering, TheGameFontKeepsWhatItHas) {
    const Bitmap word = drawn("Ferme");
    for (const char* text : {"Ferme Весёлая", "Ferme 开心", "Ferme 🎀"}) {
        // The word must appear just once and as far from the left as when drawn alone. Had the
        // other script changed the font of the whole text, its shapes would no longer match.
        EXPECT_THAT(placesOf(word, drawn(text)), testing::ElementsAre(word.inkBox().x)) << text;
    }
}

TEST_F(Lettering, AnEmojiKeepsItsColoursInText) {
    add(std::make_shared<ColorLayer>(kWhite));
    const auto label = add(std::make_shared<Label>("Bow 🎀", TextStyle{.size = 40}));
    // The tint is meant for plain letters. Multiplied into the emoji as well, black would wipe out
    // its red.
    label->setColor(kBlack);
    label->setPosition({320, 480});
    const Bitmap frame = player.shot();
    const auto isRed = [](Color c) { return c.r > 180 && c.g < 110 && c.b < 130; };
    EXPECT_TRUE(std::ranges::any_of(frame.pixels(), isRed)) << "the bow is red, not black";
    EXPECT_TRUE(std::ranges::any_of(frame.pixels(), [](Color c) { return c.r < 40 && c.g < 40 && c.b < 40; }))
        << "the word is black";
}

/// A sentence and its words as they stand from left to right.
TEST_F(Lettering, RightToLeftWordsReadFromTheRight) {
    const struct {
        const char* sentence;
        std::vector<const char*> fromTheLeft;
    } cases[] = {
        {"שלום עולם", {"עולם", "שלום"}},   {"مرحبا بك", {"بك", "مرحبا"}},     {"מזל 2024", {"2024", "מזל"}},
        {"حديقة Pony", {"Pony", "حديقة"}}, {"Ferme שלום", {"Ferme", "שלום"}},
    };
    for (const auto& [sentence, fromTheLeft] : cases) {
        const Bitmap whole = drawn(sentence);
        // Starts below 0 so that a first word at the very edge passes; from then on each word must
        // start further right than the one before.
        int before = -1;
        for (const char* word : fromTheLeft) {
            const std::vector<int> places = placesOf(drawn(word), whole);
            // Fatal, since places[0] is read next and an empty list has none.
            ASSERT_EQ(places.size(), 1U) << word << " in " << sentence;
            EXPECT_GT(places[0], before) << word << " in " << sentence;
            before = places[0];
        }
    }
}

TEST_F(Lettering, AFontThatCannotBeLoadedIsListedAsMissing) {
    folder.write("fonts/Damaged.ttf", "not a font at all");
    // Makes the damaged file findable, so that one font fails for want of a file and the other
    // while being loaded.
    director.files().addSearchPath(folder.path());
    for (const std::string font : {"Absent", "Damaged"}) {
        const auto label = add(std::make_shared<Label>("Весёлая ферма", TextStyle{.font = font}));
        // No other font steps in when the named one fails, although the same words can be drawn
        // under Helvetica.
        EXPECT_TRUE(label->getContentSize().extent() == Vec2(0)) << font;
        EXPECT_THAT(director.files().missing(), testing::Contains("fonts/" + font + ".ttf"));
    }
}

}  // namespace
