/*
 * Generates a header for class BBBBB derived from AAAAA by filling the derived-class template and
 * passing the instructor to runGenerator.
 */
#include "generate/Generator.h"

namespace {
using namespace generate;

class ClassFileInstructor : public BaseClass<ClassFileInstructor, FileInstructor> {
public:
    // Hands the folders to the parent's init, which stores them in PATH_CONFIG; filePath
    // dereferences that without a test.
    void init(const PathConfig& paths) { super::init(paths); }

    std::string className() const { return "BBBBB"; }
    std::string superClassName() const { return "AAAAA"; }

    std::string authorName() const override { return "Velk"; }
    // The folder already ends in "/", so "lib/" gives "lib/BBBBB", and the creator adds ".h".
    std::string filePath() const override { return PATH_CONFIG->LIB + "BBBBB"; }
    Pieces templatePieces() const override {
        return fillIn(derivedClassTemplate(), className(), superClassName());
    }
};

}  // namespace

int main(int argc, char** argv) {
    return runGenerator(argc, argv, "Appends a new class derived from AAAAA to the LIB folder.",
                        [](const PathConfig& paths) { return ClassFileInstructor::New(paths); });
}
