#pragma once
// The manual compiled into the program, shown in one help window.
// Every dialog's "&Help" button calls showHelp with its context number.
#include <QString>
#include <QUrl>

class QTextBrowser;

namespace korvane::ui {

namespace help_context {
inline constexpr int Contents = 0; // dialogs without a topic of their own
inline constexpr int PrefDialog = 100;
inline constexpr int EndofMissionDlg = 101;
inline constexpr int IFFCodesDlg = 102;
inline constexpr int GlobalGoalsDlg = 103;
inline constexpr int PlayerFGDialog = 104;
inline constexpr int BreifingOptionsDialog = 105;
inline constexpr int QuestionDlg = 106;
inline constexpr int MessageEditDlg = 107;
// The Ship Editor uses the context of the page showing.
inline constexpr int ShipGeneral = 108;
inline constexpr int ShipWinConditions = 109;
inline constexpr int ShipArrival = 110;
inline constexpr int ShipDeparture = 111;
inline constexpr int ShipArrDepMethods = 112;
inline constexpr int ShipOrders = 113;
inline constexpr int ShipNavigation = 114;
inline constexpr int ShipDlg = 115;
inline constexpr int MapDialog = 116;
inline constexpr int CopyPointsDlg = 117;
inline constexpr int VisiblePointsDialog = 118;
inline constexpr int BreifingMapDlg = 119;
inline constexpr int EditPointSetDialog = 120;
inline constexpr int TIEMissionWindow = 121;
inline constexpr int LogicMap = 122;
inline constexpr int FindReferences = 123;
inline constexpr int BriefingPage = 124;
inline constexpr int AddTextDlg = 125;
inline constexpr int CaptionTitleDlg = 126;
inline constexpr int BrfStringPropsDlg = 127;
inline constexpr int TagStrEditDialog = 128;
inline constexpr int TagShipDlg = 129;
inline constexpr int BrfEventDlg = 130;
inline constexpr int EventEditDlg = 131;
inline constexpr int BrfChangeZoomDialog = 132;
inline constexpr int MissionGoalsDlg = 133;
inline constexpr int EWHDlg = 134;
inline constexpr int BattleDlg = 135;
inline constexpr int BattleWindow = 136;
inline constexpr int NewTIEObjectDlg = 137;
inline constexpr int AboutDlg = 138;
inline constexpr int MainWindow = 139; // its menus: files, edit, windows
inline constexpr int GameTest = 140;   // Test in Game, its stand-in and the Testing page
inline constexpr int Last = GameTest;
} // namespace help_context

// Opens (or raises) the help window at the topic of context; 0 or an unknown
// number shows the contents.
void showHelp(int context);
void showHelpContents();

// Where a context's topic lives in the manual.
QString helpAnchor(int context);
QUrl helpUrl(int context);
// Every context number that has a topic of its own, in ascending order.
const QList<int>& helpContexts();

// The help window's browser, or nullptr before the first showHelp. For tests.
QTextBrowser* helpBrowser();

} // namespace korvane::ui
