#include "engine/render/TextureCache.h"

#include <SDL_error.h>

#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::addImage(const std::string& path) {
    if (const auto found = m_textures.find(path); found != m_textures.end()) return found->second;

    const auto file = m_files.read(path);
    if (!file) return nullptr;
    const auto bitmap = Bitmap::decode(*file);
    if (!bitmap) {
        m_files.reportMissing(path, SDL_GetError());
        return nullptr;
    }
    return m_textures[path] = std::make_shared<Texture>(*bitmap, path);
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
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
