#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The bodies of new files. Each piece is written as it stands, one after another, so each carries its own
/// line breaks.
namespace generate {

using Pieces = std::vector<std::string>;

inline constexpr std::string_view kClassNamePlaceholder = "___REPLACE_THIS_CLASS_NAME__";
inline constexpr std::string_view kSuperClassPlaceholder = "___SUPER_CLASS___";

/// A class of its own: a constructor and a demo method.
const Pieces& classTemplate();
/// The same with a parent, whose header it includes and whose constructor it runs.
const Pieces& derivedClassTemplate();
/// A screen: Scene's hooks and queries, all empty.
const Pieces& sceneTemplate();

/// Puts the class name in place of every class-name placeholder of every piece, then the parent's name in
/// place of every parent placeholder. A name not given leaves its placeholder as it is.
Pieces fillIn(Pieces pieces, const std::optional<std::string>& className,
              const std::optional<std::string>& superClassName = std::nullopt);

}  // namespace generate
