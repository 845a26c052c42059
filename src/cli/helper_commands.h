#pragma once
// The commands that draw need Qt's painter, and loading Qt costs most of a file
// command's time. So they live in a second program, korvane-cli-render, installed beside
// korvane-cli; korvane-cli keeps their help texts (Qt-free, here) and hands their
// arguments to that program. Their run functions are linked into that program only.
#include <string>
#include <vector>

#include "cli/command.h"

namespace korvane::cli {

// The program that runs the render commands, as named beside korvane-cli (without
// ".exe").
inline constexpr const char* kRenderProgram = "korvane-cli-render";

struct CommandText {
    std::string name, usage, summary;
};

// The render commands' names, usage lines and summaries.
const std::vector<CommandText>& renderCommandTexts();

// The render command of that name (one of renderCommandTexts()) with its run function.
Command renderCommand(const std::string& name, decltype(Command::run) run);

// Registers every render command as one that runs korvane-cli-render with its name and
// arguments, for korvane-cli itself.
void registerRenderCommandsThroughHelper();

} // namespace korvane::cli
