/*
 * Holds the process-wide map from item name to command and the single briefing page factory.
 * Start-up code fills both, and a mission window reads them while it is being constructed.
 * Installation walks the table by room, and only after the whole table has passed the handler
 * check.
 */
#include "app/mission_commands.h"

#include <QHash>

namespace korvane::ui {

namespace {
// Built on first use, so the map exists even for a registration made during static initialisation.
QHash<QString, MissionCommand>& commands() {
    static QHash<QString, MissionCommand> c;
    return c;
}
BriefingPageFactory& pageFactory() {
    static BriefingPageFactory f;
    return f;
}
} // namespace

const QStringList& missionCommandNames() {
    static const QStringList names = [] {
        QStringList out;
        for (const MissionMenu& menu : missionMenus())
            for (const MissionCommandRow& row : menu.rows)
                if (row.id && row.room != CommandRoom::Window)
                    out << row.id;
        return out;
    }();
    return names;
}

QStringList rowsWithoutHandler(const std::vector<MissionMenu>& menus) {
    QStringList names;
    for (const MissionMenu& menu : menus)
        for (const MissionCommandRow& row : menu.rows)
            if (row.id && !(row.room == CommandRoom::Window ? bool(row.item) : bool(row.handler)))
                names << row.id;
    return names;
}

void installCommandsOf(CommandRoom room) {
    // Looks at every room's rows, not just this one's, before anything is installed.
    if (const QStringList idle = rowsWithoutHandler(missionMenus()); !idle.isEmpty())
        qFatal("Mission commands without a handler: %s", qPrintable(idle.join(", ")));
    for (const MissionMenu& menu : missionMenus())
        for (const MissionCommandRow& row : menu.rows)
            if (row.id && row.room == room && room != CommandRoom::Window)
                setMissionCommand(row.id, row.handler);
}

void setMissionCommand(const QString& itemName, MissionCommand command) {
    commands()[itemName] = std::move(command);
}

MissionCommand missionCommand(const QString& itemName) {
    // An unknown name gives an empty function; test it before calling.
    return commands().value(itemName);
}

void setBriefingPageFactory(BriefingPageFactory factory) {
    pageFactory() = std::move(factory);
}

const BriefingPageFactory& briefingPageFactory() {
    return pageFactory();
}

} // namespace korvane::ui
