// The mission window's menus "M&ission", "&Ships", "&Messages" and "&Briefing",
// which the main window merges into its own while the window is active.
#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "app/menu_table.h"
#include "app/mission_window.h"
#include "ui/command_guard.h"

namespace korvane::ui {

namespace {

const std::vector<MenuDef>& menuTable() {
    static const std::vector<MenuDef> table{
        {"Mission1",
         "M&ission",
         "Commands relating to the mission.",
         {{"SuccessMessages1", "&End of Mission Messages...",
           "Edits the messages displayed at the end of a mission."},
          {"IFFCodes1", "&IFF Codes...",
           "Edits the IFF codes used for pirate/neutral groups in the mission."},
          {"GlobalGoals1", "&Global Goals...",
           "Edits global goals (50% of X-Wings destroyed) for the mission."},
          {"PlayersFlightGroup1", "&Player's Flight Group...",
           "Changes which flight group the player flies with."},
          {nullptr, nullptr, nullptr},
          {"MissionGoals1", "&View Mission Goals...", "Displayes a listing of mission goals."},
          {"MissionMap1", "Mission &Map...", "Displayes the map of all flight groups."},
          {"LogicMap1", "&Logic Map...",
           "Shows who arrives when and why: every condition, mothership and target."},
          {nullptr, nullptr, nullptr},
          {"VerifyMission1", "&Verify Mission...",
           "Checks the mission, and lists every reference that names nothing."}}},
        {"Ships1",
         "&Ships",
         "",
         {{"NewShip1", "&New Ship", ""},
          {"EditShip1", "&Edit Ship...", ""},
          {"DeleteShip1", "&Delete Ship", ""},
          {nullptr, nullptr, nullptr},
          {"FindReferences1", "&Find References...",
           "Lists every place that names the selected flight group."}}},
        {"Messages1",
         "&Messages",
         "",
         {{"NewMessage1", "&New Message", ""},
          {"EditMessage1", "&Edit Message...", ""},
          {"DeleteMessage1", "&Delete Message", ""}}},
        {"Briefing1",
         "&Briefing",
         "",
         {{"Options1", "&Options...", ""},
          {nullptr, nullptr, nullptr},
          {"BreifingQuestions1", "Briefing &Questions...", ""},
          {nullptr, nullptr, nullptr},
          {"EditTags1", "Edit &Tags...", ""},
          {"EditStrings1", "Edit &Strings...", ""},
          {nullptr, nullptr, nullptr},
          {"BreifingMap1", "Briefing &Map...", ""},
          {nullptr, nullptr, nullptr},
          {"EventEditor1", "&Event Editor...", ""}}},
    };
    return table;
}

// The list commands run directly; every other item runs its registered command.
using Handler = void (TTIEMissionWindow::*)();
Handler listHandler(const QString& name) {
    static const QHash<QString, Handler> handlers{
        {"NewShip1", &TTIEMissionWindow::NewShip1Click},
        {"EditShip1", &TTIEMissionWindow::DblClickHandle},
        {"DeleteShip1", &TTIEMissionWindow::DeleteShip1Click},
        {"NewMessage1", &TTIEMissionWindow::NewMessage1Click},
        {"EditMessage1", &TTIEMissionWindow::MsgDblClick},
        {"DeleteMessage1", &TTIEMissionWindow::DeleteMessage1Click},
    };
    return handlers.value(name, nullptr);
}

} // namespace

void TTIEMissionWindow::buildMenus() {
    for (const MenuDef& def : menuTable()) {
        auto* menu = new QMenu(def.caption, this);
        for (QAction* a : fillMenu(*menu, def)) {
            const QString name = a->objectName();
            connect(a, &QAction::triggered, this, [this, name] {
                runCommand(this, [&] {
                    if (Handler h = listHandler(name))
                        (this->*h)();
                    else
                        runMissionCommand(name);
                });
            });
        }
        menus_ << menu;
    }
    // Find References also from the flight group list's context menu, and by its key.
    for (QMenu* menu : menus_)
        for (QAction* a : menu->actions())
            if (a->objectName() == "FindReferences1") {
                a->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
                a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(a);
                ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
                ListBox1->addAction(a);
            }
}

QList<QMenu*> TTIEMissionWindow::mergedMenus() const {
    return menus_;
}

void TTIEMissionWindow::setCommand(const QString& itemName, MissionCommand command) {
    commands_[itemName] = std::move(command);
}

void TTIEMissionWindow::runMissionCommand(const QString& itemName) {
    if (const MissionCommand& command = commands_.value(itemName)) {
        command(*this);
        return;
    }
    QString caption = itemName;
    for (QMenu* menu : menus_)
        for (QAction* a : menu->actions())
            if (a->objectName() == itemName)
                caption = a->text().remove('&').remove("...");
    prompt().info(this, "\"" + caption + "\" is not available yet.", "Korvane");
}

} // namespace korvane::ui
