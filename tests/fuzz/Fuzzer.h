#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A small mutation fuzzer of our own. It knows nothing of coverage: it changes valid samples at random, from
/// a seed, and hands each result to a reader in this process. Built with the sanitizers, a crash, a leak or
/// undefined behaviour stops it as surely as a broken promise that the target checks itself.
namespace fuzz {

/// What a target makes of one input.
struct Outcome {
    /// Why the input shows a fault; nothing when all held.
    std::optional<std::string> fault;
    /// The reader took the input. Most changes to a refused input are refused again, so taken ones are kept
    /// and changed further.
    bool accepted = false;
};

struct Target {
    /// Names the program in its reports and the file that keeps an input that showed a fault.
    std::string name;
    /// Valid inputs to start from.
    std::vector<std::string> samples;
    /// Tokens that mean something to the reader, inserted whole.
    std::vector<std::string> words;
    /// What opens and closes one level, for nesting deeply.
    std::vector<std::pair<std::string, std::string>> nests;
    /// No input grows longer.
    size_t longest = size_t{1} << 20;
    /// Reads one input. An exception that escapes it is a fault too.
    std::function<Outcome(const std::string& input)> check;
};

/// The whole program: `NAME [--seconds S] [--seed N] [--timeout S] [--keep FILE] [FILE...]`. It stops at the
/// first fault, and keeps the input that showed it, cut short where it can be, in FILE (NAME-fault by
/// default); the slowest input so far is in NAME-slowest. Given files, it runs each once, with the readers'
/// log left on, and stops. The answer is the exit status.
int main(const Target& target, int argc, char** argv);

}  // namespace fuzz
