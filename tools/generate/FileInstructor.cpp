/*
 * Supplies the defaults a generator starts from: a path in the CURRENT folder, and a header block
 * built from the virtual brief and authorName, so an override of either shows up without replacing
 * the block.
 */
#include "generate/FileInstructor.h"

#include <ctime>

namespace generate {
namespace {

const std::string kRule = "//==================================================";

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The date takes 10 characters and a terminator, which fit in 16.
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    return date;
}

}  // namespace

std::string FileInstructor::filePath() const {
    return (PATH_CONFIG ? PATH_CONFIG->CURRENT : "") + "untitled";
}

Pieces FileInstructor::instruction() const {
    // The values start in one column, the 17th.
    return {
        "\n", kRule,
        "\n", "//    @Brief:   " + brief(),
        "\n", "//    @Author:  " + authorName(),
        "\n", "//    @Date:    " + today(),
        "\n", kRule,
        "\n", "\n",
    };
}

}  // namespace generate
