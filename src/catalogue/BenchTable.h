#pragma once

#include "base/Run.h"
#include "catalogue/Records.h"

namespace catalogue {

/// An item on a tool bench, or a clothing category on the strip.
struct BenchItemRecord {
    /// The bottom-left corner on its page.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    /// Its tool point. The top-left corner, until a bench builder writes the real one here.
    float focus_x = 0;
    float focus_y = 0;
    std::string image;
    /// The numbered images in its folder.
    std::string format;
    /// The sidebar icons that it offers; empty when it has none.
    std::string iconFormat;
    int numItems = 0;
};

/// The base of a bench's records, which are named _page_slot_variant. Variant a is the item at rest; b is its
/// shadow, or a second piece of it.
class BenchTable {
public:
    struct X {
        float phone;
        float tablet;
    };
    struct Extent {
        float width;
        float height;
    };

    explicit BenchTable(std::string folder) : m_folder(std::move(folder)) {}

    /// `name` is the image's path below the folder, without ".png".
    BenchItemRecord item(X x, float y, Extent size, const std::string& name, int icons = 0) const;

protected:
    /// The same record with the second image of its folder.
    static BenchItemRecord second(const BenchItemRecord& record) {
        return renamed(record, "/1.png", "/2.png");
    }
    static BenchItemRecord renamed(BenchItemRecord record, std::string_view from, std::string_view to);

private:
    std::string m_folder;
};

/// The nine clothing categories of the girl, and of her partner.
const Numbered<BenchItemRecord>& dress_bench();
const Numbered<BenchItemRecord>& dress_man_bench();

}  // namespace catalogue
