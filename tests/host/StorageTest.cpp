/*
 * Checks what saved texts, photos and drafts look like after damage, failed writes and the sudden
 * death of the process. The tests work in temporary folders and judge largely by what the disk
 * holds afterwards. For sudden death, one fixture times a save in this process, repeats it in
 * forked children that it kills after random delays, and asks the test after each kill what is
 * left. The file size limit and the environment, which two tests change, belong to the whole
 * process.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "host/Utils.h"
#include "host/storage/Album.h"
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
        // The event may come only with the next step, never from inside the call.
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
    // A plain file holds the album's path, so no folder can be made there until it is removed.
    folder.write("album", "a file where the folder should be");
    const std::string photo = folder.write("screenshot.jpg", "photo");
    EXPECT_EQ(save(photo), kSaveToPhotosAlbumFailed);
    fs::remove(folder / "album");
    EXPECT_EQ(save(photo), kSaveToPhotosAlbumSuccess);
}

TEST(Store, KeepsTextsForTheNextRunAndSurvivesADamagedFile) {
    const TempFolder folder;
    // In turn: an object cut short, an array in place of an object, a number in place of a text,
    // and nesting deep enough to exhaust a parser that recurses without a bound.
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
    // Only the soft limit drops to 1,000 bytes; a process without privileges could not raise the
    // hard one again.
    const rlimit nearlyFull{1000, unlimited.rlim_max};
    // Going past the limit raises SIGXFSZ, which by default ends the process. Once it is ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool saved = store.setStringForKey("a", std::string(5000, 'x'));
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(saved);
    EXPECT_EQ(KeyValueStore(folder / "store.json").getStringForKey("a"), "old");
    // One entry means that the broken write left no second file beside the store.
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder.path())), 1);
}

/// Kills child processes at random moments of a save, spread over twice as long as a save takes here.
struct KilledWhileSaving : testing::Test {
    using Clock = std::chrono::steady_clock;
    static constexpr int kTrials = 40;

    /// `prepare` runs in the child before the clock starts, and hands `save` what it needs. After each kill
    /// `hasSaved` checks what the child left, and tells whether its save had taken effect.
    template <typename Prepare, typename Save>
    void killEachTime(Prepare prepare, Save save, const std::function<bool(int trial)>& hasSaved) {
        // This save runs to its end, to be timed. If it takes 10 ms, the kills fall 0 to 20 ms
        // into the later ones.
        auto prepared = prepare();
        const auto start = Clock::now();
        save(prepared);
        const auto longest = 2 * (Clock::now() - start);
        // Lets the test take in what the timed save left, so that trial 0 is compared with that.
        // The answer is dropped.
        hasSaved(-1);
        std::set<bool> outcomes;
        for (int trial = 0; trial < kTrials; ++trial) {
            killDuring(prepare, save,
                       std::chrono::duration_cast<Clock::duration>(
                           longest * std::uniform_real_distribution(0.0, 1.0)(random)));
            outcomes.insert(hasSaved(trial));
        }
        EXPECT_EQ(outcomes.size(), 2U) << "the kills did not come both before and after the saves ended";
    }

    template <typename Prepare, typename Save>
    static void killDuring(Prepare prepare, Save save, Clock::duration delay) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            auto prepared = prepare();
            if (write(ready[1], "", 1) != 1) _exit(1);
            save(prepared);
            _exit(0);
        }
        // With this copy closed, a child that dies early makes the read return 0; left open, it
        // would keep the parent waiting for ever.
        close(ready[1]);
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1) << "the child died unready";
        close(ready[0]);
        std::this_thread::sleep_for(delay);
        // A child that has already finished keeps its number until `waitpid`, so the signal cannot
        // reach another process.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    /// Each file in the folder, hidden ones too.
    static std::vector<fs::path> files(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path());
        return found;
    }

    std::mt19937 random{std::random_device()()};
    TempFolder folder;
};

TEST_F(KilledWhileSaving, TheStoreKeepsTheOldTextsOrTheNewAndNoPartOfEither) {
    // Different letters and lengths, 153,600 and 102,400 bytes, so that neither a cut nor a mixed
    // text can pass for one of them.
    const std::array<std::string, 2> texts{std::string(150 << 10, 'a'), std::string(100 << 10, 'b')};
    const auto file = folder / KeyValueStore::kFileName;
    KeyValueStore(file).setStringForKey("text", texts[1]);
    std::string held;
    // Each save swaps the text for the other.
    const auto prepare = [&] { return std::make_shared<KeyValueStore>(file); };
    const auto save = [&](const std::shared_ptr<KeyValueStore>& store) {
        store->setStringForKey("text", store->getStringForKey("text") == texts[0] ? texts[1] : texts[0]);
    };
    // Which text the file holds, if it holds either; the texts are too long to print.
    const auto textIn = [&](const fs::path& written) {
        return std::ranges::find(texts, KeyValueStore(written).getStringForKey("text")) - texts.begin();
    };
    killEachTime(prepare, save, [&](int trial) {
        for (const fs::path& written : files(folder.path()))
            EXPECT_LT(textIn(written), 2) << written.filename() << " after " << trial + 1 << " kills";
        // The comparison runs after the exchange has filled `held`, so it sets the new text
        // against the old: true if the save took effect. The remainder keeps the index valid where
        // `textIn` gives 2.
        return held != std::exchange(held, texts[textIn(file) % 2]);
    });
}

TEST_F(KilledWhileSaving, TheAlbumGainsAWholePhotoOrNothing) {
    const std::string content(2 << 20, 'p');
    const std::string photo = folder.write("photo.jpg", content);
    const auto album = folder / "album";
    size_t photos = 0;
    killEachTime([] { return 0; }, [&](int) { addToAlbum(album, photo); },
                 [&](int trial) {
                     const size_t before = std::exchange(photos, files(album).size());
                     // The subtraction is unsigned, so a photo lost from the album wraps to a huge
                     // number and fails here too.
                     EXPECT_LE(photos - before, 1U) << "after " << trial + 1 << " kills";
                     return photos > before;
                 });
    for (const fs::path& saved : files(album)) {
        EXPECT_THAT(saved.filename().string(), testing::MatchesRegex("Photo .*\\.jpg"));
        EXPECT_TRUE(folder.read(saved) == content) << saved.filename();
    }
}

TEST(Drafts, TheNextStartRemovesThoseOfGamesThatNoLongerRunOnly) {
    // A child that has ended and been reaped gives the number of a process that no longer runs;
    // this test's parent gives one that still does.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = ".draft-" + std::to_string(gone);
    const std::string alive = ".draft-" + std::to_string(getppid());
    const TempFolder folder;
    for (const char* place : {"data", "album"}) {
        for (const std::string& name : {dead, alive, std::string("keep.jpg")})
            folder.write(fs::path(place) / name, "x");
    }

    const Host game(optionsIn(folder, {}), Display::Headless);
    for (const char* place : {"data", "album"}) {
        EXPECT_FALSE(fs::exists(folder / place / dead)) << place;
        EXPECT_TRUE(fs::exists(folder / place / alive) && fs::exists(folder / place / "keep.jpg")) << place;
    }
}

TEST(UserFolders, FollowTheDesktopsSettings) {
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // The XDG rules accept absolute paths only, so this one counts as unset and the default under
    // the home folder applies.
    setenv("XDG_DATA_HOME", "relative/so/ignored", 1);
    EXPECT_EQ(userDataFolder(), home / ".local/share");
    EXPECT_EQ(userPicturesFolder(), home / "Pictures");

    home.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/Mes images\"\n");
    EXPECT_EQ(userPicturesFolder(), home / "Mes images");
}

}  // namespace
