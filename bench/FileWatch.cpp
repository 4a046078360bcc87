// Fortified headers make inline wrappers of open(), which would clash with the ones below.
#undef _FORTIFY_SOURCE
#include "FileWatch.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string_view>

// The program defines these functions itself, so that every library's calls come here first; each hands on
// to the real one after it in the search order. This costs nothing while no watch is open. Of the decoders,
// only those that the engine calls are here, since one may call another.

namespace bench {
namespace {

struct Seen {
    std::mutex lock;
    std::vector<std::string> files;
    size_t decodes = 0;
};

std::atomic<Seen*> g_seen{nullptr};

void noteFile(const char* path) {
    Seen* seen = g_seen.load();
    if (!seen || !path) return;
    const std::string_view name = path;
    for (const std::string_view kernel : {"/proc/", "/sys/", "/dev/"})
        if (name.starts_with(kernel)) return;
    const std::scoped_lock hold(seen->lock);
    seen->files.emplace_back(name);
}

void noteDecode() {
    if (Seen* seen = g_seen.load()) {
        const std::scoped_lock hold(seen->lock);
        ++seen->decodes;
    }
}

template <typename Function>
Function* real(const char* name) {
    auto* found = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!found) std::abort();
    return found;
}

/// open() takes a mode only when it may create the file.
mode_t modeOf(int flags, va_list arguments) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

}  // namespace

FileWatch::FileWatch() {
    Seen* none = nullptr;
    if (!g_seen.compare_exchange_strong(none, new Seen)) throw std::logic_error("one file watch at a time");
}

FileWatch::~FileWatch() {
    delete g_seen.exchange(nullptr);
}

std::vector<std::string> FileWatch::opened() const {
    const std::scoped_lock hold(g_seen.load()->lock);
    return g_seen.load()->files;
}

size_t FileWatch::decoded() const {
    const std::scoped_lock hold(g_seen.load()->lock);
    return g_seen.load()->decodes;
}

}  // namespace bench

using bench::modeOf;
using bench::noteDecode;
using bench::noteFile;
using bench::real;

extern "C" {

FILE* fopen(const char* path, const char* mode) {
    static auto* const next = real<FILE*(const char*, const char*)>("fopen");
    noteFile(path);
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    static auto* const next = real<FILE*(const char*, const char*)>("fopen64");
    noteFile(path);
    return next(path, mode);
}

int open(const char* path, int flags, ...) {
    static auto* const next = real<int(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    noteFile(path);
    return next(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    static auto* const next = real<int(const char*, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    noteFile(path);
    return next(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static auto* const next = real<int(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    noteFile(path);
    return next(folder, path, flags, mode);
}

int openat64(int folder, const char* path, int flags, ...) {
    static auto* const next = real<int(int, const char*, int, ...)>("openat64");
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    noteFile(path);
    return next(folder, path, flags, mode);
}

SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* source) {
    static auto* const next = real<SDL_Surface*(SDL_RWops*)>("IMG_LoadPNG_RW");
    noteDecode();
    return next(source);
}

SDL_Surface* IMG_LoadJPG_RW(SDL_RWops* source) {
    static auto* const next = real<SDL_Surface*(SDL_RWops*)>("IMG_LoadJPG_RW");
    noteDecode();
    return next(source);
}

Mix_Chunk* Mix_LoadWAV(const char* file) {
    static auto* const next = real<Mix_Chunk*(const char*)>("Mix_LoadWAV");
    noteDecode();
    return next(file);
}

Mix_Music* Mix_LoadMUS(const char* file) {
    static auto* const next = real<Mix_Music*(const char*)>("Mix_LoadMUS");
    noteDecode();
    return next(file);
}

}  // extern "C"
