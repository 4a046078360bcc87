#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class FileUtils;

/// A part of a texture, in pixels from its top-left corner.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;

    static SpriteFrame whole(const std::shared_ptr<Texture>& texture) {
        return {texture, Rect::of(texture->size())};
    }
};

/// Whether a file holds a picture that TextureCache::addImage takes in while play goes on, found out by a
/// worker: one that looks whole, decodes, and is as large as its header says. The file is read by the worker
/// too, and the pixels are dropped as soon as they are known to be sound.
class PictureCheck {
public:
    explicit PictureCheck(std::shared_ptr<DecodingJob> job)
        : m_job(std::move(job)), m_result(m_job->result()) {}

    /// Without waiting: nothing while the worker is still at it; then why the file holds no such picture,
    /// empty when it does.
    std::optional<std::string> answer();

private:
    std::shared_ptr<DecodingJob> m_job;
    std::future<Decoded> m_result;
    std::optional<std::string> m_answer;
};

/// Workers that decode pictures side by side, while the screen that wants them is still being built. A job
/// lives only as long as whoever wants it: one let go of before a worker comes to it is never decoded, and
/// its file goes with it. What is still queued when the workers go is left to the pictures' first use.
class Decoders {
public:
    Decoders() = default;
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    /// Shrinks the picture by a whole factor as it decodes it (see Bitmap::shrunkBy).
    std::shared_ptr<DecodingJob> decode(std::string file, int shrinking = 1);
    PictureCheck check(std::filesystem::path file);
    /// Checks whose answers have not yet been taken, or let go of.
    int checksUnderWay() const { return *m_checksUnderWay; }

private:
    void queue(const std::shared_ptr<DecodingJob>& job);
    void work();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::weak_ptr<DecodingJob>> m_queue;
    bool m_stopping = false;
    std::shared_ptr<std::atomic<int>> m_checksUnderWay = std::make_shared<std::atomic<int>>(0);
    std::vector<std::thread> m_workers;
};

/// Loads each image once. Sprites share what it holds, so emptying it never breaks one. A file that looks
/// whole is decoded by a worker while play goes on; the first use of its picture waits for it.
class TextureCache {
public:
    explicit TextureCache(FileUtils& files) : m_files(files) {}

    /// Nothing when the file is missing or damaged, which is reported; a picture whose damage shows only
    /// in the decoding stays transparent, and is reported then.
    std::shared_ptr<Texture> addImage(const std::string& path);
    /// For a picture from outside that may be far larger than it is ever shown: decoded at a whole fraction
    /// of its size that has no side longer than `longestSide`, which spares the device the pixels that would
    /// never be seen, and the frame the time to take them in.
    std::shared_ptr<Texture> addImageAtMost(const std::string& path, int longestSide);
    /// For a file that comes from outside, before it is taken in: see PictureCheck.
    PictureCheck checkImage(const std::filesystem::path& file) { return m_decoders.check(file); }
    /// Whether a file from outside is still being checked, which takes real time however the clock runs.
    bool isCheckingImages() const { return m_decoders.checksUnderWay() > 0; }
    /// Takes in what the workers have decoded, so that no decoded picture waits in memory for its first use.
    void takeDecoded();
    void removeUnusedTextures();
    void removeAllTextures() { m_textures.clear(); }
    /// For a file whose content has changed.
    void removeTexture(const std::string& path) { m_textures.erase(path); }

    /// Learns the names in a property list of the form {texture: path, frames: {name: [x, y, width,
    /// height]}}. A texture given here is cut in place of the one that the list names.
    bool addSpriteFrames(const std::string& path, const std::string& texture = {});
    std::optional<SpriteFrame> getSpriteFrame(const std::string& name);

private:
    struct NamedFrame {
        std::string image;
        Rect rect;
    };

    FileUtils& m_files;
    Decoders m_decoders;
    std::vector<std::weak_ptr<Texture>> m_decoding;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, NamedFrame> m_frames;
};

}  // namespace engine
