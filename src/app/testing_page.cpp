/*
 * Edits how the game is started for a test, and can start it once with what the page holds at that
 * moment. fill puts a GameTestSettings into the widgets and store reads them back. tryLaunch
 * builds a launch from store's result, the game folder and a mission, and tryClick runs it. The
 * folder is asked for through the callback at each use and not kept, so the program list is only
 * as fresh as the last refreshPrograms.
 */
#include "app/testing_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "korvane/core/file_io.h"
#include "korvane/testing/game_missions.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

QRadioButton* radio(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// Builds the widgets without calling gameFolder. No start is chosen and the program list is empty
// until fill runs.
TestingPage::TestingPage(std::function<QString()> gameFolder, QWidget* parent)
    : QWidget(parent), gameFolder_(std::move(gameFolder)) {
    setObjectName("TestingPage");
    setHelpTopic(this, help_context::GameTest);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("How Mission > Test in Game (F9) starts the game, once the "
                                "mission stands in for one of the game's own:"),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    dosBoxStart = radio("dosBoxStart", tr("&DOS release in DOSBox"), this);
    windowsStart = radio("windowsStart", tr("&Windows release"), this);
    commandStart = radio("commandStart", tr("&Command"), this);
    // The group gives one signal for all three buttons. A change of choice sends it twice, for the
    // button let go and the one taken, which does no harm as updateEnabled only reads their state.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* b : {dosBoxStart, windowsStart, commandStart})
        group->addButton(b);

    dosBoxEdit = new QLineEdit(this);
    dosBoxEdit->setObjectName("dosBoxEdit");
    dosBoxEdit->setPlaceholderText(tr("dosbox (found on PATH)"));
    dosBoxBrowse = new QPushButton(tr("&Browse..."), this);
    dosBoxBrowse->setObjectName("dosBoxBrowse");
    // Push buttons in a dialog are auto-default, so Enter in a line edit could press this one
    // instead of the dialog's default button.
    dosBoxBrowse->setAutoDefault(false);
    auto* dosRow = new QHBoxLayout;
    dosRow->addWidget(dosBoxEdit);
    dosRow->addWidget(dosBoxBrowse);

    programBox = new QComboBox(this);
    programBox->setObjectName("programBox");
    commandEdit = new QLineEdit(this);
    commandEdit->setObjectName("commandEdit");
    commandEdit->setPlaceholderText(tr("program {game} {program} {mission}"));

    auto* form = new QFormLayout;
    form->addRow(dosBoxStart);
    auto* dosLabel = new QLabel(tr("DOSBo&x program:"), this);
    dosLabel->setBuddy(dosBoxEdit);
    form->addRow(dosLabel, dosRow);
    form->addRow(windowsStart);
    form->addRow(commandStart);
    auto* commandLabel = new QLabel(tr("Command &line:"), this);
    commandLabel->setBuddy(commandEdit);
    form->addRow(commandLabel, commandEdit);
    auto* programLabel = new QLabel(tr("Game &program:"), this);
    programLabel->setBuddy(programBox);
    form->addRow(programLabel, programBox);
    layout->addLayout(form);

    auto* note = new QLabel(tr("DOSBox starts with the game folder mounted as C: and runs the "
                               "game program. The Windows release runs the game program itself "
                               "(on Linux through wine). A command runs without a shell; {game}, "
                               "{program} and {mission} are put into its words."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    tryButton = new QPushButton(tr("T&ry"), this);
    tryButton->setObjectName("tryButton");
    tryButton->setAutoDefault(false);
    tryButton->setToolTip(tr("Starts the game once this way, touching no file."));
    auto* tryRow = new QHBoxLayout;
    tryRow->addWidget(tryButton);
    tryRow->addStretch();
    layout->addLayout(tryRow);
    layout->addStretch();

    connect(group, &QButtonGroup::buttonToggled, this, [this] { updateEnabled(); });
    connect(tryButton, &QPushButton::clicked, this, &TestingPage::tryClick);
    connect(dosBoxBrowse, &QPushButton::clicked, this, [this] {
        const QString file = prompt().openFileName(this, tr("DOSBox Program"), dosBoxEdit->text(),
                                                   tr("All files (*)"));
        // An empty answer means no file was picked; the path typed before stays.
        if (!file.isEmpty())
            dosBoxEdit->setText(QDir::toNativeSeparators(file));
    });
    // Nothing has been toggled yet, so the signal has not run this; the call greys the DOSBox and
    // command fields from the start.
    updateEnabled();
}

// Greys the fields that the chosen start does not use. Their text stays and store still reads it,
// so a path or command survives a switch to another start and back.
void TestingPage::updateEnabled() {
    dosBoxEdit->setEnabled(dosBoxStart->isChecked());
    dosBoxBrowse->setEnabled(dosBoxStart->isChecked());
    commandEdit->setEnabled(commandStart->isChecked());
}

// The choice is read from the box itself before it is cleared, so a caller that wants a certain
// program chosen must put it there first, as fill does.
void TestingPage::refreshPrograms() {
    const QString chosen = programBox->currentText();
    programBox->clear();
    programBox->addItems(gamePrograms(gameFolder_()));
    if (!chosen.isEmpty() && programBox->findText(chosen) < 0)
        programBox->addItem(chosen); // kept, though not there now
    // With A.EXE and B.EXE in the folder and C.EXE chosen, C.EXE was added as the third entry and
    // index 2 is set. With no earlier choice the first program is taken.
    programBox->setCurrentIndex(chosen.isEmpty() ? 0 : programBox->findText(chosen));
}

void TestingPage::fill(const GameTestSettings& t) {
    // In an exclusive group setChecked(false) does not clear the checked button; only checking
    // another does. One of these lines passes true for the three named starts, but None passes
    // none, which is why it is handled apart below.
    dosBoxStart->setChecked(t.start == GameStart::DosBox);
    windowsStart->setChecked(t.start == GameStart::Windows);
    commandStart->setChecked(t.start == GameStart::Command);
    if (t.start == GameStart::None)
        dosBoxStart->setChecked(true); // the game as most have it
    // The path found on PATH goes in as real text, so store returns it from then on as if it had
    // been typed. If nothing is found the field stays empty and shows its placeholder.
    QString dosbox = t.dosbox;
    if (dosbox.isEmpty())
        dosbox = QDir::toNativeSeparators(QStandardPaths::findExecutable("dosbox"));
    dosBoxEdit->setText(dosbox);
    commandEdit->setText(t.command);
    // The first item added to an empty box becomes the current one, which is how refreshPrograms
    // learns the stored program. The clear before it drops the choice of an earlier fill.
    programBox->clear();
    if (!t.program.isEmpty())
        programBox->addItem(t.program);
    refreshPrograms();
    updateEnabled();
}

GameTestSettings TestingPage::store() const {
    GameTestSettings t;
    // None comes out only while no button is checked, so settings filled in with None are stored
    // as DosBox.
    t.start = dosBoxStart->isChecked()    ? GameStart::DosBox
              : windowsStart->isChecked() ? GameStart::Windows
              : commandStart->isChecked() ? GameStart::Command
                                          : GameStart::None;
    t.dosbox = dosBoxEdit->text();
    t.program = programBox->currentText();
    t.command = commandEdit->text();
    return t;
}

GameLaunch TestingPage::tryLaunch() const {
    const QString game = gameFolder_();
    // {mission} names the game's first mission, which Try leaves as it is.
    const GameFolders folders = gameFoldersOf(game.toStdString());
    const auto listed = readGameMissions(folders.resource, folders.mission);
    // Calling front() on an empty list is undefined, so a game without listed missions gives an
    // empty mission text.
    const QString mission = listed.missions.empty()
                                ? QString()
                                : QString::fromStdString(utf8Path(listed.missions.front().file));
    return gameLaunch(store(), game, mission);
}

void TestingPage::tryClick() {
    const GameLaunch l = tryLaunch();
    // The program is checked only when the launch itself could be made; otherwise the launch's own
    // error is shown.
    QString problem = l.error.isEmpty() ? programProblem(l.program) : l.error;
    if (problem.isEmpty()) {
        // A detached process outlives this local QProcess, whereas one begun with start() would be
        // killed when p is destroyed.
        QProcess p;
        p.setProgram(l.program);
        p.setArguments(l.arguments);
        p.setWorkingDirectory(l.workingDirectory);
        if (!p.startDetached())
            problem = tr("%1 could not be started: %2").arg(l.program, p.errorString());
    }
    if (!problem.isEmpty())
        prompt().error(this, problem);
    else
        prompt().info(this, tr("Started %1; no file was changed.").arg(l.program), tr("Try"));
}

} // namespace korvane::ui
