#pragma once

#include <map>
#include <memory>
#include <optional>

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

/// Loads each image once. Sprites share what it holds, so emptying it never breaks one.
class TextureCache {
public:
    explicit TextureCache(FileUtils& files) : m_files(files) {}

    /// Nothing when the file is missing or damaged, which is reported.
    std::shared_ptr<Texture> addImage(const std::string& path);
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
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
    std::map<std::string, NamedFrame> m_frames;
};

}  // namespace engine
