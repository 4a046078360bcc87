#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/layers/Layer.h"
#include "host/storage/KeyValueStore.h"

/// Which of a screen's items the player has unlocked today by watching a rewarded video.
namespace extras::locks {

struct VideoLockOptions {
    /// The first item's number; 10 when absent.
    std::optional<int> baseIndex;
    /// The screen's name. It may not hold a "*".
    std::string key;
};

/// A screen's lockable items, numbered from baseIndex in the order they are declared, and kept in the
/// key-value store under three entries: the screen's key leads to a record key, `key*sum of the numbers`,
/// under which lie one status character an item ("0" locked, "1" unlocked) and, under the record key and
/// "unlock", one five-character date stamp an item ("00000" for none). An unlock lasts for the rest of the
/// day of its stamp. It only records: it plays no video and draws nothing.
///
/// A screen calls readFile on entering and on coming back from the background, addItem once an item in
/// display order, getLockStateByIndex for each item shown, recordUnlockItem once a video has been watched,
/// and writeFile on leaving or at once after an unlock.
class VideoLockManager {
public:
    using Options = VideoLockOptions;
    static constexpr int kDefaultBaseIndex = 10;
    static inline const std::string kLocked = "0";
    static inline const std::string kUnlocked = "1";
    static inline const std::string kNoStamp = "00000";

    /// Kept in the host's store. Nothing is read yet.
    static VideoLockManager create(const Options& options);
    /// Kept in this store, which must outlive it.
    VideoLockManager(const Options& options, host::KeyValueStore& store);

    /// Loads the screen's record, if it has one, and locks again what was unlocked on another day.
    void readFile();
    /// Declares the next item, as locked unless the items came from the record.
    void addItem();
    /// An item that it does not know is locked.
    bool getLockStateByIndex(int index) const;
    /// Stamps the unlock with G::CurrentYear and G::CurrentDay. Nothing reaches the store before writeFile.
    void recordUnlockItem(int index);
    /// Writes every item from baseIndex to the last, if there is one. A number without an item, or with a
    /// damaged status or stamp, is written as locked.
    void writeFile();

    /// A demonstration: four buttons that unlock an item, reload its state, move the date to tomorrow and
    /// leave. The caller adds it to a parent layer and makes it a responder there.
    static std::shared_ptr<base::Layer> test();

    int baseIndex;
    int curIndex;
    std::string key;
    /// The record key, once it was read or written.
    std::string stringValue;
    std::map<int, std::string> lockValues;
    /// As last read or written.
    std::string lockStatus;
    std::map<int, std::string> unlockTimeValues;
    /// As last read or written.
    std::string unlockTimeStatus;
    /// Whether the last readFile found a record.
    bool isRestored = false;

private:
    void restoreItems();
    void relockOtherDays();

    host::KeyValueStore* m_store;
};

}  // namespace extras::locks
