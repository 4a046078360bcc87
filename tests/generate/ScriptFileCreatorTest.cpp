/*
 * Drives ScriptFileCreator with an instructor whose answers the test chooses, and compares the
 * whole written file with the text expected. The creator takes the path, the brief and the pieces
 * from its instructor, so InitWithFileInstructor has to come before CreateScriptFile. Without it
 * the call throws a CreateError that names the missing step.
 */
#include "generate/ScriptFileCreator.h"

#include <gmock/gmock.h>

#include "Header.h"
#include "support/TempFolder.h"

namespace generate {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// New passes its three arguments on to init. No author is given here, so the header block keeps
// the placeholder for the author's name.
struct Instructor : BaseClass<Instructor, FileInstructor> {
    void init(std::string path, bool header, Pieces pieces) {
        m_path = std::move(path);
        m_header = header;
        m_pieces = std::move(pieces);
    }
    std::string filePath() const override { return m_path; }
    std::string brief() const override { return "Paints nails"; }
    bool hasInstruction() const override { return m_header; }
    Pieces templatePieces() const override { return m_pieces; }

    std::string m_path;
    bool m_header = true;
    Pieces m_pieces;
};

TEST(ScriptFileCreator, WritesTheHeaderBlockOnlyWhenTheInstructorAsksForIt) {
    const Pieces pieces = {"class Nail", " {};\n", "\n"};
    for (const bool header : {true, false}) {
        support::TempFolder folder;
        const auto creator = ScriptFileCreator::New();
        creator->InitWithFileInstructor(Instructor::New((folder / "new/nail").string(), header, pieces));

        const std::string before = today();
        // The instructor's path has no extension; the creator adds ".h". It also makes the folder
        // "new", which nothing in the test creates.
        EXPECT_EQ(creator->CreateScriptFile(), folder / "new/nail.h");
        const std::string written = folder.read("new/nail.h");
        // The three pieces are joined with nothing between them, so every line break in the file
        // comes from a piece.
        const std::string body = "class Nail {};\n\n";
        if (header)
            EXPECT_THAT(written, writtenSince(before, [&](const std::string& date) {
                            return testing::Eq(
                                headerBlock("Paints nails", "___AUTHOR_NAME_PLACEHOLDER___", date) + body);
                        }));
        else
            EXPECT_EQ(written, body);
    }
}

TEST(ScriptFileCreator, WithoutAnInstructorSaysWhatToCall) {
    const auto creator = ScriptFileCreator::New();
    EXPECT_THAT([&] { creator->CreateScriptFile(); },
                testing::ThrowsMessage<CreateError>(AllOf(
                    StartsWith(">>>>> you have to call the methods:\n"), HasSubstr("InitWithFileInstructor"),
                    EndsWith("\nand make sure the file_instructor object is correct."))));
}

TEST(FileInstructor, PutsAnUntitledFileInTheCurrentFolder) {
    EXPECT_EQ(FileInstructor::New(PathConfig{.CURRENT = "drafts/"})->filePath(), "drafts/untitled");
    EXPECT_EQ(FileInstructor::New()->filePath(), "untitled") << "without settings";
}

}  // namespace
}  // namespace generate
