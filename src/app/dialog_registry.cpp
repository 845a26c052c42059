#include "app/dialog_registry.h"

#include "app/about_dialogs.h"
#include "app/ewh_dialog.h"
#include "app/new_object_dialog.h"
#include "app/pref_dialog.h"
#include "battle/battle_dlg.h"
#include "battle/progress_win.h"
#include "briefing/briefing_options_dialog.h"
#include "briefing/change_zoom_dialog.h"
#include "briefing/event_edit_dialog.h"
#include "briefing/event_list_dialog.h"
#include "briefing/question_dialog.h"
#include "briefing/tag_ship_dialog.h"
#include "briefing/tag_str_edit_dialog.h"
#include "briefing/text_dialogs.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/global_goals_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/message_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/player_fg_dialog.h"
#include "editors/ship_dialog.h"
#include "maps/briefing_map_dialog.h"
#include "maps/copy_points_dialog.h"
#include "maps/map_commands.h"
#include "maps/map_dialog.h"
#include "maps/point_dialogs.h"
#include "ui/deferred_build.h"

namespace korvane::ui {

namespace {

QWidget* makeMapDialog(QWidget* parent) {
    return new TMapDialog(missionMapRunState(), parent);
}

std::vector<DialogSlot> startupTable() {
    using P = Phase;
    return {
        {"TProgressWin", "", -1, P::BeforeSplash, make<TProgressWin>},
        {"TBrfEventDlg", "Briefing Event Editor", -1, P::BeforeSplash, make<TBrfEventDlg>},
        {"TEventEditDlg", "Event Properties", -1, P::BeforeSplash, make<TEventEditDlg>},
        {"TExportDlg", "Export To", -1, P::BeforeSplash, nullptr},
        {"TBrfStringPropsDlg", "Breifing String Properties", 4, P::Splash,
         make<TBrfStringPropsDlg>},
        {"TShipDlg", "Ship Editor", 8, P::Splash, make<TShipDlg>},
        {"TPlayerFGDialog", "Player's Flight Group", 12, P::Splash, make<TPlayerFGDialog>},
        {"TEndofMissionDlg", "End of Mission Messages", 16, P::Splash, make<TEndofMissionDlg>},
        {"TIFFCodesDlg", "IFF Codes", 20, P::Splash, make<TIFFCodesDlg>},
        {"TMissionGoalsDlg", "Mission Goals", 24, P::Splash, make<TMissionGoalsDlg>},
        {"TGlobalGoalsDlg", "Global Mission Goals", 28, P::Splash, make<TGlobalGoalsDlg>},
        {"TMessageEditDlg", "Message Editor", 32, P::Splash, make<TMessageEditDlg>},
        {"TBreifingOptionsDialog", "Briefing Options", 36, P::Splash, make<TBreifingOptionsDialog>},
        {"TTagStrEditDialog", "Tag/Str Editor", 40, P::Splash, make<TTagStrEditDialog>},
        {"TMapDialog", "Map", 44, P::Splash, makeMapDialog},
        {"TVisiblePointsDialog", "Visible Points", 48, P::Splash, make<TVisiblePointsDialog>},
        {"TEditPointSetDialog", "Edit Point Set", 52, P::Splash, make<TEditPointSetDialog>},
        {"TCopyPointsDlg", "Copy Points", 56, P::Splash, make<TCopyPointsDlg>},
        {"TEWHDlg", "Save Mission Results", 60, P::Splash, make<TEWHDlg>},
        {"TBreifingMapDlg", "Briefing Map", 64, P::Splash, make<TBreifingMapDlg>},
        {"TCaptionTitleDlg", "", 68, P::Splash, make<TCaptionTitleDlg>},
        {"TBrfChangeZoomDialog", "Change Briefing Zoom", 72, P::Splash, make<TBrfChangeZoomDialog>},
        {"TTagShipDlg", "Tag Ship", 76, P::Splash, make<TTagShipDlg>},
        {"TAddTextDlg", "Add Text", 80, P::Splash, make<TAddTextDlg>},
        {"TAboutDlg", "About Korvane", 84, P::Splash, make<TAboutDlg>},
        {"TLicenseDlg", "License Information", 88, P::Splash, make<TLicenseDlg>},
        {"TQuestionDlg", "Briefing Questions", 92, P::Splash, make<TQuestionDlg>},
        {"TPrefDialog", "Preferences", -1, P::Splash, make<TPrefDialog>},
        {"TBattleDlg", "Battle Manager", -1, P::Splash, make<TBattleDlg>},
        {"TNewTIEObjectDlg", "New TIE Object", 100, P::Splash, make<TNewTIEObjectDlg>},
    };
}

constexpr std::size_t npos = static_cast<std::size_t>(-1);

} // namespace

DialogRegistry::DialogRegistry() : table_(startupTable()), instances_(table_.size()) {}

void DialogRegistry::setFactory(const QString& className, DialogFactory factory) {
    const std::size_t i = indexOf(className);
    if (i != npos)
        table_[i].factory = std::move(factory);
}

std::size_t DialogRegistry::indexOf(const QString& className) const {
    for (std::size_t i = 0; i < table_.size(); ++i)
        if (table_[i].className == className)
            return i;
    return npos;
}

QWidget* DialogRegistry::makeOne(std::size_t index, QWidget* owner) {
    const DialogSlot& slot = table_[index];
    Instance& inst = instances_[index];
    QWidget* w = nullptr;
    if (slot.factory) {
        w = slot.factory(owner);
        inst.placeholder = false;
    } else {
        auto* placeholder = new QDialog(owner);
        placeholder->setObjectName(slot.className);
        placeholder->setWindowTitle(slot.caption);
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

void DialogRegistry::create(Phase phase, QWidget* owner, const std::function<void(int)>& progress) {
    owner_ = owner;
    const DeferredBuilds deferred;
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (table_[i].phase != phase || instances_[i].widget)
            continue;
        makeOne(i, owner);
        if (progress && table_[i].progress >= 0)
            progress(table_[i].progress);
    }
}

QWidget* DialogRegistry::widget(const QString& className) {
    const std::size_t i = indexOf(className);
    if (i == npos)
        return nullptr;
    if (!instances_[i].widget)
        makeOne(i, owner_);
    if (instances_[i].placeholder)
        return nullptr;
    ensureBuilt(instances_[i].widget);
    return instances_[i].widget.data();
}

bool DialogRegistry::isPlaceholder(const QString& className) const {
    const std::size_t i = indexOf(className);
    return i == npos || !table_[i].factory;
}

int DialogRegistry::creationCount(const QString& className) const {
    const std::size_t i = indexOf(className);
    return i == npos ? 0 : instances_[i].made;
}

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
    static const bool installed = (setDialogSource(&registry), true);
    (void)installed;
    return registry;
}

} // namespace korvane::ui
