/*
 * Reads the command line, then either runs the given files once or changes the samples at random
 * until the time is up or a fault shows. Both ways go through runOne, which publishes the input
 * and its start time in globals for as long as the reader has it. The signal handler, the
 * sanitizer's death callback and the watchdog thread take the input from there, so a crash or a
 * hang can still be kept. The keep file's name must therefore be in g_keep before the handlers are
 * installed. The exit status is 0 for no fault, 1 for a fault, 2 for an exception outside the
 * reader, such as a bad option, and 3 for an input that took too long.
 */
#include "fuzz/Fuzzer.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "fuzz/Mutator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>

// A few bytes that claim a vast size could otherwise have a reader take all the memory before anything
// reports it. The environment's ASAN_OPTIONS still come after these.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=512:hard_rss_limit_mb=3072";
}
#endif

namespace fuzz {
namespace {
using Clock = std::chrono::steady_clock;

/// Taken inputs kept for changing further, besides the samples.
constexpr size_t kMostKept = 512;
/// Longer ones make the next inputs slow to build for little gain.
constexpr size_t kLongestKept = 16 * 1024;
// Checked between runs, so the run under way when it ends is still finished.
constexpr auto kShrinkingTime = std::chrono::seconds(20);

// What the handlers of a dying process need. They may not allocate, so all is ready beforehand.
std::atomic<const std::string*> g_input{nullptr};
// Steady clock ticks at which the current input was handed over; zero while none is being read.
std::atomic<Clock::rep> g_startedAt{0};
char g_keep[4096] = {};
// Where say() writes. Quiet moves it, since standard error itself then leads nowhere.
int g_report = STDERR_FILENO;

// Uses bare write, which a signal handler may call, and goes on after a partial write.
void say(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = write(g_report, text.data(), text.size());
        if (count <= 0) return;
        text.remove_prefix(static_cast<size_t>(count));
    }
}

/// Writes the input being read to the keep file. Safe in a signal handler.
void keepInput() {
    // Null when the process dies between inputs; an earlier keep file is then left as it was.
    const std::string* input = g_input.load();
    if (!input) return;
    const int file = open(g_keep, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return say("cannot keep the input\n");
    for (std::string_view rest = *input; !rest.empty();) {
        const ssize_t count = write(file, rest.data(), rest.size());
        if (count <= 0) break;
        rest.remove_prefix(static_cast<size_t>(count));
    }
    close(file);
    say("the input is kept in ");
    say(g_keep);
    say("\n");
}

extern "C" void onSignal(int signal) {
    say("ended by signal ");
    // format_int holds its digits in the object itself, so nothing is allocated here.
    say(fmt::format_int(signal).c_str());
    say("\n");
    keepInput();
    // SA_RESETHAND has already put the default action back, and SA_NODEFER leaves the signal
    // unblocked, so this ends the process here with the status of that signal.
    raise(signal);
}

void catchDeaths() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    // The second raise ends the process as the signal would have.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    // An abort is what a library's assertion or an escaped exception comes to; the sanitizers leave it alone.
    sigaction(SIGABRT, &action, nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer handles memory faults itself and calls back once it has reported, so the
    // handlers below are for plain builds.
    __sanitizer_set_death_callback(keepInput);
#else
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sigaction(signal, &action, nullptr);
#endif
}

/// While it lasts the readers' log goes nowhere, and reports go where standard error went.
class Quiet {
public:
    Quiet() : m_stderr(dup(STDERR_FILENO)) {
        // Must come before standard error is redirected, and uses the duplicate, which the
        // redirection does not touch.
        g_report = m_stderr;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(m_stderr)));
#endif
        const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nothing, STDERR_FILENO);
        close(nothing);
    }
    ~Quiet() {
        // Standard error comes back first and the duplicate is closed last, so reports have an
        // open descriptor throughout.
        dup2(m_stderr, STDERR_FILENO);
        g_report = STDERR_FILENO;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<intptr_t>(STDERR_FILENO)));
#endif
        close(m_stderr);
    }
    // A copy would close the same descriptor a second time.
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int m_stderr;
};

