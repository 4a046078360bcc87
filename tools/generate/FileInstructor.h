#pragma once

#include <optional>
#include <string>
#include <utility>

#include "generate/BaseClass.h"
#include "generate/ConfigCommon.h"
#include "generate/Templates.h"

namespace generate {

/// Says where a new file goes and what it holds. A generator overrides the hooks it needs.
class FileInstructor : public BaseClass<FileInstructor> {
public:
    /// The folders come from the developer's settings; without them a file goes to the current folder.
    void init(std::optional<PathConfig> paths = std::nullopt) { PATH_CONFIG = std::move(paths); }

    /// The file without its extension: "untitled" in the CURRENT folder.
    virtual std::string filePath() const;
    virtual std::string brief() const { return "___BRIEF_PLACEHOLDER___"; }
    virtual std::string authorName() const { return "___AUTHOR_NAME_PLACEHOLDER___"; }
    /// Whether the file starts with the header block.
    virtual bool hasInstruction() const { return true; }
    /// The header block: the brief, the author and the day it was written, between two rules.
    virtual Pieces instruction() const;
    /// What follows the header block.
    virtual Pieces templatePieces() const { return {}; }

protected:
    std::optional<PathConfig> PATH_CONFIG;
};

}  // namespace generate
