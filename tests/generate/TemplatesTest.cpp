/*
 * Tests the generators' templates, which are lists of text pieces. One test has fillIn put class
 * names in place of the placeholders; the other holds each template to its number of pieces, its
 * rule lines and its constructor line.
 */
#include "generate/Templates.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace generate {
namespace {

TEST(Templates, FillInReplacesEveryPlaceholderThatHasAName) {
    const Pieces pieces = {
        "class ___REPLACE_THIS_CLASS_NAME__ : ___SUPER_CLASS___ { ___REPLACE_THIS_CLASS_NAME__(); };\n",
        "#include \"___SUPER_CLASS___.h\" ___SUPER_CLASS___\n",
        "plain\n",
    };
    // A missing name leaves its placeholder as it stands, so with neither name the pieces come
    // back unchanged.
    const struct {
        std::optional<std::string> className, superClassName;
        Pieces expected;
    } cases[] = {
        {"Nail", "Hand", {"class Nail : Hand { Nail(); };\n", "#include \"Hand.h\" Hand\n", "plain\n"}},
        {"Nail", std::nullopt, {"class Nail : ___SUPER_CLASS___ { Nail(); };\n", pieces[1], "plain\n"}},
        {std::nullopt, std::nullopt, pieces},
    };
    for (const auto& [className, superClassName, expected] : cases)
        EXPECT_EQ(fillIn(pieces, className, superClassName), expected) << className.value_or("no name");
}

TEST(Templates, KeepTheirShape) {
    const std::string rule = "//" + std::string(50, '-') + "\n";
    const struct {
        const Pieces& pieces;
        size_t count;
        std::vector<size_t> rules;
        std::string constructorLine;
    } cases[] = {
        {classTemplate(),
         12,
         {6, 8},
         "inline ___REPLACE_THIS_CLASS_NAME__::___REPLACE_THIS_CLASS_NAME__() {\n"},
        {derivedClassTemplate(), 13, {7, 9}, "\t: ___SUPER_CLASS___() {\n"},
        {sceneTemplate(), 31, {3, 5, 20, 22}, "\t: Scene(scene_data),\n"},
    };
    for (const auto& [pieces, count, rules, constructorLine] : cases) {
        // Stops the test on a wrong count, because the loop below indexes the pieces up to it.
        ASSERT_EQ(pieces.size(), count);
        EXPECT_TRUE(pieces.front().starts_with("#pragma once\n")) << count;
        EXPECT_TRUE(
            std::ranges::all_of(pieces, [](const std::string& piece) { return piece.ends_with('\n'); }));
        // Checks both ways. In the class template piece 6 is listed, so it must be the rule; piece
        // 7 is not, so it must be something else.
        for (size_t at = 0; at < count; ++at)
            EXPECT_EQ(pieces[at] == rule, std::ranges::count(rules, at) == 1) << count << " piece " << at;
        EXPECT_THAT(pieces, testing::Contains(constructorLine));
    }
}

}  // namespace
}  // namespace generate
