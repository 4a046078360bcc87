#include "engine/render/TextureCache.h"

#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <SDL_image.h>
#include <SDL_thread.h>

#include <malloc.h>

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/files/WholeFile.h"
#include "engine/render/Driver.h"

namespace engine {
namespace {

/// Each worker holds a large picture twice while it decodes it, and keeps the memory for the next: more
/// side by side would cost more memory than they save time.
constexpr unsigned kMostWorkers = 3;

}  // namespace

Decoders::~Decoders() {
    {
        const std::scoped_lock stop(m_lock);
        m_stopping = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

std::shared_ptr<DecodingJob> Decoders::decode(std::string file, int shrinking) {
    // The job outlives its run while the picture waits to be taken in, so the file goes as it is decoded.
    // The device's order is learned here, where the graphics context is current, and the worker swaps the
    // colours into it once it knows the picture.
    auto job = std::make_shared<DecodingJob>(
        [file = std::move(file), shrinking, blueFirst = driver::keepsBlueFirst()]() mutable {
            const std::string bytes = std::move(file);
            Decoded decoded;
            decoded.bitmap = Bitmap::decode(bytes);
            if (decoded.bitmap && shrinking > 1) decoded.bitmap = decoded.bitmap->shrunkBy(shrinking);
            if (decoded.bitmap) {
                decoded.ink = decoded.bitmap->inkBox();
                decoded.isOpaque = decoded.bitmap->isOpaque();
                decoded.inkedTiles = decoded.bitmap->inkedTiles();
                if (blueFirst) {
                    for (Color& pixel : std::span(decoded.bitmap->data(), decoded.bitmap->pixels().size()))
                        std::swap(pixel.r, pixel.b);
                }
                decoded.isInDeviceOrder = true;
            } else {
                decoded.error = SDL_GetError();
            }
            return decoded;
        });
    queue(job);
    return job;
}

PictureCheck Decoders::check(std::filesystem::path file) {
    // Counted while the job lives, so until its answer is taken or the check is let go of.
    ++*m_checksUnderWay;
    const auto underWay = std::shared_ptr<void>(nullptr, [count = m_checksUnderWay](void*) { --*count; });
    auto job = std::make_shared<DecodingJob>([file = std::move(file), underWay] {
        Decoded decoded;
        const std::string bytes = readWholeFile(file).value_or("");
        const auto size = Bitmap::sizeOfWhole(bytes);
        const auto bitmap = size ? Bitmap::decode(bytes) : std::nullopt;
        if (!size) {
            decoded.error = "it is no whole PNG or JPEG of an allowed size";
        } else if (!bitmap) {
            decoded.error = SDL_GetError();
        } else if (std::pair(bitmap->width(), bitmap->height()) != *size) {
            decoded.error = "its pixels differ in size from its header";
        }
        return decoded;
    });
    queue(job);
    return PictureCheck(std::move(job));
}

void Decoders::queue(const std::shared_ptr<DecodingJob>& job) {
    if (m_workers.empty()) {
        // Each decoder would otherwise set the library up the first time, on whichever worker came first.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        // SDL learns what the processor can do when it is first asked, and two threads that ask at once can
        // leave it wrong for good: then the mixer, finding no converter for the processor it believes in,
        // can convert no sound. A worker asks as it copies pixels, so the answer is learned here first.
        SDL_HasSSE2();
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, kMostWorkers);
        for (unsigned i = 0; i < count; ++i) m_workers.emplace_back([this] { work(); });
    }
    {
        const std::scoped_lock queue(m_lock);
        m_queue.push_back(job);
    }
    m_wake.notify_one();
}

void Decoders::work() {
    for (;;) {
        std::shared_ptr<DecodingJob> job;
        {
            std::unique_lock queue(m_lock);
            m_wake.wait(queue, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping) break;
            job = m_queue.front().lock();
            m_queue.pop_front();
        }
        if (job) job->run();
    }
    // The library keeps each thread's last error for it; a thread that it did not start must give it back.
    SDL_TLSCleanup();
}

std::optional<std::string> PictureCheck::answer() {
    if (m_result.valid() && m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        m_answer = m_result.get().error;
    return m_answer;
}

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    return addImageAtMost(path, 0);
}

std::shared_ptr<Texture> TextureCache::addImageAtMost(const std::string& path, int longestSide) {
    // A screen asks for many pictures as it is built: what is decoded meanwhile goes to the device at once.
    takeDecoded();
    const std::string key = longestSide > 0 ? fmt::format("{}@{}", path, longestSide) : path;
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;

    auto file = m_files.read(path);
    if (!file) return nullptr;
    const auto shrinkingFor = [longestSide](int width, int height) {
        const int longest = std::max(width, height);
        return longestSide > 0 && longest > longestSide ? (longest + longestSide - 1) / longestSide : 1;
    };
    if (const auto size = Bitmap::sizeOfWhole(*file)) {
        const auto failed = [&files = m_files, path](const std::string& why) {
            files.reportMissing(path, why);
        };
        const int shrinking = shrinkingFor(size->first, size->second);
        auto texture = std::make_shared<Texture>(
            std::max(size->first / shrinking, 1), std::max(size->second / shrinking, 1),
            m_decoders.decode(std::move(*file), shrinking), path, failed);
        m_decoding.push_back(texture);
        return m_textures[key] = std::move(texture);
    }
    const auto bitmap = Bitmap::decode(*file);
    if (!bitmap) {
        m_files.reportMissing(path, SDL_GetError());
        return nullptr;
    }
    const int shrinking = shrinkingFor(bitmap->width(), bitmap->height());
    return m_textures[key] =
               std::make_shared<Texture>(shrinking > 1 ? bitmap->shrunkBy(shrinking) : *bitmap, path);
}

void TextureCache::takeDecoded() {
    std::erase_if(m_decoding, [](const std::weak_ptr<Texture>& decoding) {
        const auto texture = decoding.lock();
        return !texture || texture->takeDecoded();
    });
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
#ifdef __GLIBC__
    // The files and pixels of pictures are large, and many are freed by the workers, in arenas of their own
    // whose free memory the allocator keeps in the process; a screen goes seldom enough to hand it all back.
    malloc_trim(0);
#endif
}

bool TextureCache::addSpriteFrames(const std::string& path, const std::string& texture) {
    return Property::load(m_files, path, [&](const Property& sheet) {
        const std::string& image = texture.empty() ? sheet["texture"].text() : texture;
        for (const Property& frame : sheet["frames"].members()) {
            const auto& box = frame.array();
            if (box.size() != 4) throw std::runtime_error("a frame is four numbers");
            const auto at = [&](size_t index) { return static_cast<float>(box[index].number()); };
            m_frames[frame.key()] = {image, {at(0), at(1), at(2), at(3)}};
        }
    });
}

std::optional<SpriteFrame> TextureCache::getSpriteFrame(const std::string& name) {
    const auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        m_files.reportMissing(name, "no sprite frame has this name");
        return std::nullopt;
    }
    auto texture = addImage(found->second.image);
    if (!texture) return std::nullopt;
    return SpriteFrame{std::move(texture), found->second.rect};
}

}  // namespace engine
