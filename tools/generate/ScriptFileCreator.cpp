#include "generate/ScriptFileCreator.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace generate {

std::filesystem::path ScriptFileCreator::CreateScriptFile() const {
    if (!m_instructor)
        throw CreateError(
            ">>>>> you have to call the methods:\n"
            "    ScriptFileCreator::InitWithFileInstructor(instructor)\n"
            "and make sure the file_instructor object is correct.");

    std::filesystem::path path = m_instructor->filePath() + std::string(kScriptExtension);
    // A new folder of the settings is no reason to fail; a folder that cannot be made shows when opening.
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);

    // Appending keeps what is there: running a generator twice gives two of everything.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) throw CreateError(fmt::format("cannot open {}: {}", path.string(), std::strerror(errno)));
    if (m_instructor->hasInstruction()) append(file, m_instructor->instruction());
    append(file, m_instructor->templatePieces());
    file.close();
    if (!file) throw CreateError(fmt::format("cannot write {}", path.string()));
    return path;
}

void ScriptFileCreator::append(std::ostream& file, const Pieces& pieces) {
    for (const std::string& piece : pieces) file << piece;
}

}  // namespace generate
