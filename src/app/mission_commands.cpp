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
    static const QStringList names{"EditShip1",          "EditMessage1", "SuccessMessages1",
                                   "IFFCodes1",          "GlobalGoals1", "PlayersFlightGroup1",
                                   "MissionGoals1",      "MissionMap1",  "Options1",
                                   "BreifingQuestions1", "EditTags1",    "EditStrings1",
                                   "BreifingMap1",       "EventEditor1", "VerifyMission1",
                                   "FindReferences1",    "LogicMap1"};
    return names;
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
