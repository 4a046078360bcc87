/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction, with helpers to write and read files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {

/// A fresh folder that goes, with all it holds, when the test ends.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "parlour-test-XXXXXX";
        // mkdtemp replaces the X's inside the string itself, so `pattern` holds the real name
        // afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~TempFolder() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the same folder a second time, while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const {
        auto file = m_path / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }

    std::string read(const std::filesystem::path& name) const {
        std::ostringstream content;
        // A file that cannot be opened adds nothing, so it reads as an empty string.
        content << std::ifstream(m_path / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path m_path;
};

}  // namespace support
