#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace catalogue {

/// A phone shows the middle 640 of the tablet's 768 points.
inline constexpr float kPhoneMargin = 64;

/// An image with its place on a screen.
struct layoutData {
    /// The bottom-left corner on the running device.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// The same corner on the tablet canvas, for which everything is drawn.
    float native_x = 0;
    float native_y = 0;
    std::string image;
    /// In a list: the path of any item, with "%d" for its number.
    std::string format;
    /// The record's own name, for whoever reads a log.
    std::string path;

    engine::Vec2 corner() const { return {x, y}; }
};

/// A list whose items count from 1, as the files, the outfits and the sidebars do.
template <typename Item>
class Numbered {
public:
    Numbered() = default;
    explicit Numbered(std::vector<Item> items) : m_items(std::move(items)) {}

    const Item& operator[](int number) const { return m_items.at(static_cast<size_t>(number - 1)); }
    int size() const { return static_cast<int>(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<Item> m_items;
};

using Records = Numbered<layoutData>;
using Sounds = Numbered<std::string>;

}  // namespace catalogue
