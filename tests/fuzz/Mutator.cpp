/*
 * Builds the next input by copying one from the pool and applying a random number of changes to
 * the copy. Some changes insert or overwrite with bytes, target words or slices of other pool
 * entries, and others repeat, nest or cut what is there. Lengths come from someLength, which
 * favours short ones, so that most inputs stay quick to read while a few are stretched towards the
 * target's limit.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>

namespace fuzz {
namespace {
using namespace std::string_view_literals;

/// Bytes that readers of text most often treat specially.
constexpr std::string_view kSpecialBytes =
    "\0\t\n\r \"',;:\\/*{}[]0-9.eE+uU\x7F\x80\xBF\xC0\xE0\xED\xF0\xFF"sv;

enum class Change {
    FlipBit,
    SetByte,
    InsertByte,
    InsertWord,
    Erase,
    Repeat,
    Splice,
    Overwrite,
    Truncate,
    Run,
    Nest
};
// The draw is made from this list, so a new kind of change is never picked until it is added here,
// and one listed twice would come up twice as often.
constexpr std::array kChanges{Change::FlipBit,  Change::SetByte, Change::InsertByte, Change::InsertWord,
                              Change::Erase,    Change::Repeat,  Change::Splice,     Change::Overwrite,
                              Change::Truncate, Change::Run,     Change::Nest};

}  // namespace

std::string Mutator::next(const std::vector<std::string>& pool) {
    std::string input = any(pool);
    // One change now and then, two or three often, and a pile of them rarely.
    const size_t changes = 1 + std::min<size_t>(std::geometric_distribution<size_t>(0.4)(m_random), 15);
    // With 0.4, a single change comes up 40% of the time and two 24%; the cap makes 16 the most.
    for (size_t count = 0; count < changes; ++count) change(input, pool);
    // Still needed, because inserted bytes, words and slices do not look at the room left.
    if (input.size() > m_target.longest) input.resize(m_target.longest);
    return input;
}

void Mutator::change(std::string& input, const std::vector<std::string>& pool) {
    // Earlier changes may have pushed the input past the limit; the inner min then makes the room
    // zero instead of letting the subtraction wrap round.
    const size_t room = m_target.longest - std::min(m_target.longest, input.size());
    switch (kChanges[below(kChanges.size())]) {
        case Change::FlipBit:
            if (!input.empty()) input[below(input.size())] ^= static_cast<char>(1 << below(8));
            break;
        case Change::SetByte:
            if (!input.empty()) input[below(input.size())] = someByte();
            break;
        // One byte is drawn and inserted up to eight times over.
        case Change::InsertByte: input.insert(place(input), someLength(8), someByte()); break;
        case Change::InsertWord:
            if (!m_target.words.empty()) input.insert(place(input), any(m_target.words));
            break;
        case Change::Erase: {
            const size_t start = place(input);
            input.erase(start, someLength(input.size() - start));
            break;
        }
        case Change::Repeat: {
            // A slice said again and again: long texts, long lists, long numbers.
            const size_t start = place(input);
            const std::string slice = input.substr(start, 1 + someLength(64));
            // A slice taken at the very end is empty and must not reach the division. With 536
            // bytes of room, a slice of 10 is repeated at most 53 times.
            const size_t times = slice.empty() ? 0 : std::min(someLength(100'000), room / slice.size());
            std::string repeated;
            for (size_t count = 0; count < times; ++count) repeated += slice;
            input.insert(start, repeated);
            break;
        }
        case Change::Splice: {
            const std::string& other = any(pool);
            const size_t start = place(other);
            input.insert(place(input), other.substr(start, someLength(other.size() - start)));
            break;
        }
        case Change::Overwrite: {
            const std::string& other = any(pool);
            const size_t from = place(other);
            const std::string slice = other.substr(from, someLength(other.size() - from));
            const size_t at = place(input);
            // Near the end the slice runs over and lengthens the input: 5 bytes written at
            // position 8 of 10 replace 2 and leave 13.
            input.replace(at, std::min(slice.size(), input.size() - at), slice);
            break;
        }
        case Change::Truncate: input.resize(place(input)); break;
        case Change::Run: input.insert(place(input), someLength(room), someByte()); break;
        case Change::Nest: {
            if (m_target.nests.empty()) break;
            const auto& [open, close] = any(m_target.nests);
            const size_t start = place(input);
            // The added one lets the nest reach the very end of the input.
            const size_t end = start + below(input.size() - start + 1);
            // A pair needs at least one character in its two halves together, or this divides by
            // zero. With a limit of 1 MiB and an empty input, a pair of 6 characters allows 174762
            // levels, below the cap of 200000.
            const size_t levels = std::min(someLength(200'000), room / (open.size() + close.size()));
            std::string opening;
            std::string closing;
            for (size_t level = 0; level < levels; ++level) opening += open;
            for (size_t level = 0; level < levels; ++level) closing += close;
            // Now and then the nest is left open, as a cut file would leave it.
            if (below(4) != 0) input.insert(end, closing);
            // Goes in after the closing half, since inserting at the start first would have
            // shifted the end position.
            input.insert(start, opening);
            break;
        }
    }
}

// Gives 0 to most, both included, and 0 whenever most is 0. Of 64 draws, on average 58 give 1 to
// 16, four go up to 256, one spreads over the whole range and one is most itself.
size_t Mutator::someLength(size_t most) {
    // Huge ones are slow to read, so they are rare.
    switch (below(64)) {
        case 0: return most;
        case 1: return below(most + 1);
        case 2:
        case 3:
        case 4:
        case 5: return below(std::min<size_t>(most, 256) + 1);
        default: return std::min(most, 1 + below(16));
    }
}

char Mutator::someByte() {
    return below(2) == 0 ? kSpecialBytes[below(kSpecialBytes.size())] : static_cast<char>(below(256));
}

}  // namespace fuzz
