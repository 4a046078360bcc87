#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FileUtils;

/// A value of an XML property list. Asking for the wrong type throws std::runtime_error.
class Property {
public:
    /// Parses the file and hands its root to `use`. If either fails, reports the file and answers false.
    static bool load(FileUtils& files, const std::string& path,
                     const std::function<void(const Property&)>& use);

    double number() const;
    bool flag() const;
    const std::string& text() const;

    bool isArray() const { return m_type == "array"; }
    const std::vector<Property>& array() const;

    /// The members of a dictionary, each of which knows its key.
    const std::vector<Property>& members() const;
    const Property& operator[](std::string_view key) const;
    const std::string& key() const { return m_key; }

private:
    friend class PropertyParser;

    void expect(bool isRightType, std::string_view wanted) const;

    std::string m_key;
    std::string m_type;
    std::string m_text;
    std::vector<Property> m_children;
};

}  // namespace engine
