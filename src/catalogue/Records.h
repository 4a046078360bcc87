#pragma once

#include <string>
#include <vector>

namespace catalogue {

/// An image with its place on a screen.
struct layoutData {
    /// The bottom-left corner on the running device.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The same corner on the tablet canvas, for which everything is drawn.
    int native_x = 0;
    int native_y = 0;
    std::string image;
    /// In a list: the path of any item, with "%d" for its number.
    std::string format;
};

/// A list whose items count from 1, as the files, the outfits and the sidebars do.
template <typename Item>
class Numbered {
public:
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