/// Ends the process when one input takes too long, keeping it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::duration<double> longest)
        : m_thread([longest = std::chrono::duration_cast<Clock::duration>(longest)](std::stop_token stop) {
              // The jthread's destructor asks for a stop and joins, so leaving explore can wait
              // about 100 ms for the sleep to end. Being declared after Quiet, the watchdog is
              // gone before the report descriptor closes.
              while (!stop.stop_requested()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const Clock::rep started = g_startedAt.load();
                  if (started == 0 || Clock::now().time_since_epoch() - Clock::duration(started) < longest)
                      continue;
                  say(fmt::format("one input took longer than {} s\n",
                                  std::chrono::duration<double>(longest).count()));
                  keepInput();
                  // The main thread is still inside the reader and cannot be unwound, so the
                  // process ends without destructors or exit handlers.
                  _exit(3);
              }
          }) {}

private:
    std::jthread m_thread;
};

// Publishes a pointer, not a copy, so the input must stay unchanged until this returns. The input
// is set before the start time and cleared after it, so that a running clock has an input to go
// with it.
Outcome runOne(const Target& target, const std::string& input) {
    g_input = &input;
    g_startedAt = Clock::now().time_since_epoch().count();
    Outcome outcome;
    try {
        outcome = target.check(input);
    } catch (const std::exception& error) {
        outcome.fault = fmt::format("it threw: {}", error.what());
    } catch (...) {
        outcome.fault = "it threw something that is no exception";
    }
    g_startedAt = 0;
    g_input = nullptr;
    return outcome;
}

/// Cuts away what the fault does not need, so that it can be read and made a test of.
std::string shrunk(const Target& target, std::string input) {
    // Tries to drop slices of half the input, then a quarter, down to single bytes: 10 bytes give
    // cuts of 5, 2 and 1. Any fault counts as success, even another than the first, which is why
    // the caller runs the result once more to report what it shows. Should a shorter input crash
    // the process, that one is kept.
    const auto until = Clock::now() + kShrinkingTime;
    for (size_t cut = std::max<size_t>(input.size() / 2, 1); cut > 0 && Clock::now() < until; cut /= 2) {
        for (size_t at = 0; at < input.size() && Clock::now() < until;) {
            std::string shorter = input;
            shorter.erase(at, cut);
            if (runOne(target, shorter).fault) {
                // The position stays, because the bytes after the cut have moved into its place.
                input = std::move(shorter);
            } else {
                at += cut;
            }
        }
    }
    return input;
}

// The default seed differs from run to run; the reports print it, so that --seed can pass it back.
struct Settings {
    double seconds = 10;
    uint64_t seed = std::random_device()();
    double timeout = 10;
    std::string keep;
    std::vector<std::string> files;
};

// An option without its value, such as a final --seconds, falls through to the unknown option
// error. Numbers that cannot be parsed throw as well, and main turns both into status 2.
Settings settingsFrom(const Target& target, int argc, char** argv) {
    Settings settings{.keep = target.name + "-fault"};
    for (int at = 1; at < argc; ++at) {
        const std::string_view word = argv[at];
        const bool hasValue = at + 1 < argc;
        if (word == "--seconds" && hasValue) {
            settings.seconds = std::stod(argv[++at]);
        } else if (word == "--seed" && hasValue) {
            settings.seed = std::stoull(argv[++at]);
        } else if (word == "--timeout" && hasValue) {
            settings.timeout = std::stod(argv[++at]);
        } else if (word == "--keep" && hasValue) {
            settings.keep = argv[++at];
        } else if (word.starts_with("--")) {
            throw std::invalid_argument(fmt::format("unknown option {}", word));
        } else {
            settings.files.emplace_back(word);
        }
    }
    // Leaves room for the terminating zero, so the longest name is 4095 bytes; the strcpy in main
    // relies on this.
    if (settings.keep.size() >= sizeof g_keep)
        throw std::invalid_argument("the keep file's name is too long");
    return settings;
}

