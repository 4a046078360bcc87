/*
 * Generates a file holding just the header block, since the inherited templatePieces returns an
 * empty list.
 */
#include "generate/Generator.h"

namespace {
using namespace generate;

/// The header block and nothing else.
class EmptyFileInstructor : public BaseClass<EmptyFileInstructor, FileInstructor> {
public:
    std::string authorName() const override { return "Velk"; }
    // Relies on the inherited init, which New calls with the folders, to have filled PATH_CONFIG.
    std::string filePath() const override { return PATH_CONFIG->SCENE + "untitled"; }
};

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "Appends a header block alone to the SCENE folder.",
                        [](const PathConfig& paths) { return EmptyFileInstructor::New(paths); });
}
