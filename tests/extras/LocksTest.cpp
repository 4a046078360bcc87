/*
 * Checks daily unlocks from the text helpers up to a touchable demonstration. A manager reads its
 * record from the key-value store, has its items declared, notes unlocks in memory and stores them
 * on writeFile. One entry names the record, a second holds a digit per item and a third a
 * five-character day stamp per item. The Locks fixture replaces the shared date source, so tests
 * turn the calendar by calling on(), while LocksDemo puts the device's clock back.
 */
#include <fmt/format.h>

#include "engine/nodes/Label.h"
#include "extras/locks/Split.h"
#include "extras/locks/SystemTime.h"
#include "extras/locks/VideoLockManager.h"
#include "support/Child.h"

namespace {
using namespace support;
using extras::SystemDate;
using extras::locks::VideoLockManager;
using Pieces = std::optional<Words>;

// The delimiter works as a pattern, yet a lone "*" stands for itself. In "axxbc" the pattern "x*"
// cuts only at "xx", since its empty matches elsewhere make no piece. "^a," cuts "a,a,b" once,
// because the anchor holds at the start of the whole text and not at the start of the rest. An
// empty text or delimiter gives no list at all, which differs from a list with one empty piece.
TEST(LocksSplit, CutsAtEveryMatchAndKeepsEmptyPieces) {
    const struct {
        const char* text;
        const char* delimiter;
        Pieces pieces;
    } cases[] = {
        {"testScene*33", "*", Words{"testScene", "33"}},
        {"*a**b*", "*", Words{"", "a", "", "b", ""}},
        {"testScene", "*", Words{"testScene"}},
        {"a, b,c", ",\\s*", Words{"a", "b", "c"}},
        {"a,a,b", "^a,", Words{"", "a,b"}},
        {"axxbc", "x*", Words{"a", "bc"}},
        {"", "*", std::nullopt},
        {"a*b", "", std::nullopt},
    };
    for (const auto& [text, delimiter, pieces] : cases) {
        EXPECT_EQ(extras::split(text, delimiter), pieces) << text << " at " << delimiter;
    }
}

// The year keeps its last two digits, so 2105 gives "05", and the day is padded to three: 1 March
// 2105 is 31 + 28 + 1 = 60, or "060". The fixed width lets stamps be stored end to end.
TEST(LocksDates, AreTheYearInTwoDigitsAndTheDayOfTheYearInThree) {
    using namespace std::chrono;
    const struct {
        year_month_day date;
        SystemDate stamp;
    } cases[] = {
        {2017y / February / 14, {"17", "045"}}, {2000y / January / 1, {"00", "001"}},
        {2023y / December / 31, {"23", "365"}}, {2024y / December / 31, {"24", "366"}},
        {2105y / March / 1, {"05", "060"}},
    };
    for (const auto& [date, stamp] : cases) EXPECT_EQ(extras::dateOf(date), stamp) << stamp.year << stamp.day;
}

/// A game whose calendar stands on the 45th day of 2017 until a test turns it.
struct Locks : InGame {
    Locks() { on({"17", "045"}); }

    // The source is shared by all managers, so a change reaches those already created. The lambda
    // holds its own copy of the date, as the argument is often a temporary.
    static void on(const SystemDate& date) {
        extras::systemTimeSource() = [date] { return date; };
    }
    std::string stored(const std::string& key) { return host.store().getStringForKey(key); }
    void store(const std::string& key, const std::string& value) { host.store().setStringForKey(key, value); }

