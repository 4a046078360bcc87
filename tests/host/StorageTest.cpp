#include <sys/resource.h>

#include <csignal>

#include "host/Utils.h"
#include "host/storage/UserFolders.h"
#include "support/Stage.h"

namespace {
using namespace host;
using namespace support;
namespace fs = std::filesystem;

struct Album : OnStage {
    std::string save(const std::string& photo) {
        std::string answer;
        Utils::sharedUtils().saveToPhotosAlbum(photo, [&](std::string_view event) { answer = event; });
        EXPECT_EQ(answer, "");
        player.step();
        return answer;
    }
};

TEST_F(Album, EveryPhotoGetsANewName) {
    for (const char* content : {"one", "two", "three"}) {
        EXPECT_EQ(save(folder.write("screenshot.jpg", content)), "saveToPhotosAlbumSuccess");
    }
    std::vector<std::string> photos;
    for (const auto& entry : fs::directory_iterator(folder / "album")) {
        EXPECT_EQ(entry.path().extension(), ".jpg");
        photos.push_back(folder.read(entry.path()));
    }
    EXPECT_THAT(photos, testing::UnorderedElementsAre("one", "two", "three"));
}

TEST_F(Album, AMissingPhotoOrAnUnwritableFolderFailsThatSaveOnly) {
    EXPECT_EQ(save(folder / "absent.jpg"), kSaveToPhotosAlbumFailed);
    folder.write("album", "a file where the folder should be");
    const std::string photo = folder.write("screenshot.jpg", "photo");
    EXPECT_EQ(save(photo), kSaveToPhotosAlbumFailed);
    fs::remove(folder / "album");
    EXPECT_EQ(save(photo), kSaveToPhotosAlbumSuccess);
}

TEST(Store, KeepsTextsForTheNextRunAndSurvivesADamagedFile) {
    const TempFolder folder;
    for (const std::string& damaged : {std::string("{\"a\": "), std::string("[1]"), std::string("{\"a\": 1}"),
                                       std::string(100'000, '[')}) {
        KeyValueStore store(folder.write("store.json", damaged));
        EXPECT_EQ(store.getStringForKey("a"), "");
        EXPECT_TRUE(store.setStringForKey("a", "é \"1\"\n"));
        EXPECT_EQ(KeyValueStore(folder / "store.json").getStringForKey("a"), "é \"1\"\n");
    }
}

TEST(Store, AWriteThatBreaksOffLeavesTheOldFile) {
    const TempFolder folder;
    KeyValueStore store(folder / "store.json");
    store.setStringForKey("a", "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit nearlyFull{1000, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = store.setStringForKey("a", std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(saved);
    EXPECT_EQ(KeyValueStore(folder / "store.json").getStringForKey("a"), "old");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

TEST(UserFolders, FollowTheDesktopsSettings) {
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    setenv("XDG_DATA_HOME", "relative/so/ignored", 1);
    EXPECT_EQ(userDataFolder(), home / ".local/share");
    EXPECT_EQ(userPicturesFolder(), home / "Pictures");

    home.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    EXPECT_EQ(userPicturesFolder(), home / "Mes images");
}

}  // namespace
