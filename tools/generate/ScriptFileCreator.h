#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string_view>

#include "generate/BaseClass.h"
#include "generate/FileInstructor.h"

namespace generate {

/// Game sources are headers that hold their whole class, so a new file can be included as it stands.
inline constexpr std::string_view kScriptExtension = ".h";

struct CreateError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Writes the file that an instructor describes.
class ScriptFileCreator : public BaseClass<ScriptFileCreator> {
public:
    /// Kept for every file from now until another instructor comes.
    void InitWithFileInstructor(std::shared_ptr<FileInstructor> instructor) {
        m_instructor = std::move(instructor);
    }

    /// Appends the header block, if the instructor wants one, and the template to the instructor's file,
    /// making the file and its folders if need be. Returns the file. Throws CreateError, having written
    /// nothing, when there is no instructor or the file cannot be opened.
    std::filesystem::path CreateScriptFile() const;

private:
    static void append(std::ostream& file, const Pieces& pieces);

    std::shared_ptr<FileInstructor> m_instructor;
};

}  // namespace generate
