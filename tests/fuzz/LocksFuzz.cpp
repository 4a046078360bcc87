// The rewarded-video lock record, as damaged texts in the store: read by a screen, unlocked, written, read
// again.
//
// An input is the record key, the status text and the stamp text, one a line; its length picks the number of
// items and the base index, so that every change to it tries another screen.
//
// A long run, from a sanitized build folder (cmake -DPARLOUR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug):
//     bin/fuzz-locks --seconds 300
// Every input is saved, so a TMPDIR on a memory file system makes it many times quicker. A fault stops it,
// cut short and kept in ./fuzz-locks-fault; `bin/fuzz-locks FILE` reads one input again, logging.
#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "extras/locks/SystemTime.h"
#include "extras/locks/VideoLockManager.h"
#include "fuzz/Fuzzer.h"
#include "support/TempFolder.h"

namespace {
using extras::locks::VideoLockManager;

constexpr const char* kKey = "testScene";
constexpr std::string_view kToday = "17045";
constexpr int kMostItems = 24;
const std::array<std::optional<int>, 4> kBases{std::nullopt, 0, 1, 3};

struct Stage {
    support::TempFolder folder;
    std::filesystem::path file = folder / host::KeyValueStore::kFileName;
    base::Run run;
};

struct Record {
    std::string key;
    std::string status;
    std::string stamps;
};

Record recordIn(std::string_view text) {
    std::array<std::string, 3> lines;
    for (std::string& line : lines) {
        const size_t end = std::min(text.find('\n'), text.size());
        line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return {lines[0], lines[1], lines[2]};
}

/// A screen that has just been entered and has declared its items.
VideoLockManager entered(host::KeyValueStore& store, const VideoLockManager::Options& options, int items) {
    VideoLockManager locks(options, store);
    locks.readFile();
    for (int item = 0; item < items; ++item) locks.addItem();
    return locks;
}

bool isDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

fuzz::Outcome check(Stage& stage, const std::string& text) {
    const Record record = recordIn(text);
    const int items = static_cast<int>(text.size() % (kMostItems + 1));
    const VideoLockManager::Options options{
        .baseIndex = kBases.at(text.size() / (kMostItems + 1) % kBases.size()), .key = kKey};
    {
        nlohmann::json texts = nlohmann::json::object();
        texts[kKey] = record.key;
        texts[record.key] = record.status;
        texts[record.key + "unlock"] = record.stamps;
        std::ofstream(stage.file, std::ios::binary | std::ios::trunc)
            << texts.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    host::KeyValueStore store(stage.file);
    extras::systemTimeSource() = [] { return extras::SystemDate{"17", "045"}; };
    VideoLockManager locks = entered(store, options, items);
    const int base = locks.baseIndex;

    // The texts may have landed under one another's keys, so what counts is what the store holds.
    const std::string status = store.getStringForKey(store.getStringForKey(kKey));
    const std::string stamps = store.getStringForKey(store.getStringForKey(kKey) + "unlock");
    // What is kept of a damaged record is less than it seems to hold, never more.
    if (locks.isRestored && locks.lockValues.size() > status.size())
        return {"it restored more items than the record has"};
    for (int index = base - 2; index < base + kMostItems + 2; ++index) {
        if (locks.getLockStateByIndex(index)) continue;
        const size_t position = static_cast<size_t>(index - base);
        if (index < base || position >= status.size() || status[position] != '1' ||
            std::string_view(stamps).substr(std::min(position * kToday.size(), stamps.size()),
                                            kToday.size()) != kToday)
            return {fmt::format("item {} is unlocked without an unlock stamped today", index)};
    }

    // An unlock, written and read again, is there with all that was there.
    if (items > 0)
        locks.recordUnlockItem(base + static_cast<int>(text.size() / 7 % static_cast<size_t>(items)));
    locks.writeFile();
    if (locks.lockValues.empty()) return {.accepted = locks.isRestored};
    const int last = locks.lockValues.rbegin()->first;
    long long sum = 0;
    for (int index = base; index <= last; ++index) sum += index;
    const std::string written = store.getStringForKey(kKey);
    const std::string writtenStatus = store.getStringForKey(written);
    const std::string writtenStamps = store.getStringForKey(written + "unlock");
    const size_t count = static_cast<size_t>(last - base + 1);
    if (written != fmt::format("{}*{}", kKey, sum) || writtenStatus.size() != count ||
        writtenStatus.find_first_not_of("01") != std::string::npos || writtenStamps.size() != 5 * count ||
        !isDigits(writtenStamps))
        return {"the record was written damaged"};

    host::KeyValueStore reopened(stage.file);
    const VideoLockManager again = entered(reopened, options, items);
    for (int index = base; index <= last; ++index) {
        if (again.getLockStateByIndex(index) != locks.getLockStateByIndex(index))
            return {fmt::format("item {} reads otherwise once written", index)};
    }
    return {.accepted = locks.isRestored};
}

}  // namespace

int main(int argc, char** argv) {
    Stage stage;
    return fuzz::main(
        {
            .name = "fuzz-locks",
            .samples =
                {
                    "",
                    "testScene*33\n010\n000001704500000",
                    "testScene*21\n0110\n17045170451704517045",
                    "testScene*9000000000000000000\n010\n170451704517045",
                    "testScene*abc\n111\n170451704517045",
                    "testScene#33\n111\n1704517045",
                },
            .words = {"*", "testScene", "17045", "00000", "17046", "0", "1", "-", "\n", "9223372036854775807",
                      "-9223372036854775808", "unlock", "\xFF"},
            .longest = 64 * 1024,
            .check = [&](const std::string& text) { return check(stage, text); },
        },
        argc, argv);
}