void keep(const std::string& input) {
    std::ofstream(g_keep, std::ios::binary) << input;
}

// Uses neither Quiet nor Watchdog, so no time limit applies. A fault in one file does not keep the
// rest from being read.
int replay(const Target& target, const std::vector<std::string>& files) {
    int status = 0;
    for (const std::string& file : files) {
        std::ostringstream content;
        content << std::ifstream(file, std::ios::binary).rdbuf();
        const Outcome outcome = runOne(target, content.str());
        say(fmt::format("{}: {}\n", file, outcome.fault.value_or(outcome.accepted ? "taken" : "refused")));
        if (outcome.fault) status = 1;
    }
    return status;
}

int explore(const Target& target, const Settings& settings) {
    // The samples stay at the front for the whole run; taken inputs follow them.
    std::vector<std::string> pool = target.samples;
    Mutator mutator(settings.seed, target);
    const auto start = Clock::now();
    const auto until =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settings.seconds));
    size_t runs = 0;
    size_t taken = 0;
    size_t longest = 0;
    size_t bytes = 0;
    // The slowest input, kept for a look: a reader that takes seconds over a few bytes is at fault too.
    Clock::duration slowest{};
    const Quiet quiet;
    const Watchdog watchdog(std::chrono::duration<double>(settings.timeout));
    // False when the input showed a fault.
    const auto tryOne = [&](const std::string& input, bool isSample) {
        const auto started = Clock::now();
        const Outcome outcome = runOne(target, input);
        if (Clock::now() - started > slowest) {
            slowest = Clock::now() - started;
            std::ofstream(target.name + "-slowest", std::ios::binary) << input;
        }
        ++runs;
        longest = std::max(longest, input.size());
        bytes += input.size();
        if (outcome.fault) {
            say(fmt::format("{}: a fault after {} inputs, seed {}: {}\n", target.name, runs, settings.seed,
                            *outcome.fault));
            const std::string shorter = shrunk(target, input);
            keep(shorter);
            say(fmt::format("cut to {} of {} bytes, which show: {}\nthe input is kept in {}\n",
                            shorter.size(), input.size(),
                            runOne(target, shorter).fault.value_or("nothing any more"), g_keep));
            return false;
        }
        // Samples are in the pool already, so they are neither added again nor counted as taken.
        if (!outcome.accepted || isSample) return true;
        ++taken;
        if (input.size() > kLongestKept) return true;
        if (pool.size() < target.samples.size() + kMostKept) {
            pool.push_back(input);
        } else {
            // A full pool overwrites a slot behind the samples, picked by the run count: with 3
            // samples, run 1000 lands in slot 3 + 1000 % 512 = 491.
            pool[target.samples.size() + runs % kMostKept] = input;
        }
        return true;
    };
    // Samples go first and unchanged, whatever the time limit, so a fault that needs no mutation
    // shows at once.
    for (const std::string& sample : target.samples) {
        if (!tryOne(sample, true)) return 1;
    }
    while (Clock::now() < until) {
        if (!tryOne(mutator.next(pool), false)) return 1;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    say(fmt::format(
        "{}: {} inputs in {:.0f} s, {:.0f} a second, {:.1f}% taken; {:.0f} bytes long on average, the "
        "longest {}; the slowest took {:.3f} s; seed {}; no fault\n",
        target.name, runs, seconds, runs / seconds, 100.0 * taken / runs, static_cast<double>(bytes) / runs,
        longest, std::chrono::duration<double>(slowest).count(), settings.seed));
    return 0;
}

}  // namespace

int main(const Target& target, int argc, char** argv) {
    try {
        const Settings settings = settingsFrom(target, argc, argv);
        // Has to precede catchDeaths, as a handler opens whatever name is here.
        std::strcpy(g_keep, settings.keep.c_str());
        catchDeaths();
        return settings.files.empty() ? explore(target, settings) : replay(target, settings.files);
    } catch (const std::exception& error) {
        say(fmt::format("{}: {}\n", target.name, error.what()));
        return 2;
    }
}

}  // namespace fuzz
