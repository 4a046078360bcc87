/*
 * Holds the text of new source files as lists of pieces and puts real names into them. Each
 * template is built once, on first use, and handed out by const reference; fillIn takes its list
 * by value, so it changes a copy and the shared template keeps its placeholders for the next call.
 */
#include "generate/Templates.h"

namespace generate {
namespace {

// The pieces below are written verbatim into the new file, which clang-format never sees: body lines keep
// their tab.
#define RULE "//--------------------------------------------------\n"
// NAME and SUPER must match kClassNamePlaceholder and kSuperClassPlaceholder letter for letter, or
// fillIn would find nothing to replace. They are macros so that the compiler can join them to the
// string literals beside them.
#define NAME "___REPLACE_THIS_CLASS_NAME__"
#define SUPER "___SUPER_CLASS___"

// The search goes on after the inserted value, not at its start, so a value that itself contains
// the placeholder cannot make the loop run for ever.
void replaceAll(std::string& piece, std::string_view placeholder, const std::string& value) {
    for (auto at = piece.find(placeholder); at != std::string::npos;
         at = piece.find(placeholder, at + value.size()))
        piece.replace(at, placeholder.size(), value);
}

}  // namespace

namespace {

/// What a plain class and a derived one share: the declaration's body, an empty constructor whose head
/// differs, and the demo method.
Pieces classPieces(const std::string& head, std::vector<std::string> constructor) {
    // The head ends at the class's name or its parent's, and the brace is added here. The two line
    // breaks after the declaration leave blank lines before the constructor.
    Pieces pieces{head +
                      " {\n"
                      "public:\n"
                      "    " NAME
                      "();\n"
                      "\n"
                      "    void test();\n"
                      "};\n",
                  "\n", "\n"};
    // These lines must end with the constructor's opening brace, because the next piece closes it.
    for (std::string& line : constructor) pieces.push_back(std::move(line));
    // The class's name is joined into its pieces.
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    for (const char* piece :
         {"}\n", "\n", RULE, "// Demo\n", RULE, "inline void " NAME "::test() {\n", "}\n", "\n"})
        pieces.emplace_back(piece);
    // NOLINTEND(bugprone-suspicious-missing-comma)
    return pieces;
}

}  // namespace

const Pieces& classTemplate() {
    static const Pieces pieces =
        classPieces("#pragma once\n\nclass " NAME, {"inline " NAME "::" NAME "() {\n"});
    return pieces;
}

const Pieces& derivedClassTemplate() {
    // Filled in with BBBBB and AAAAA, the head becomes an include of "AAAAA.h" and "class BBBBB :
    // public AAAAA". The constructor takes two pieces, its name and then the parent's initialiser.
    static const Pieces pieces =
        classPieces("#pragma once\n\n#include \"" SUPER ".h\"\n\nclass " NAME " : public " SUPER,
                    {"inline " NAME "::" NAME "()\n", "\t: " SUPER "() {\n"});
    return pieces;
}

const Pieces& sceneTemplate() {
    // The parent, base::Scene, is written out here, so only the class's name has to be filled in.
    // Commas separate the pieces; literals with no comma between them are joined into one.
    static const Pieces pieces = {
        "#pragma once\n"
        "\n"
        "#include \"base/Scene.h\"\n"
        "\n"
        "class " NAME
        " : public base::Scene {\n"
        "public:\n"
        "    explicit " NAME
        "(const base::SceneData& scene_data = {});\n"
        "\n"
        "    base::SceneData scene_data;\n"
        "\n"
        "protected:\n"
        "    void onEnter() override;\n"
        "    void onExit() override;\n"
        "    std::optional<std::string> backgroundMusic() const override;\n"
        "    std::optional<std::string> voiceOver() const override;\n"
        "};\n",
        "\n",
        "\n",
        RULE,
        "// Life Cycle\n",
        RULE,
        "inline " NAME "::" NAME "(const base::SceneData& scene_data)\n",
        "\t: Scene(scene_data),\n",
        "\t  scene_data(scene_data) {\n",
        "\t// Add the screen's layer here, e.g. addChild(std::make_shared<LayerMain>());\n",
        "}\n",
        "\n",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the class's name is joined into its pieces
        "inline void " NAME "::onEnter() {\n",
        "\t//Scene enter do something here\n",
        "}\n",
        "\n",
        "inline void " NAME "::onExit() {\n",
        "\t//Scene exit do something here\n",
        "}\n",
        "\n",
        RULE,
        "// getter and setter\n",
        RULE,
        "inline std::optional<std::string> " NAME "::backgroundMusic() const {\n",
        "\treturn std::nullopt;\n",
        "}\n",
        "\n",
        "inline std::optional<std::string> " NAME "::voiceOver() const {\n",
        "\treturn std::nullopt;\n",
        "}\n",
        "\n",
    };
    return pieces;
}

Pieces fillIn(Pieces pieces, const std::optional<std::string>& className,
              const std::optional<std::string>& superClassName) {
    // A placeholder is found only when it lies whole within one piece. The class's name goes in
    // first, so a parent placeholder inside that name would be replaced as well.
    for (std::string& piece : pieces) {
        if (className) replaceAll(piece, kClassNamePlaceholder, *className);
        if (superClassName) replaceAll(piece, kSuperClassPlaceholder, *superClassName);
    }
    return pieces;
}

}  // namespace generate
