/*
 * Keeps the drawing commands' texts in one table and makes Command entries from it in two ways:
 * with a run function the caller supplies, or with one that passes the arguments on to the helper
 * program. Both ways read the same table, so a text changed there changes for both.
 */
#include "cli/helper_commands.h"

#include <stdexcept>

#include "cli/helper_program.h"

namespace korvane::cli {

const std::vector<CommandText>& renderCommandTexts() {
    static const std::vector<CommandText> texts{
        {"render-briefing",
         "render-briefing FILE.tie TIME OUT.png [--size WxH] [--names] [--types] [--no-labels]",
         "Draws the Briefing tab's picture at TIME (ticks, or m:ss.hh) as a PNG (640x480 unless "
         "--size). Flight groups are labelled by name unless --names, --types or --no-labels "
         "choose otherwise."},
        {"render-map", "render-map FILE.tie OUT.png [--axis X/Y|X/Z|Y/Z] [--zoom Z]",
         "draw the mission map as the map dialog first shows it (or in that plane, at that zoom "
         "0 to 99) into a 384x283 PNG"},
    };
    return texts;
}

Command renderCommand(const std::string& name, decltype(Command::run) run) {
    for (const auto& t : renderCommandTexts())
        if (t.name == name)
            return {t.name, t.usage, t.summary, std::move(run)};
    // The names come from code, not from the user, so an unknown one is a programming error.
    throw std::logic_error("no render command named " + name);
}

void registerRenderCommandsThroughHelper() {
    for (const auto& t : renderCommandTexts())
        commands().push_back({t.name, t.usage, t.summary,
                              [name = t.name](const Args& args, std::ostream&, std::ostream& err) {
                                  // runCli has removed the command's name; it goes back in front
                                  // because the helper picks its command by the first argument.
                                  Args all{name};
                                  all.insert(all.end(), args.begin(), args.end());
                                  return runHelperProgram(kRenderProgram, all, err);
                              }});
}

} // namespace korvane::cli
