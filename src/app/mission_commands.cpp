#include "app/mission_commands.h"

#include <QHash>

namespace korvane::ui {

namespace {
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

void installCommandsOf(CommandRoom room) {
    for (const MissionMenu& menu : missionMenus())
        for (const MissionCommandRow& row : menu.rows) {
            if (!row.id || row.room != room)
                continue;
            if (room == CommandRoom::Window) {
                if (!row.item)
                    qFatal("The mission window's item %s has no handler", row.id);
                continue;
            }
            if (!row.handler)
                qFatal("The mission command %s has no handler", row.id);
            setMissionCommand(row.id, row.handler);
        }
}

void setMissionCommand(const QString& itemName, MissionCommand command) {
    commands()[itemName] = std::move(command);
}

MissionCommand missionCommand(const QString& itemName) {
    return commands().value(itemName);
}

void setBriefingPageFactory(BriefingPageFactory factory) {
    pageFactory() = std::move(factory);
}

const BriefingPageFactory& briefingPageFactory() {
    return pageFactory();
}

} // namespace korvane::ui
