/*
 * Builds the Preferences dialog and runs the round trip between its widgets, the preferences in
 * memory and their store. editPreferences drives it: fill sets the widgets, the dialog runs until
 * the folders are accepted or the user cancels, and store copies the widgets back before anything
 * is saved. The widgets exist only after the deferred build, which fill forces, so fill comes
 * before other access to them. The language and the testing page's settings bypass TPreferences
 * and go straight to the store's settings. Deleting the preferences ends in a cancel, which skips
 * the saving.
 */
#include "app/pref_dialog.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/pref_game_folders.h"
#include "app/testing_page.h"

#include "ui/command_guard.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/modal.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QLineEdit* namedEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QCheckBox* namedBox(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The platform is a parameter, so either wording can be asked for on any system. Both lists fill
// the struct by position: three folder labels, then button, note and question. All six are
// QStrings, so a swapped pair would still compile and show the wrong words.
PreferencesWording preferencesWording(bool windows) {
    if (windows)
        return {
            TPrefDialog::tr("TIE Fighter (c:\\tie)"),
            TPrefDialog::tr("Resource (c:\\tie\\resource)"),
            TPrefDialog::tr("Mission (c:\\tie\\mission)"),
            TPrefDialog::tr("Delete Preferences From Registry"),
            TPrefDialog::tr("Click this button to delete all of this program's data from the "
                            "registry.  You will lose all recorded preferences, but the "
                            "program itself will not be deleted."),
            TPrefDialog::tr("Are you sure you want to delete all registry entries for Korvane?")};
    return {TPrefDialog::tr("TIE Fighter (~/tie)"),
            TPrefDialog::tr("Resource (~/tie/resource)"),
            TPrefDialog::tr("Mission (~/tie/mission)"),
            TPrefDialog::tr("Delete Preferences"),
            TPrefDialog::tr("Click this button to delete all of this program's stored "
                            "preferences.  You will lose all recorded preferences, but the "
                            "program itself will not be deleted."),
            TPrefDialog::tr("Are you sure you want to delete all stored preferences of Korvane?")};
}

TPrefDialog::TPrefDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TPrefDialog>());
    setWindowTitle(tr("Preferences"));
    // Until this lambda has run, the widget pointers without an initialiser in the header hold no
    // usable value, so code that reads them must have forced the build first, as fill does.
    buildOnFirstUse(this, [this] {
        auto* dirs = new QGroupBox(tr("Directories"), this);
        auto* dirForm = new QFormLayout(dirs);
        TIEDir = namedEdit("TIEDir", dirs);
        ResourceDir = namedEdit("ResourceDir", dirs);
        MissionDir = namedEdit("MissionDir", dirs);
        const PreferencesWording words = preferencesWording(kWindowsWording);
        // folderField hands back the new button through its second argument and names it after the
        // edit, so the edits need their names before these rows, and the buttons can be connected
        // only after them.
        dirForm->addRow(words.tieDir, folderField(TIEDir, TIEDirBrowse, dirs));
        dirForm->addRow(words.resourceDir, folderField(ResourceDir, ResourceDirBrowse, dirs));
        dirForm->addRow(words.missionDir, folderField(MissionDir, MissionDirBrowse, dirs));
        FindGameBtn = new QPushButton(tr("&Find Game"), dirs);
        FindGameBtn->setObjectName("FindGameBtn");
        // A push button in a dialog is auto-default unless told otherwise, and Enter could then
        // press it instead of the dialog's default button.
        FindGameBtn->setAutoDefault(false);
        dirForm->addRow(QString(), FindGameBtn);
        for (auto [button, edit] : {std::pair{TIEDirBrowse, TIEDir},
                                    {ResourceDirBrowse, ResourceDir},
                                    {MissionDirBrowse, MissionDir}})
            connect(button, &QPushButton::clicked, this,
                    [this, edit = edit] { browseFolder(*this, edit); });
        connect(FindGameBtn, &QPushButton::clicked, this, [this] { findGame(*this); });

        auto* options = new QGroupBox(tr("Options"), this);
        auto* optLayout = new QVBoxLayout(options);
        brfShowNames = namedBox("brfShowNames", tr("Display FG Names in Briefing"), options);
        BrfShowType = namedBox("BrfShowType", tr("Display FG Types in Briefing"), options);
        brfStopOnPts =
            namedBox("brfStopOnPts", tr("Stop Briefing Playback on Stop Points"), options);
        CheckMsn = namedBox("CheckMsn", tr("Check Mission for Errors during Save"), options);
        msgShortID =
            namedBox("msgShortID", tr("Use Short IDs in Message List Box when available"), options);
        for (QCheckBox* b : {brfShowNames, BrfShowType, brfStopOnPts, CheckMsn, msgShortID})
            optLayout->addWidget(b);

        auto* uninstall = new QGroupBox(tr("Uninstallation"), this);
        auto* unLayout = new QVBoxLayout(uninstall);
        auto* note = new QLabel(words.deleteNote, uninstall);
        note->setWordWrap(true);
        Button1 = new QPushButton(words.deleteButton, uninstall);
        Button1->setObjectName("Button1");
        Button1->setAutoDefault(false);
        unLayout->addWidget(note);
        unLayout->addWidget(Button1);
        connect(Button1, &QPushButton::clicked, this, &TPrefDialog::Button1Click);

        auto* language = new QGroupBox(tr("Language"), this);
        auto* langLayout = new QVBoxLayout(language);
        Language = new QComboBox(language);
        Language->setObjectName("Language");
        // The name is what the user sees, while the code travels as item data. editPreferences
        // finds and reads the choice by its code, so rewording a name does not affect what is
        // stored.
        for (const LanguageChoice& choice : languageChoices())
            Language->addItem(choice.name, choice.code);
        langLayout->addWidget(Language);
        langLayout->addWidget(new QLabel(tr("The language changes at the next start."), language));

        auto* general = new QWidget(this);
        auto* generalLayout = new QVBoxLayout(general);
        generalLayout->addWidget(dirs);
        generalLayout->addWidget(options);
        generalLayout->addWidget(language);
        generalLayout->addWidget(uninstall);
        // The page gets a function instead of a text, so each call reads the folder as it stands
        // in the edit, typed but perhaps not yet saved.
        testingPage = new TestingPage([this] { return TIEDir->text(); }, this);
        pages = new QTabWidget(this);
        pages->setObjectName("pages");
        pages->addTab(general, tr("&General"));
        pages->addTab(testingPage, tr("&Testing"));
        // A game folder typed on the first page fills the game program's list.
        connect(pages, &QTabWidget::currentChanged, this, [this](int page) {
            // Compared by widget, not by index, so the test still holds if the tabs are reordered.
            if (pages->widget(page) == testingPage)
                testingPage->refreshPrograms();
        });
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(pages);
        layout->addWidget(makeDialogButtons(this, [this] {
            return pages->currentWidget() == testingPage ? help_context::GameTest
                                                         : help_context::PrefDialog;
        }));
        // As wide as the longer words of a translation need, and room for the folders.
        resize(std::max(420, sizeHint().width()), sizeHint().height());
    });
}

