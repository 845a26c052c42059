/*
 * Holds at most one live instance of each dialog in a fixed table and hands it out by type.
 * create() makes the dialogs of one start-up phase with their contents deferred; widget() later
 * finds the slot, makes the dialog if that has not happened yet, completes its contents and
 * returns it. table_ and instances_ run in parallel, so one index serves both and neither may
 * change size alone. The registry is a single static object that installs itself as the dialog
 * source when first asked for.
 */
#include "app/dialog_registry.h"

#include <QCoreApplication>

#include "app/about_dialogs.h"
#include "app/ewh_dialog.h"
#include "app/new_object_dialog.h"
#include "app/pref_dialog.h"
#include "battle_windows/battle_dlg.h"
#include "battle_windows/progress_win.h"
#include "briefing_windows/briefing_options_dialog.h"
#include "briefing_windows/change_zoom_dialog.h"
#include "briefing_windows/event_edit_dialog.h"
#include "briefing_windows/event_list_dialog.h"
#include "briefing_windows/question_dialog.h"
#include "briefing_windows/tag_ship_dialog.h"
#include "briefing_windows/tag_str_edit_dialog.h"
#include "briefing_windows/text_dialogs.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/message_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/player_fg_dialog.h"
#include "editors/ship_dialog.h"
#include "map_windows/briefing_map_dialog.h"
#include "map_windows/copy_points_dialog.h"
#include "map_windows/map_commands.h"
#include "map_windows/map_dialog.h"
#include "map_windows/point_dialogs.h"
#include "ui/deferred_build.h"

namespace korvane::ui {

namespace {

// TMapDialog's constructor takes the run state before the parent, so its slot needs this factory.
QWidget* makeMapDialog(QWidget* parent) {
    return new TMapDialog(missionMapRunState(), parent);
}

// The order of rows is the order of creation within a phase. The number is the progress reported
// once that dialog is made, so it should rise down the table; -1 reports nothing. TShipDlg, for
// example, reports 8.
std::vector<DialogSlot> startupTable() {
    using P = Phase;
    // A dialog's caption shows only while it is a placeholder (its own class sets its title).
    return {
        dialog<TProgressWin>("", -1, P::BeforeSplash),
        dialog<TBrfEventDlg>("Briefing Event Editor", -1, P::BeforeSplash),
        dialog<TEventEditDlg>("Event Properties", -1, P::BeforeSplash),
        placeholder("TExportDlg", QT_TRANSLATE_NOOP("korvane::ui::DialogRegistry", "Export To"), -1,
                    P::BeforeSplash),
        dialog<TBrfStringPropsDlg>("Briefing String Properties", 4, P::Splash),
        dialog<TShipDlg>("Ship Editor", 8, P::Splash),
        dialog<TPlayerFGDialog>("Player's Flight Group", 12, P::Splash),
        dialog<TEndofMissionDlg>("End of Mission Messages", 16, P::Splash),
        dialog<TIFFCodesDlg>("IFF Codes", 20, P::Splash),
        dialog<TMissionGoalsDlg>("Mission Goals", 24, P::Splash),
        dialog<TGlobalGoalsDlg>("Global Mission Goals", 28, P::Splash),
        dialog<TMessageEditDlg>("Message Editor", 32, P::Splash),
        dialog<TBreifingOptionsDialog>("Briefing Options", 36, P::Splash),
        dialog<TTagStrEditDialog>("Tag/Str Editor", 40, P::Splash),
        dialog<TMapDialog>("Map", 44, P::Splash, makeMapDialog),
        dialog<TVisiblePointsDialog>("Visible Points", 48, P::Splash),
        dialog<TEditPointSetDialog>("Edit Point Set", 52, P::Splash),
        dialog<TCopyPointsDlg>("Copy Points", 56, P::Splash),
        dialog<TEWHDlg>("Save Mission Results", 60, P::Splash),
        dialog<TBreifingMapDlg>("Briefing Map", 64, P::Splash),
        dialog<TCaptionTitleDlg>("", 68, P::Splash),
        dialog<TBrfChangeZoomDialog>("Change Briefing Zoom", 72, P::Splash),
        dialog<TTagShipDlg>("Tag Ship", 76, P::Splash),
        dialog<TAddTextDlg>("Add Text", 80, P::Splash),
        dialog<TAboutDlg>("About Korvane", 84, P::Splash),
        dialog<TLicenseDlg>("License Information", 88, P::Splash),
        dialog<TQuestionDlg>("Briefing Questions", 92, P::Splash),
        dialog<TPrefDialog>("Preferences", -1, P::Splash),
        dialog<TBattleDlg>("Battle Manager", -1, P::Splash),
        dialog<TNewTIEObjectDlg>("New TIE Object", 100, P::Splash),
    };
}

constexpr std::size_t npos = static_cast<std::size_t>(-1);

} // namespace

// instances_ is sized from table_, so table_ must be declared before it in the class. A dialog
// that is wanted but has no row stops the program here, at start-up, and not later when a user
// opens it.
DialogRegistry::DialogRegistry() : table_(startupTable()), instances_(table_.size()) {
    const QStringList absent = missing(wantedDialogs());
    if (!absent.isEmpty())
        qFatal("Dialogs asked for but not in the table of dialog_registry.cpp: %s",
               qPrintable(absent.join(", ")));
}

// A type asked for several times is named once, in the order first met.
QStringList DialogRegistry::missing(const std::vector<const QMetaObject*>& types) const {
    QStringList names;
    for (const QMetaObject* type : types)
        if (indexOf(*type) == npos && !names.contains(dialogName(*type)))
            names << dialogName(*type);
    return names;
}

// A type without a row is ignored. An instance already made is left as it is; the new factory
// serves the next creation, and it survives reset(), which does not touch the table.
void DialogRegistry::setFactory(const QMetaObject& type, DialogFactory factory) {
    const std::size_t i = indexOf(type);
    if (i != npos)
        table_[i].factory = std::move(factory);
}

std::size_t DialogRegistry::indexOf(const QString& className) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (table_[i].className == className)
            return i;
    return npos;
}

