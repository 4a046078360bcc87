#pragma once

#include <memory>

#include "catalogue/Records.h"

namespace engine {
class FileUtils;
}

namespace catalogue {

inline constexpr int kGirls = 4;
inline constexpr int kPartners = 4;

/// In the order of a background's three cuts.
enum class Canvas { Phone, TallPhone, Tablet };

/// A place in one of the baker's files.
struct Place {
    struct Document;

    /// The top of the file. Throws when it is missing or damaged.
    static Place open(engine::FileUtils& files, const std::string& path, Canvas canvas);

    std::shared_ptr<const Document> document;
    std::string key;
    /// On a phone, every record from here down is moved by this as well.
    engine::Vec2 phoneShift{0};
};

/// The base of every group in the catalogue, whose members fill themselves from its place as it is made. An
/// entry that is missing or malformed throws, naming the file and the key.
class Section {
public:
    explicit Section(Place place)
        : m_document(std::move(place.document)),
          m_key(std::move(place.key)),
          m_phoneShift(place.phoneShift) {}

protected:
    Place section(const std::string& name, engine::Vec2 phoneShift = {0, 0}) const {
        return {m_document, keyOf(name), m_phoneShift + phoneShift};
    }
    layoutData record(const std::string& name) const;
    Records records(const std::string& name, int atLeast) const;
    /// The records called name.1, name.2 and so on, which unlike a list's have a frame each.
    Records numberedRecords(const std::string& name, int count, const char* prefix = "") const;
    /// The lists called name._1, name._2 and so on.
    Numbered<Records> families(const std::string& name, int count) const;
    /// The path of the running device's cut.
    std::string background(const std::string& name) const;
    std::string sound(const std::string& name) const;
    /// The sounds called name.1, name.2 and so on. With no name, this section's own numbered entries.
    Sounds sounds(const std::string& name, int atLeast) const;

private:
    std::string keyOf(const std::string& name) const;

    std::shared_ptr<const Place::Document> m_document;
    std::string m_key;
    engine::Vec2 m_phoneShift;
};

}  // namespace catalogue
