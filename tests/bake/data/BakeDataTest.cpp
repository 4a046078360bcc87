/*
 * Runs small manifests through bakeData and looks at the files that come out, or at the complaint
 * when a manifest or one of its sources is wrong. The names after the colon are relative to the
 * manifest's own folder, data, and results land in out.
 */
#include "bake/data/BakeData.h"

#include <gmock/gmock.h>

#include "support/TempFolder.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BakeDataTest : public testing::Test {
protected:
    // Replaces the manifest and bakes with a new Oven, but out and memory.json stay between calls,
    // so a test can change a source and bake again as a later run would.
    void bake(std::string_view manifest) {
        folder.write("data/manifest", manifest);
        Oven oven(folder / "out", folder / "memory.json", 2);
        bakeData(oven, {folder.path()});
    }

    support::TempFolder folder;
};

TEST_F(BakeDataTest, CopiesFilesAndFoldersAndFollowsChanges) {
    const std::string plist = "<plist><dict><key>angle</key><real>90</real></dict></plist>";
    folder.write("data/ids.csv", "a,b\r\n");
    folder.write("data/sparks/big/star.plist", plist);
    folder.write("data/sparks/README.md", "");
    const std::string manifest = "copy config/app.csv : ids.csv\ncopy particles/ : sparks/";
    bake(manifest);

    EXPECT_THAT(findFiles(folder / "out", ""),
                ElementsAre(folder / "out/config/app.csv", folder / "out/particles/big/star.plist"));
    EXPECT_EQ(folder.read("out/config/app.csv"), "a,b\r\n");
    EXPECT_EQ(folder.read("out/particles/big/star.plist"), plist);

    folder.write("data/ids.csv", "c");
    bake(manifest);
    EXPECT_EQ(folder.read("out/config/app.csv"), "c");
}

TEST_F(BakeDataTest, CopiesTheFontOfTheStyleAskedFor) {
    bake("font a.ttf : \"Liberation Sans\" Bold\nfont b.ttf : \"Liberation Sans\" Bold Italic");

    // A font file holds its own name.
    EXPECT_NE(folder.read("out/a.ttf").find("LiberationSans-Bold"), std::string::npos);
    // The name searched for above is also the start of "LiberationSans-BoldItalic", so finding it
    // does not rule out the italic font. This check does. The test needs Liberation Sans installed
    // on the machine.
    EXPECT_EQ(folder.read("out/a.ttf").find("LiberationSans-BoldItalic"), std::string::npos);
    EXPECT_NE(folder.read("out/b.ttf").find("LiberationSans-BoldItalic"), std::string::npos);
}

TEST_F(BakeDataTest, NamesEachMistake) {
    folder.write("data/bad.json", "{\n\"a\": 1,\n}");
    folder.write("data/bad.plist", "<plist>\n<dict></plist>");
    folder.write("data/other.plist", "<svg/>");
    folder.write("data/lonely.plist", "<plist><dict>\n<key>a</key>\n<key>b</key><true/></dict></plist>");
    const std::pair<const char*, const char*> mistakes[] = {
        {"copy a : bad.json", "bad.json:3: broken JSON"},
        {"copy a : bad.plist", "bad.plist:2: broken XML"},
        {"copy a : other.plist", "other.plist: is not a property list"},
        {"copy a : lonely.plist", "lonely.plist:2: the key 'a' has no value"},
        {"copy a : missing.csv", "manifest:1: there is no file"},
        {"copy a/ : missing/", "manifest:1: there is no folder missing/"},
        {"copy a/ : bad.json", "manifest:1: to copy a folder"},
        {"\ncopy a bad.json", "manifest:2: expected"},
        {"font a.ttf : \"No Such Sans\" Regular",
         "manifest:1: the font \"No Such Sans\" Regular is not installed"},
        {"font a.ttf : \"Liberation Sans\" Hairline", "is not installed"},
    };
    for (const auto& mistake : mistakes) {
        EXPECT_THAT([&] { bake(mistake.first); }, ThrowsMessage<BakeError>(HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace bake