// Compares addresses, so only the exact class matches, not a base or derived one. A slot whose
// type is null is never found this way, only by its class name.
std::size_t DialogRegistry::indexOf(const QMetaObject& type) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (table_[i].type == &type)
            return i;
    return npos;
}

QWidget* DialogRegistry::makeOne(std::size_t index, QWidget* owner) {
    const DialogSlot& slot = table_[index];
    Instance& inst = instances_[index];
    QWidget* w = nullptr;
    if (slot.factory) {
        w = slot.factory(owner);
        // A subclass of the slot's type is accepted, so a factory may supply a specialised dialog.
        // Anything else is fatal, since callers ask for the dialog by that type.
        if (slot.type && !w->metaObject()->inherits(slot.type))
            qFatal("The factory of %s made a %s", qPrintable(slot.className),
                   w->metaObject()->className());
        inst.placeholder = false;
    } else {
        auto* placeholder = new QDialog(owner);
        placeholder->setObjectName(slot.className);
        // The caption is looked up here: the table is made before any translation is chosen.
        placeholder->setWindowTitle(
            QCoreApplication::translate("korvane::ui::DialogRegistry", slot.caption.toUtf8()));
        w = placeholder;
        inst.placeholder = true;
    }
    // Tests and lookups find every dialog by its class name.
    if (w->objectName().isEmpty())
        w->setObjectName(slot.className);
    // Dialogs are shown modally later; none is visible on its own.
    w->hide();
    inst.widget = w;
    ++inst.made;
    order_ << slot.className;
    return w;
}

// The owner is kept so that a dialog first made in widget() gets the same parent as those made
// here.
void DialogRegistry::create(Phase phase, QWidget* owner, const std::function<void(int)>& progress) {
    owner_ = owner;
    // Must stay alive for the whole loop: while it exists, the constructors' contents are put off,
    // and widget() completes them through ensureBuilt.
    const DeferredBuilds deferred;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        // Dialogs that exist already are skipped, so repeating a phase neither duplicates them nor
        // reports their progress again.
        if (table_[i].phase != phase || instances_[i].widget)
            continue;
        makeOne(i, owner);
        if (progress && table_[i].progress >= 0)
            progress(table_[i].progress);
    }
}

QWidget* DialogRegistry::widget(const QMetaObject& type) {
    const std::size_t i = indexOf(type);
    if (i == npos)
        qFatal("No dialog %s in the table of dialog_registry.cpp", qPrintable(dialogName(type)));
    // Covers a dialog whose phase has not run, or one asked for after reset(), when the owner is
    // null.
    if (!instances_[i].widget)
        makeOne(i, owner_);
    // A placeholder is a plain QDialog, so returning it as the requested type would be wrong.
    if (instances_[i].placeholder)
        qFatal("The dialog %s has no factory", qPrintable(table_[i].className));
    ensureBuilt(instances_[i].widget);
    return instances_[i].widget.data();
}

// Answers from the table, so it works before anything is made; an unknown name counts as a
// placeholder.
bool DialogRegistry::isPlaceholder(const QString& className) const {
    const std::size_t i = indexOf(className);
    return i == npos || !table_[i].factory;
}

int DialogRegistry::creationCount(const QString& className) const {
    const std::size_t i = indexOf(className);
    return i == npos ? 0 : instances_[i].made;
}

// Each widget is deleted before its record is overwritten, as the record holds the pointer.
// Creation counts and order start afresh, and pointers obtained earlier from widget() become
// invalid.
void DialogRegistry::reset() {
    for (Instance& inst : instances_) {
        delete inst.widget.data();
        inst = Instance{};
    }
    order_.clear();
    owner_ = nullptr;
}

DialogRegistry& dialogRegistry() {
    static DialogRegistry registry;
    // The comma expression runs setDialogSource for its effect and stores true; being a static's
    // initialiser, it runs once, after the registry has been constructed.
    static const bool installed = (setDialogSource(&registry), true);
    (void)installed;
    return registry;
}

} // namespace korvane::ui
