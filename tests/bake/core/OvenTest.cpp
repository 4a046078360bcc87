/*
 * Bakes small jobs in a temporary folder and counts how many really run, which shows when the oven
 * trusts its memory and when it bakes again. Each call of oven() builds a new Oven over the same
 * assets and memory.json, so anything carried from one bake to the next went through the disk.
 * Most checks go through runsFor, which sets the count to zero first.
 */
#include "bake/core/Oven.h"

#include <gmock/gmock.h>

#include <atomic>

#include "support/TempFolder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class OvenTest : public testing::Test {
protected:
    /// As each run of the baker has: it knows only what the last one left on disk.
    Oven oven() { return Oven(folder / "assets", folder / "memory.json", 3); }

    /// Writes its recipe to its outputs, and returns it.
    Job job(const std::string& recipe, std::vector<std::string> outputs) {
        return {
            {"manifest", 7}, recipe, {input}, outputs, [this, recipe](const std::vector<fs::path>& files) {
                ++runs;
                for (const fs::path& file : files) writeText(file, recipe);
                return nlohmann::json(recipe);
            }};
    }

    int runsFor(const std::vector<Job>& jobs) {
        runs = 0;
        oven().bake("Baking", jobs);
        return runs;
    }

    // Must stay above input, whose initialiser already writes into this folder.
    support::TempFolder folder;
    fs::path input = folder.write("input", "one");
    // Atomic, so that jobs running at the same time can all count themselves.
    std::atomic<int> runs = 0;
};

TEST_F(OvenTest, RunsAJobAgainOnlyWhenItIsOutOfDate) {
    EXPECT_EQ(runsFor({job("a", {"x/a"}), job("b", {"b"})}), 2);
    EXPECT_EQ(runsFor({job("a", {"x/a"}), job("b", {"b"})}), 0);
    EXPECT_EQ(runsFor({job("new", {"x/a"}), job("b", {"b"})}), 1);

    // The recipe "a" was baked before, but the file now holds "new", so an old result in memory is
    // not enough to skip the job.
    EXPECT_EQ(runsFor({job("a", {"x/a"})}), 1) << "a change taken back";
    EXPECT_EQ(folder.read("assets/x/a"), "a");

    folder.write("input", "one");
    // The file was written again with the same text, so it is the content that decides. Job b also
    // stayed remembered through the bake above that did not list it.
    EXPECT_EQ(runsFor({job("b", {"b"})}), 0) << "an input only touched";
    folder.write("input", "two");
    EXPECT_EQ(runsFor({job("b", {"b"})}), 1);
    fs::remove(folder / "assets/b");
    EXPECT_EQ(runsFor({job("b", {"b"})}), 1);
    // A memory cut off in the middle counts as no memory: the job runs again and the bake does not
    // fail.
    folder.write("memory.json", "{\"results\"");
    EXPECT_EQ(runsFor({job("b", {"b"})}), 1);
}

TEST_F(OvenTest, RemembersResultsAndRunsEqualJobsOnce) {
    const std::vector<Job> jobs = {job("a", {}), job("b", {}), job("a", {})};
    EXPECT_THAT(oven().bake("Measuring", jobs), ElementsAre("a", "b", "a"));
    EXPECT_THAT(oven().bake("Measuring", jobs), ElementsAre("a", "b", "a"));
    // Two bakes of three jobs make two runs: the second "a" shares the first one's result, and the
    // second bake takes everything from memory.
    EXPECT_EQ(runs, 2);
}

TEST_F(OvenTest, DoesNotTrustWhatAFailedJobLeft) {
    runsFor({job("good", {"a"})});
    Job failing = job("bad", {"a"});
    failing.run = [](const std::vector<fs::path>& files) -> nlohmann::json {
        writeText(files[0], "half");
        throw std::runtime_error("burnt");
    };
    EXPECT_THAT([&] { runsFor({failing}); }, ThrowsMessage<BakeError>(HasSubstr("manifest:7: burnt")));

    // This job equals the first one. Had its old result still counted, it would be skipped and
    // "half" would stay in the file.
    runsFor({job("good", {"a"})});
    EXPECT_EQ(folder.read("assets/a"), "good");
}

TEST_F(OvenTest, RefusesAPathThatIsTakenOrOutsideTheAssets) {
    EXPECT_THAT(
        [&] {
            runsFor({job("a", {"x"}), job("b", {"x"})});
        },
        ThrowsMessage<BakeError>(HasSubstr("'x' is already made by manifest:7")));
    for (const char* path : {"", "../x", "/x", "a/../x", "a//x"}) {
        EXPECT_THROW(runsFor({job("a", {path})}), BakeError) << path;
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(OvenTest, SweepsAwayOnlyWhatNothingClaims) {
    runsFor({job("a", {"kept"}), job("b", {"old/gone"})});

    // One Oven must do the baking, the writing and the sweeping, since the sweep goes by what that
    // Oven has claimed. "kept" is claimed although its job is up to date.
    Oven second = oven();
    second.bake("Baking", {job("a", {"kept"})});
    second.write({}, "written", "text");
    second.sweep();

    EXPECT_THAT(findFiles(folder / "assets", ""),
                ElementsAre(folder / "assets/kept", folder / "assets/written"));
    EXPECT_EQ(runsFor({job("a", {"kept"})}), 0);
}

}  // namespace
}  // namespace bake
