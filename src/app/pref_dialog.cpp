#include "app/pref_dialog.h"

#include "ui/deferred_build.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/command_guard.h"
#include "ui/dialog_buttons.h"
#include "ui/help.h"
#include "ui/modal.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

QLineEdit* namedEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QCheckBox* namedBox(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

PreferencesWording preferencesWording(bool windows) {
    if (windows)
        return {"TIE Fighter (c:\\tie)",
                "Resource (c:\\tie\\resource)",
                "Mission (c:\\tie\\mission)",
                "Delete Preferences From Registry",
                "Click this button to delete all of this program's data from the registry.  You "
                "will lose all recorded preferences, but the program itself will not be deleted.",
                "Are you sure you want to delete all registry entries for Korvane?"};
    return {"TIE Fighter (~/tie)",
            "Resource (~/tie/resource)",
            "Mission (~/tie/mission)",
            "Delete Preferences",
            "Click this button to delete all of this program's stored preferences.  You will "
            "lose all recorded preferences, but the program itself will not be deleted.",
            "Are you sure you want to delete all stored preferences of Korvane?"};
}

TPrefDialog::TPrefDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TPrefDialog>());
    setWindowTitle("Preferences");
    buildOnFirstUse(this, [this] {
        auto* dirs = new QGroupBox("Directories", this);
        auto* dirForm = new QFormLayout(dirs);
        TIEDir = namedEdit("TIEDir", dirs);
        ResourceDir = namedEdit("ResourceDir", dirs);
        MissionDir = namedEdit("MissionDir", dirs);
        const PreferencesWording words = preferencesWording(kWindowsWording);
        dirForm->addRow(words.tieDir, TIEDir);
        dirForm->addRow(words.resourceDir, ResourceDir);
        dirForm->addRow(words.missionDir, MissionDir);

        auto* options = new QGroupBox("Options", this);
        auto* optLayout = new QVBoxLayout(options);
        brfShowNames = namedBox("brfShowNames", "Display FG Names in Briefing", options);
        BrfShowType = namedBox("BrfShowType", "Display FG Types in Briefing", options);
        brfStopOnPts = namedBox("brfStopOnPts", "Stop Briefing Playback on Stop Points", options);
        CheckMsn = namedBox("CheckMsn", "Check Mission for Errors during Save", options);
        msgShortID =
            namedBox("msgShortID", "Use Short IDs in Message List Box when available", options);
        for (QCheckBox* b : {brfShowNames, BrfShowType, brfStopOnPts, CheckMsn, msgShortID})
            optLayout->addWidget(b);

        auto* uninstall = new QGroupBox("Uninstallation", this);
        auto* unLayout = new QVBoxLayout(uninstall);
        auto* note = new QLabel(words.deleteNote, uninstall);
        note->setWordWrap(true);
        Button1 = new QPushButton(words.deleteButton, uninstall);
        Button1->setObjectName("Button1");
        Button1->setAutoDefault(false);
        unLayout->addWidget(note);
        unLayout->addWidget(Button1);
        connect(Button1, &QPushButton::clicked, this, &TPrefDialog::Button1Click);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(dirs);
        layout->addWidget(options);
        layout->addWidget(uninstall);
        layout->addWidget(makeDialogButtons(this, help_context::PrefDialog));
        resize(420, sizeHint().height());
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
    if (deleteHandler_ && !runCommand(this, deleteHandler_))
        return;
    // Closed as cancelled, so the values in memory are not written back.
    reject();
}

bool editPreferences(TPrefDialog& dlg, TPreferences& prefs, PreferencesStore& store) {
    dlg.fill(prefs);
    dlg.setDeleteHandler([&store] { store.remove(); });
    if (execDialog(dlg) != QDialog::Accepted)
        return false;
    dlg.store(prefs);
    store.save(prefs);
    return true;
}

} // namespace korvane::ui
