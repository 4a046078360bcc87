/*
 * Checks how manifest text becomes entries with words and line numbers, how mistakes in it are
 * reported, how strictly numbers are read, and which folders a Selection covers.
 */
#include "bake/core/Source.h"

#include <gmock/gmock.h>

#include "bake/core/Selection.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

TEST(Source, ReadsWordsEntriesAndTheirLines) {
    const support::TempFolder folder;
    // The first entry packs in the awkward cases: a # inside a word or quotes is text, a backslash
    // joins the next line even with a comment after it, and \r\n ends a line like \n. The last
    // line has no line break and still counts.
    const std::vector<Entry> entries = readEntries(folder.write("manifest",
                                                                "# A comment\n"
                                                                "first skin=#fed a=\"b #c\" \\ # more\r\n"
                                                                "    continued\r\n"
                                                                "\n"
                                                                "\titem one\n"
                                                                "second"));

    ASSERT_EQ(entries.size(), 2U);
    EXPECT_THAT(entries[0].head.words, ElementsAre("first", "skin=#fed", "a=b #c", "continued"));
    EXPECT_EQ(entries[0].head.where.line, 2);
    ASSERT_EQ(entries[0].body.size(), 1U);
    EXPECT_THAT(entries[0].body[0].words, ElementsAre("item", "one"));
    EXPECT_EQ(entries[0].body[0].where.line, 5);
    EXPECT_THAT(entries[1].head.words, ElementsAre("second"));
}

TEST(Source, NamesTheLineOfAMistake) {
    const support::TempFolder folder;
    for (const auto& [text, complaint] :
         {std::pair{"a\nb \"c", "manifest:2: a quote is never closed"},
          {"\n\n  a", "manifest:3: an indented line needs an entry above it"}}) {
        const auto file = folder.write("manifest", text);
        EXPECT_THAT([&] { readEntries(file); }, ThrowsMessage<BakeError>(EndsWith(complaint)));
    }
}

TEST(Source, ANumberIsTheWholeWordAndFinite) {
    EXPECT_EQ(toNumber({}, "-.5"), -0.5);
    // Common number parsers accept "nan" and "inf" and stop quietly at the "px" of "12px", so each
    // of these needs its own refusal.
    for (const char* word : {"", "12px", "nan", "inf"}) EXPECT_THROW(toNumber({}, word), BakeError) << word;
}

TEST(Selection, CoversAFolderHoweverItIsSpelt) {
    const support::TempFolder folder;
    const auto inside = folder.write("art/menu/pill/manifest", "");
    // "art/menus" begins with the same letters as "art/menu", so comparing paths as plain text
    // would wrongly cover it.
    const auto beside = folder.write("art/menus/manifest", "");
    const std::string absolute = folder / "art/menu";
    for (const char* area : {"art/menu", "./art/menu/", absolute.c_str()}) {
        const Selection selection{folder.path(), {area}};
        EXPECT_NO_THROW(selection.check());
        EXPECT_TRUE(selection.covers(inside)) << area;
        EXPECT_FALSE(selection.covers(beside)) << area;
    }
    // A misspelt area is an error; otherwise it would select nothing without a word.
    EXPECT_THROW((Selection{folder.path(), {"art/mneu"}}.check()), BakeError);
    EXPECT_THROW(Selection{folder / "art"}.check(), BakeError);
}

}  // namespace
}  // namespace bake
