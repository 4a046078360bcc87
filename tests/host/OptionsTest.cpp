#include <gtest/gtest.h>

#include "host/Options.h"
#include "support/TempFolder.h"

namespace {
using host::homeOf;

TEST(Home, AnInstalledProgramLooksUnderShareAndABuiltOneInItsBuildFolder) {
    const support::TempFolder folder;
    folder.write("usr/share/primrose-parlour/assets/iPhone/icon.png", "icon");
    folder.write("build/assets/iPhone/icon.png", "icon");
    // A folder of that name that holds no assets, such as one left half removed, is no installation.
    folder.write("build/share/primrose-parlour/notes.txt", "");

    EXPECT_EQ(homeOf(folder / "usr/bin/parlour"), folder / "usr/share/primrose-parlour");
    EXPECT_EQ(homeOf(folder / "build/bin/parlour"), folder / "build");
}

TEST(Home, TheProgramsOfThisBuildFindItsBakedAssetsWhereverTheyWereBaked) {
    std::error_code unknown;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    EXPECT_TRUE(std::filesystem::equivalent(homeOf(program), PARLOUR_HOME, unknown)) << homeOf(program);
}

}  // namespace