    /// A screen that has just been entered and has declared its items.
    static VideoLockManager screen(int items,
                                   const VideoLockManager::Options& options = {.key = "testScene"}) {
        // The record is read before the items are declared, so addItem meets the restored states
        // and leaves them as they are.
        auto locks = VideoLockManager::create(options);
        locks.readFile();
        for (int item = 0; item < items; ++item) locks.addItem();
        return locks;
    }
    /// The stamps of unlocks on the 45th day of 2017 where the text says "1", and of none where it says "0".
    static std::string stamps(std::string_view unlocked) {
        std::string text;
        for (const char item : unlocked) text += item == '1' ? "17045" : "00000";
        return text;
    }
    /// "1" for each unlocked item from the base index to `last`, "0" for the others.
    static std::string shown(const VideoLockManager& locks, int last) {
        std::string states;
        for (int index = locks.baseIndex; index <= last; ++index)
            states += locks.getLockStateByIndex(index) ? '0' : '1';
        return states;
    }
};

// The number in the record's name is the sum of the item indexes: three items from the default
// base 10 give 10 + 11 + 12 = 33. The same name is the key of the digits, and with "unlock" added
// the key of the stamps.
TEST_F(Locks, AFirstVisitDeclaresLockedItemsAndStoresThemInThreeEntries) {
    auto locks = screen(3);
    EXPECT_FALSE(locks.isRestored);
    EXPECT_EQ(shown(locks, 13), "0000");
    locks.writeFile();
    EXPECT_EQ(stored("testScene"), "testScene*33");
    EXPECT_EQ(stored("testScene*33"), "000");
    EXPECT_EQ(stored("testScene*33unlock"), stamps("000"));
}

TEST_F(Locks, ItemsCountFromTheBaseIndexAndAStoreWithoutItemsWritesNothing) {
    const struct {
        std::optional<int> baseIndex;
        int items;
        const char* record;
    } cases[] = {{std::nullopt, 2, "k*21"}, {1, 2, "k*3"}, {0, 2, "k*1"}, {0, 1, "k*0"}, {1, 0, ""}};
    for (const auto& [baseIndex, items, record] : cases) {
        // The cases share one key, so the record of the previous case is blanked before the next
        // one declares its items.
        store("k", "");
        const VideoLockManager::Options options{.baseIndex = baseIndex, .key = "k"};
        auto locks = screen(items, options);
        const int last = locks.curIndex - 1;
        if (items > 0) locks.recordUnlockItem(last);
        locks.writeFile();
        EXPECT_EQ(stored("k"), record) << items << " from " << baseIndex.value_or(-1);
        if (items > 0) {
            EXPECT_FALSE(screen(items, options).getLockStateByIndex(last)) << record << " forgot the unlock";
        }
    }
    // The star parts the key from the index sum in a record's name, so a key that contains one is
    // refused.
    EXPECT_THROW(VideoLockManager::create({.key = "a*b"}), std::invalid_argument);
}

TEST_F(Locks, AnUnlockLastsForTheRestOfTheDayOfItsStamp) {
    // Two of these dates lie before the stamp: an unlock holds only while the stamp equals the
    // current day, and turning the calendar back locks the item as well.
    for (const SystemDate& later : {SystemDate{"17", "046"}, {"18", "045"}, {"16", "045"}, {"17", "044"}}) {
        on({"17", "045"});
        auto today = screen(3);
        const std::string before = stored("testScene*33");
        today.recordUnlockItem(11);
        EXPECT_EQ(stored("testScene*33"), before) << "nothing is stored before writeFile";
        today.writeFile();
        EXPECT_EQ(stored("testScene*33"), "010");
        EXPECT_EQ(stored("testScene*33unlock"), stamps("010"));

        auto again = screen(3);
        EXPECT_TRUE(again.isRestored);
        EXPECT_EQ(shown(again, 12), "010") << "declaring the items again changes none";

        on(later);
        // Reading on another day already resets both state and stamp in memory; the store follows
        // with writeFile.
        auto next = screen(3);
        EXPECT_EQ(shown(next, 12), "000") << later.year << later.day;
        EXPECT_EQ(next.unlockTimeValues[11], "00000");
        next.writeFile();
        EXPECT_EQ(stored("testScene*33"), "000");
    }
}

// The manager takes the day when it reads its record and stamps later unlocks with that day. The
// calendar turns to 046 after the read, so the unlock is stored as 17045 and the next read, on day
// 046, finds it expired.
TEST_F(Locks, AnUnlockAfterMidnightWithoutAReadIsStampedYesterday) {
    screen(3).writeFile();
    auto locks = screen(3);
    on({"17", "046"});
    locks.recordUnlockItem(10);
    locks.writeFile();
    EXPECT_EQ(stored("testScene*33unlock"), stamps("100"));
    EXPECT_EQ(shown(screen(3), 12), "000");
}

// Declaring a fourth item over a record of three makes it known and locked but leaves it out of
// what is written, so the name stays at 33. Its unlock brings it in, the sum grows to 33 + 13 = 46
// and a new pair of entries is written, while those under the old name remain.
TEST_F(Locks, ANewItemJoinsTheRecordOnceUnlockedAndTheOldRecordStays) {
    screen(3).writeFile();
    auto grown = screen(4);
    EXPECT_TRUE(grown.getLockStateByIndex(13));
    grown.writeFile();
    EXPECT_EQ(stored("testScene"), "testScene*33");

    grown.recordUnlockItem(13);
    grown.writeFile();
    EXPECT_EQ(stored("testScene"), "testScene*46");
    EXPECT_EQ(stored("testScene*46"), "0001");
    EXPECT_EQ(stored("testScene*46unlock"), stamps("0001"));
    EXPECT_EQ(shown(screen(4), 13), "0001");
    EXPECT_EQ(stored("testScene*33"), "000");
}

TEST_F(Locks, AGapOrADamagedItemIsWrittenAsLocked) {
    screen(3).writeFile();
    auto gap = screen(5);
    // Item 13 is declared but has no state in the record of three. Unlocking 14 makes the record
    // reach past it, so 13 is filled in as "0" and counts in the sum: 46 + 14 = 60.
    gap.recordUnlockItem(14);
    gap.writeFile();
    EXPECT_EQ(stored("testScene"), "testScene*60");
    EXPECT_EQ(stored("testScene*60"), "00001");
    EXPECT_EQ(stored("testScene*60unlock"), stamps("00001"));
    EXPECT_EQ(shown(screen(5), 14), "00001");

    store("testScene", "testScene*33");
    store("testScene*33", "0x0");
    store("testScene*33unlock", "ab*cd");
    screen(3).writeFile();
    EXPECT_EQ(stored("testScene*33"), "000");
    EXPECT_EQ(stored("testScene*33unlock"), stamps("000"));
}

// Restoring stops at whichever ends first, the index sum or the digits. The huge sum therefore
// yields only the three items of "010", and 21 is used up by 10 + 11, so "0110" yields two. With
// "011" and stamps for two items, the third is restored but locked for want of a stamp. A name
// without a star or a number restores no items, though isRestored is still true.
TEST_F(Locks, ADamagedRecordRestoresWhatItCanAndNeverRunsOn) {
    const struct {
        const char* record;
        const char* status;
        std::string stamps;
        size_t items;
        const char* shown;
    } cases[] = {
        {"testScene*9000000000000000000", "010", stamps("010"), 3, "0100"},
        {"testScene*21", "0110", stamps("0111"), 2, "0100"},
        {"testScene*33", "011", stamps("01"), 3, "0100"},
        {"testScene#33", "111", stamps("111"), 0, "0000"},
        {"testScene*abc", "111", stamps("111"), 0, "0000"},
        {"testScene*33", "", "", 0, "0000"},
    };
    for (const auto& [record, status, stamped, items, states] : cases) {
        store("testScene", record);
        store(record, status);
        store(std::string(record) + "unlock", stamped);
        const auto locks = screen(3);
        EXPECT_TRUE(locks.isRestored) << record;
        EXPECT_EQ(locks.lockValues.size(), items) << record << " " << status;
        EXPECT_EQ(shown(locks, 13), states) << record << " " << status;
    }
}

/// The demonstration, touched where its buttons are, on the device's own clock.
struct LocksDemo : Locks {
    // Members are initialised before this body runs, so the demonstration is created under the
    // fixed date and follows the device's clock from the first press on.
    LocksDemo() { extras::systemTimeSource() = {}; }

