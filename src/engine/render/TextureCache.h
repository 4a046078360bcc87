#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

/// Workers that decode pictures side by side, while the screen that wants them is still being built. What
/// is still queued when they go is left to the pictures' first use.
class Decoders {
public:
    Decoders() = default;
    ~Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;

    std::shared_ptr<DecodingJob> decode(std::string file);

private:
    void work();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<DecodingJob>> m_queue;
    bool m_stopping = false;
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
