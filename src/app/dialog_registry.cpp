#include "app/dialog_registry.h"

#include "app/about_dialogs.h"
#include "app/ewh_dialog.h"
#include "app/new_object_dialog.h"
#include "app/pref_dialog.h"
#include "editors/end_of_mission_dialog.h"
#include "editors/iff_codes_dialog.h"
#include "editors/mission_goals_dialog.h"
#include "editors/player_fg_dialog.h"

namespace korvane::ui {

namespace {

std::vector<DialogSlot> startupTable() {
    using P = Phase;
    return {
        {"TProgressWin", "", -1, P::BeforeSplash, nullptr},
        {"TBrfEventDlg", "Briefing Event Editor", -1, P::BeforeSplash, nullptr},
        {"TEventEditDlg", "Event Properties", -1, P::BeforeSplash, nullptr},
        {"TExportDlg", "Export To", -1, P::BeforeSplash, nullptr},
        {"TBrfStringPropsDlg", "Breifing String Properties", 4, P::Splash, nullptr},
        {"TShipDlg", "Ship Editor", 8, P::Splash, nullptr},
        {"TPlayerFGDialog", "Player's Flight Group", 12, P::Splash, make<TPlayerFGDialog>},
        {"TEndofMissionDlg", "End of Mission Messages", 16, P::Splash, make<TEndofMissionDlg>},
        {"TIFFCodesDlg", "IFF Codes", 20, P::Splash, make<TIFFCodesDlg>},
        {"TMissionGoalsDlg", "Mission Goals", 24, P::Splash, make<TMissionGoalsDlg>},
        {"TGlobalGoalsDlg", "Global Mission Goals", 28, P::Splash, nullptr},
        {"TMessageEditDlg", "Message Editor", 32, P::Splash, nullptr},
        {"TBreifingOptionsDialog", "Briefing Options", 36, P::Splash, nullptr},
        {"TTagStrEditDialog", "Tag/Str Editor", 40, P::Splash, nullptr},
        {"TMapDialog", "Map", 44, P::Splash, nullptr},
        {"TVisiblePointsDialog", "Visible Points", 48, P::Splash, nullptr},
        {"TEditPointSetDialog", "Edit Point Set", 52, P::Splash, nullptr},
        {"TCopyPointsDlg", "Copy Points", 56, P::Splash, nullptr},
        {"TEWHDlg", "Save Mission Results", 60, P::Splash, make<TEWHDlg>},
        {"TBreifingMapDlg", "Briefing Map", 64, P::Splash, nullptr},
        {"TCaptionTitleDlg", "", 68, P::Splash, nullptr},
        {"TBrfChangeZoomDialog", "Change Briefing Zoom", 72, P::Splash, nullptr},
        {"TTagShipDlg", "Tag Ship", 76, P::Splash, nullptr},
        {"TAddTextDlg", "Add Text", 80, P::Splash, nullptr},
        {"TAboutDlg", "About Korvane", 84, P::Splash, make<TAboutDlg>},
        {"TLicenseDlg", "License Information", 88, P::Splash, make<TLicenseDlg>},
        {"TQuestionDlg", "Briefing Questions", 92, P::Splash, nullptr},
        {"TPrefDialog", "Preferences", -1, P::Splash, make<TPrefDialog>},
        {"TBattleDlg", "Battle Manager", -1, P::Splash, nullptr},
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
    return instances_[i].placeholder ? nullptr : instances_[i].widget.data();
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

DialogRegistry& dialogs() {
    static DialogRegistry registry;
    return registry;
}

} // namespace korvane::ui
