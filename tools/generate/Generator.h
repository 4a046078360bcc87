#pragma once

#include <functional>
#include <memory>

#include "generate/ConfigCommon.h"
#include "generate/FileInstructor.h"

namespace generate {

using MakeInstructor = std::function<std::shared_ptr<FileInstructor>(const PathConfig&)>;

/// The run of one generator: reads the settings named on the command line, hands a new instructor to a
/// ScriptFileCreator and writes its file once. Returns the exit status; a failure is told on standard error.
int runGenerator(int argc, char** argv, const char* description, const MakeInstructor& makeInstructor);

}  // namespace generate
