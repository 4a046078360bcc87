#include "extras/locks/VideoLockManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "extras/locks/Split.h"
#include "extras/locks/SystemTime.h"
#include "host/Host.h"

namespace extras::locks {
namespace {

constexpr size_t kStampLength = 5;
constexpr const char* kStampSuffix = "unlock";

std::optional<long long> numberIn(const std::string& text) {
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// Empty where the text ends first.
std::string piece(const std::string& text, size_t start, size_t length) {
    return start < text.size() ? text.substr(start, length) : "";
}

bool isStamp(const std::string& text) {
    return text.size() == kStampLength && std::ranges::all_of(text, [](char letter) {
               return std::isdigit(static_cast<unsigned char>(letter));
           });
}

std::string valueAt(const std::map<int, std::string>& values, int index) {
    const auto found = values.find(index);
    return found == values.end() ? "" : found->second;
}

}  // namespace

VideoLockManager VideoLockManager::create(const Options& options) {
    return {options, host::Host::get().store()};
}

VideoLockManager::VideoLockManager(const Options& options, host::KeyValueStore& store)
    : baseIndex(options.baseIndex.value_or(kDefaultBaseIndex)),
      curIndex(baseIndex),
      key(options.key),
      m_store(&store) {
    // The record key puts the sum after a "*", and a reader would cut the name there.
    if (key.find('*') != std::string::npos)
        throw std::invalid_argument("a lock store's key may not hold a \"*\": " + key);
}

void VideoLockManager::readFile() {
    stringValue = m_store->getStringForKey(key);
    curIndex = baseIndex;
    isRestored = !stringValue.empty();
    if (!isRestored) return;

    lockStatus = m_store->getStringForKey(stringValue);
    unlockTimeStatus = m_store->getStringForKey(stringValue + kStampSuffix);
    restoreItems();
    readCurrentDate();
    relockOtherDays();
}

// The sum of the numbers tells where the items end. A damaged sum could run on for billions of items, so the
// status text bounds it too.
void VideoLockManager::restoreItems() {
    const auto pieces = split(stringValue, "*");
    const auto sum = pieces && pieces->size() > 1 ? numberIn((*pieces)[1]) : std::nullopt;
    if (!sum) return;

    // A record holds one item at least, even when its number is 0 and so adds nothing to the sum.
    long long remaining = *sum;
    int index = baseIndex;
    for (size_t position = 0; (position == 0 || remaining > 0) && position < lockStatus.size();
         ++position, ++index) {
        lockValues[index] = lockStatus.substr(position, 1);
        unlockTimeValues[index] = piece(unlockTimeStatus, position * kStampLength, kStampLength);
        remaining -= index;
    }
}

void VideoLockManager::relockOtherDays() {
    const std::string today = G::CurrentYear() + G::CurrentDay();
    for (auto& [index, stamp] : unlockTimeValues) {
        const auto status = lockValues.find(index);
        if (status == lockValues.end() || status->second != kUnlocked || stamp == today) continue;
        status->second = kLocked;
        stamp = kNoStamp;
    }
}

void VideoLockManager::addItem() {
    if (!isRestored) {
        lockValues[curIndex] = kLocked;
        unlockTimeValues[curIndex] = kNoStamp;
    }
    ++curIndex;
}

bool VideoLockManager::getLockStateByIndex(int index) const {
    return valueAt(lockValues, index) != kUnlocked;
}

void VideoLockManager::recordUnlockItem(int index) {
    lockValues[index] = kUnlocked;
    unlockTimeValues[index] = G::CurrentYear() + G::CurrentDay();
}

// The record can only describe an unbroken run of numbers from baseIndex, one character and one stamp each,
// so every number up to the last item gets both, whatever it holds.
void VideoLockManager::writeFile() {
    if (lockValues.empty() || lockValues.rbegin()->first < baseIndex) return;

    long long sum = 0;
    std::string status;
    std::string stamps;
    for (int index = baseIndex; index <= lockValues.rbegin()->first; ++index) {
        sum += index;
        const std::string itemStatus = valueAt(lockValues, index);
        const std::string stamp = valueAt(unlockTimeValues, index);
        const bool isSound = (itemStatus == kLocked || itemStatus == kUnlocked) && isStamp(stamp);
        status += isSound ? itemStatus : kLocked;
        stamps += isSound ? stamp : kNoStamp;
    }

    stringValue = key + "*" + std::to_string(sum);
    lockStatus = status;
    unlockTimeStatus = stamps;
    m_store->setStringForKey(key, stringValue);
    m_store->setStringForKey(stringValue, lockStatus);
    m_store->setStringForKey(stringValue + kStampSuffix, unlockTimeStatus);
}

}  // namespace extras::locks
