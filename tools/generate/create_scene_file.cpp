/*
 * Generates a screen's header by filling the scene template with one class name and passing the
 * instructor to runGenerator, which supplies the folders and writes the file.
 */
#include "generate/Generator.h"

namespace {
using namespace generate;

/// The parent, Scene, is part of the template.
class ClassFileInstructor : public BaseClass<ClassFileInstructor, FileInstructor> {
public:
    void init(const PathConfig& paths) { super::init(paths); }

    std::string className() const { return "scene_test_appindexing"; }

    std::string authorName() const override { return "Velk"; }
    // The file's name repeats what className returns, so a change to one needs the same change to
    // the other.
    std::string filePath() const override { return PATH_CONFIG->SAMPLE_SCENE + "scene_test_appindexing"; }
    // No parent name is passed, as the scene template has no placeholder for one.
    Pieces templatePieces() const override { return fillIn(sceneTemplate(), className()); }
};

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "Appends a new screen derived from Scene to the SAMPLE_SCENE folder.",
                        [](const PathConfig& paths) { return ClassFileInstructor::New(paths); });
}