    void press(const char* button) {
        const std::map<std::string, engine::Vec2> at{{"click me unlock", {400, 520}},
                                                     {"reload lock state", {400, 440}},
                                                     {"nextDayTest", {400, 360}},
                                                     {"back", {400, 280}}};
        tap(at.at(button));
    }
    std::string label() const { return find<engine::Label>(*demo->getChildByTag(101))->getString(); }
    static std::string today() { return extras::deviceDate().year + extras::deviceDate().day; }

    std::shared_ptr<base::Layer> demo = add(VideoLockManager::test(), {0, 0});
};

TEST_F(LocksDemo, UnlocksTheItemForTodayAndShowsItLockedTomorrow) {
    EXPECT_EQ(label(), "click me unlock");
    press("reload lock state");
    EXPECT_EQ(label(), "locking");
    press("click me unlock");
    // The demonstration has a single item at index 10, so the index sum in the name is 10 as well.
    EXPECT_EQ(stored("testScene"), "testScene*10");
    EXPECT_EQ(stored("testScene*10"), "1");
    EXPECT_EQ(stored("testScene*10unlock"), today());
    press("reload lock state");
    EXPECT_EQ(label(), "unlock");

    press("nextDayTest");
    press("reload lock state");
    EXPECT_EQ(label(), "locking");
    // The unlock goes back to the clock, so its stamp is today's and not tomorrow's.
    press("click me unlock");
    EXPECT_EQ(stored("testScene*10unlock"), today());
    press("reload lock state");
    EXPECT_EQ(label(), "unlock");
}

TEST_F(LocksDemo, AnUnlockSurvivesARestartAndIsLockedAgainTheNextDay) {
    press("click me unlock");
    const std::string file = director.files().getWritablePath() + host::KeyValueStore::kFileName;
    // A second store opened on the same file stands in for a restarted game: it sees the unlock
    // only if the press has already put it on disk.
    host::KeyValueStore restarted(file);
    VideoLockManager locks({.key = "testScene"}, restarted);
    locks.readFile();
    locks.addItem();
    EXPECT_TRUE(locks.isRestored);
    EXPECT_FALSE(locks.getLockStateByIndex(10));

    press("nextDayTest");
    // The day is taken anew with each read, so the turned calendar shows up in this manager only
    // after reading again.
    locks.readFile();
    EXPECT_TRUE(locks.getLockStateByIndex(10));
    locks.writeFile();
    EXPECT_EQ(host::KeyValueStore(file).getStringForKey("testScene*10"), "0");
}

TEST_F(LocksDemo, BackLeavesHalfASecondLaterAndTakesNoMoreTouches) {
    // The half second is bracketed by looks at 0.4 and 0.6 seconds. The fixture's own pointer
    // keeps the layer alive after it leaves the tree, so its parent can still be asked for.
    press("back");
    wait(0.4);
    EXPECT_EQ(demo->getParent(), &root());
    wait(0.2);
    EXPECT_EQ(demo->getParent(), nullptr);
    EXPECT_THAT(root().touchResponders(), IsEmpty());
    press("click me unlock");
    EXPECT_EQ(stored("testScene"), "");
}

}  // namespace
