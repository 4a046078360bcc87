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

/// What the open watch has seen. Pictures are decoded on other threads, which may still be at it when a
/// watch closes, so the record stays and only the watching stops.
struct Seen {
    std::mutex lock;
    bool watching = false;
    std::vector<std::string> files;
    size_t decodes = 0;
};

Seen g_seen;
std::atomic<bool> g_watching{false};

void noteFile(const char* path) {
    if (!g_watching.load() || !path) return;
    const std::string_view name = path;
    for (const std::string_view kernel : {"/proc/", "/sys/", "/dev/"})
        if (name.starts_with(kernel)) return;
    const std::scoped_lock hold(g_seen.lock);
    if (g_seen.watching) g_seen.files.emplace_back(name);
}

void noteDecode() {
    if (!g_watching.load()) return;
    const std::scoped_lock hold(g_seen.lock);
    if (g_seen.watching) ++g_seen.decodes;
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
    const std::scoped_lock hold(g_seen.lock);
    if (g_seen.watching) throw std::logic_error("one file watch at a time");
    g_seen.watching = true;
    g_seen.files.clear();
    g_seen.decodes = 0;
    g_watching = true;
}

FileWatch::~FileWatch() {
    const std::scoped_lock hold(g_seen.lock);
    g_seen.watching = false;
    g_watching = false;
}

std::vector<std::string> FileWatch::opened() const {
    const std::scoped_lock hold(g_seen.lock);
    return g_seen.files;
}

size_t FileWatch::decoded() const {
    const std::scoped_lock hold(g_seen.lock);
    return g_seen.decodes;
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