void TPrefDialog::fill(const TPreferences& p) {
    ensureBuilt(this);
    TIEDir->setText(p.tieDirectory);
    ResourceDir->setText(p.resourceDirectory);
    MissionDir->setText(p.missionDirectory);
    brfShowNames->setChecked(p.showFGNames);
    BrfShowType->setChecked(p.showFGTypes);
    brfStopOnPts->setChecked(p.stopOnStopPoints);
    CheckMsn->setChecked(p.checkMissionAtSave);
    msgShortID->setChecked(p.messageShortIDs);
}

// The folder texts go through expandHome, so p can hold a different text from the one the edit
// shows. Language and the testing page have no place in TPreferences; editPreferences saves them
// itself.
void TPrefDialog::store(TPreferences& p) const {
    p.tieDirectory = expandHome(TIEDir->text());
    p.resourceDirectory = expandHome(ResourceDir->text());
    p.missionDirectory = expandHome(MissionDir->text());
    p.showFGNames = brfShowNames->isChecked();
    p.showFGTypes = BrfShowType->isChecked();
    p.stopOnStopPoints = brfStopOnPts->isChecked();
    p.checkMissionAtSave = CheckMsn->isChecked();
    p.messageShortIDs = msgShortID->isChecked();
}

void TPrefDialog::Button1Click() {
    if (!prompt().askYesNoSafely(this, preferencesWording(kWindowsWording).deleteQuestion))
        return;
    // Without a handler there is nothing to run and the dialog just closes. When runCommand
    // returns false the dialog stays open.
    if (deleteHandler_ && !runCommand(this, deleteHandler_))
        return;
    // Closed as cancelled, so the values in memory are not written back.
    reject();
}

bool editPreferences(TPrefDialog& dlg, TPreferences& prefs, PreferencesStore& store) {
    dlg.fill(prefs);
    // findData gives -1 for a language code the list does not have; max turns that into 0, so the
    // first entry is selected instead of none.
    dlg.Language->setCurrentIndex(
        std::max(0, dlg.Language->findData(storedLanguage(store.settings()))));
    dlg.testingPage->fill(loadGameTestSettings(store.settings()));
    // The handler holds a reference to store, so store must live as long as the button can be
    // pressed in dlg.
    dlg.setDeleteHandler([&store] { store.remove(); });
    // A folder that is not what it should be is told, and kept only when the user says so.
    for (;;) {
        // After a Yes below, the same dialog is shown again with the typed texts still in it; fill
        // stays outside the loop so that it does not overwrite them. Cancel returns before prefs
        // is touched, though a deletion made inside the dialog has already taken effect.
        if (execDialog(dlg) != QDialog::Accepted)
            return false;
        const QStringList problems =
            folderProblems(dlg.TIEDir->text(), dlg.ResourceDir->text(), dlg.MissionDir->text());
        // With no problems, || skips the question and the loop ends. Otherwise Yes goes round
        // again and No breaks out, so a mission folder that does not exist is still saved after a
        // No.
        if (problems.isEmpty() ||
            !prompt().askYesNo(&dlg,
                               TPrefDialog::tr("The game's folders are not right: %1.\n\n"
                                               "Correct them now? No keeps them as they are.")
                                   .arg(problems.join(TPrefDialog::tr("; "))),
                               kApplicationTitle))
            break;
    }
    dlg.store(prefs);
    store.save(prefs);
    storeLanguage(store.settings(), dlg.Language->currentData().toString());
    saveGameTestSettings(store.settings(), dlg.testingPage->store());
    return true;
}

} // namespace korvane::ui
