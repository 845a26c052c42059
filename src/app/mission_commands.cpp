/*
 * Keeps the process-wide map from command id to function and the factory for the Briefing page,
 * and checks the handler table against the command registry. installCommandsOf() makes that check
 * first, then copies one room's commands into the map, where missionCommand() looks them up. Both
 * stores are function-local statics, built at first use.
 */
#include "app/mission_commands.h"

#include <map>

#include "ui/command_registry.h"

namespace korvane::ui {

namespace {
std::map<CommandId, MissionCommand>& commands() {
    static std::map<CommandId, MissionCommand> c;
    return c;
}
BriefingPageFactory& pageFactory() {
    static BriefingPageFactory f;
    return f;
}
} // namespace

const MissionHandler* missionHandler(CommandId id) {
    for (const MissionHandler& h : missionHandlers())
        if (h.id == id)
            return &h;
    return nullptr;
}

QStringList commandsWithoutHandler(const std::vector<MissionHandler>& handlers) {
    QStringList names;
    const auto handlerOf = [&](CommandId id) -> const MissionHandler* {
        for (const MissionHandler& h : handlers)
            if (h.id == id)
                return &h;
        return nullptr;
    };
    for (const CommandRow& row : commandRegistry().rows()) {
        if (row.context != CommandContext::Mission)
            continue;
        const MissionHandler* h = handlerOf(row.id);
        // A Window handler needs its item, the others their command: an Editors row with only an
        // item is still named.
        if (!h || !(h->room == CommandRoom::Window ? bool(h->item) : bool(h->command)))
            names << row.name;
    }
    // Count is tested first, so row() is not asked for it.
    for (const MissionHandler& h : handlers)
        if (h.id == CommandId::Count ||
            commandRegistry().row(h.id).context != CommandContext::Mission)
            names << (h.id == CommandId::Count ? "(no id)" : commandRegistry().row(h.id).name);
    return names;
}

void installCommandsOf(CommandRoom room) {
    if (const QStringList idle = commandsWithoutHandler(missionHandlers()); !idle.isEmpty())
        qFatal("Mission commands without a handler: %s", qPrintable(idle.join(", ")));
    // For Window this loop stores nothing, so such a call only makes the check.
    for (const MissionHandler& h : missionHandlers())
        if (h.room == room && room != CommandRoom::Window)
            setMissionCommand(h.id, h.command);
}

void setMissionCommand(CommandId id, MissionCommand command) {
    commands()[id] = std::move(command);
}

MissionCommand missionCommand(CommandId id) {
    // find() adds no entry for an id not installed; the caller gets an empty function, which
    // throws if called.
    const auto at = commands().find(id);
    return at == commands().end() ? MissionCommand{} : at->second;
}

void setBriefingPageFactory(BriefingPageFactory factory) {
    pageFactory() = std::move(factory);
}

const BriefingPageFactory& briefingPageFactory() {
    return pageFactory();
}

} // namespace korvane::ui
