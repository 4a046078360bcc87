/*
 * Runs the built generator programs through the shell and checks their exit status, their error
 * output and the files they leave. Each test has its own temporary folder, where the fixture
 * writes a settings file that points every output path below "out". The programs read those
 * settings, and the tests then read the results back from the same folder. One test goes further
 * and has the compiler check the generated headers, using the flags of the game's own build.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Header.h"
#include "support/TempFolder.h"

namespace generate {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The generators as a developer runs them, with settings that send every file to a temporary folder.
class Programs : public testing::Test {
protected:
    Programs() { writeConfig("extern/"); }

    void writeConfig(const std::string& externFolder) {
        // The settings' folders end in a slash: "extern/" gives a path ending in "out/extern/".
        // The failure test passes "extern" to show that a folder without one is refused.
        const std::string out = (folder / "out").string() + "/";
        folder.write("config_common.json", nlohmann::json{{"PATH_CONFIG",
                                                           {{"CURRENT", out},
                                                            {"EXTERN", out + externFolder},
                                                            {"LIB", out + "lib/"},
                                                            {"SCENE", out + "scenes/"},
                                                            {"SAMPLE_SCENE", out + "scenes/samples/"}}}}
                                               .dump());
    }

    /// Runs a program with the settings file, or with the arguments given; returns its exit status.
    int run(const std::string& program, const std::string& arguments = "") {
        // Single quotes keep a path with spaces in one piece for the shell. Both output files are
        // emptied by each run, so errors() tells only of the latest one.
        const std::string command = fmt::format(
            "'{}/{}' {} >'{}' 2>'{}'", GENERATE_PROGRAMS, program,
            arguments.empty() ? fmt::format("--config '{}'", (folder / "config_common.json").string())
                              : arguments,
            (folder / "stdout").string(), (folder / "stderr").string());
        const int status = std::system(command.c_str());
        // Exit statuses run from 0 to 255, so -1 cannot be mistaken for one when the command did
        // not end by exiting.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string errors() const { return folder.read("stderr"); }
    std::string written(const std::string& file) const { return folder.read("out/" + file); }

    /// Compiles a file as the build compiles the game's Scene, without making an object. Returns the
    /// compiler's complaints, or nothing.
    std::string compileAsTheGame(const fs::path& source, const fs::path& includes) const {
        const auto commands = nlohmann::json::parse(std::ifstream(GENERATE_COMPILE_COMMANDS));
        for (const auto& entry : commands) {
            if (!entry["file"].get<std::string>().ends_with("/src/base/Scene.cpp")) continue;
            std::string command = entry["command"];
            // Cuts the command at its last " -o ", which drops the object's name and whatever
            // follows it. The flags and include paths before it stay, and another source is put
            // behind them.
            command.resize(command.rfind(" -o "));
            // The command may hold relative paths, so it has to run in the directory recorded with
            // it. The compiler's errors are sent to standard output because popen reads only that.
            command = fmt::format("cd '{}' && {} -fsyntax-only -I'{}' '{}' 2>&1",
                                  entry["directory"].get<std::string>(), command, includes.string(),
                                  source.string());
            FILE* compiler = popen(command.c_str(), "r");
            if (!compiler) return "cannot start the compiler";
            std::string said;
            char buffer[4096];
            for (size_t got; (got = fread(buffer, 1, sizeof buffer, compiler)) > 0;) said.append(buffer, got);
            // A compiler that fails without a word still gets a message, since callers take an
            // empty string for success. Output from a successful run, such as a warning, is
            // returned too and fails the test.
            if (pclose(compiler) != 0 && said.empty()) said = "the compiler failed";
            return said;
        }
        return "no compile command for src/base/Scene.cpp";
    }

    // Members are built before the constructor's body runs, so the folder exists by the time the
    // settings are written into it.
    support::TempFolder folder;
};

TEST_F(Programs, EachWritesItsFileInTheFolderOfItsSettings) {
    const struct {
        const char* program;
        const char* file;
        const char* declaration;
    } cases[] = {
        {"create_base_class_file", "extern/AAAAA.h", "class AAAAA {\n"},
        {"create_class_file", "lib/BBBBB.h", "#include \"AAAAA.h\"\n\nclass BBBBB : public AAAAA {\n"},
        {"create_scene_file", "scenes/samples/scene_test_appindexing.h",
         "class scene_test_appindexing : public base::Scene {\n"},
    };
    for (const auto& [program, file, declaration] : cases) {
        // Has to be read before the run: the file's date may be this day or the day of the check,
        // and nothing else.
        const std::string before = today();
        ASSERT_EQ(run(program), 0) << errors();
        const std::string text = written(file);
        EXPECT_THAT(text, writtenSince(before, [](const std::string& date) {
                        return testing::StartsWith(headerBlock("___BRIEF_PLACEHOLDER___", "Velk", date) +
                                                   "#pragma once\n");
                    }));
        EXPECT_THAT(text, HasSubstr(declaration));
        for (const char* placeholder : {"___REPLACE_THIS_CLASS_NAME__", "___SUPER_CLASS___"})
            EXPECT_THAT(text, testing::Not(HasSubstr(placeholder))) << file;
    }
}

TEST_F(Programs, TheEmptyFileIsTheHeaderBlockAlone) {
    const std::string before = today();
    ASSERT_EQ(run("create_empty_file"), 0) << errors();
    const std::string text = written("scenes/untitled.h");
    EXPECT_THAT(text, writtenSince(before, [](const std::string& date) {
                    return testing::Eq(headerBlock("___BRIEF_PLACEHOLDER___", "Velk", date));
                }));
}

TEST_F(Programs, RunningTwiceAppendsASecondCopy) {
    ASSERT_EQ(run("create_base_class_file"), 0) << errors();
    const std::string once = written("extern/AAAAA.h");
    ASSERT_EQ(run("create_base_class_file"), 0) << errors();
    // The second copy is whole, with its own header block, and the first stays as it was.
    EXPECT_EQ(written("extern/AAAAA.h"), once + once);
}

TEST_F(Programs, WhatTheyWriteCompilesAgainstTheGame) {
    for (const char* program : {"create_base_class_file", "create_class_file", "create_scene_file"})
        ASSERT_EQ(run(program), 0) << program << ": " << errors();
    // Doubled braces come out of the formatting as single ones, and {0} is the output folder each
    // time. The reference to AAAAA compiles only if BBBBB derives from it publicly, and the last
    // statement only if scene_data can be reached from outside.
    const fs::path check = folder.write("check.cpp", fmt::format(R"(#include "{0}/lib/BBBBB.h"
#include "{0}/extern/AAAAA.h"
#include "{0}/scenes/samples/scene_test_appindexing.h"

inline void useEveryClass() {{
    BBBBB derived;
    AAAAA& base = derived;
    base.test();
    derived.test();
    const auto scene = std::make_shared<scene_test_appindexing>();
    (void)scene->scene_data;
}}
)",
                                                                 (folder / "out").string()));
    // BBBBB.h includes "AAAAA.h" by its bare name though it lies in another folder, so extern has
    // to be on the include path.
    EXPECT_EQ(compileAsTheGame(check, folder / "out/extern"), "");
}

TEST_F(Programs, AFailureIsToldAndWritesNothing) {
    // Each case breaks one thing: a directory stands where the file should go, the settings file
    // does not exist, or a folder lacks its slash. The last text must turn up in the error output.
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::string arguments;
        std::string told;
    } cases[] = {
        {"a file that cannot be opened", [&] { fs::create_directories(folder / "out/extern/AAAAA.h"); }, "",
         (folder / "out/extern/AAAAA.h").string()},
        {"no settings file", [] {}, fmt::format("--config '{}'", (folder / "nowhere.json").string()),
         "nowhere.json"},
        {"a folder without its slash", [&] { writeConfig("extern"); }, "", "PATH_CONFIG.EXTERN"},
    };
    for (const auto& [what, arrange, arguments, told] : cases) {
        // The order matters: the output of the case before is cleared and good settings are put
        // back first, so that only this case's arrange step can cause the failure.
        fs::remove_all(folder / "out");
        writeConfig("extern/");
        arrange();
        EXPECT_NE(run("create_base_class_file", arguments), 0) << what;
        EXPECT_THAT(errors(), HasSubstr(told)) << what;
        // A run that fails early may leave no output folder, and iterating over a missing one
        // would throw. Directories may remain, as the first case makes one itself; only regular
        // files count as written.
        if (!fs::exists(folder / "out")) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "out"))
            EXPECT_FALSE(entry.is_regular_file()) << what << " left " << entry.path();
    }
}

}  // namespace
}  // namespace generate
