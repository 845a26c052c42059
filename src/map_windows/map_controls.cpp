/*
 * Builds and fills the controls used by the maps, and moves flight group data between a mission
 * and its working copies. Setters that follow the program's state block the controls' signals, so
 * that only the user's own changes reach the handlers. setUpViewControls has to run before
 * syncViewControls, because Qt clamps a value to the range set at the time.
 */
#include "map_windows/map_controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include "korvane/mission/mission_text.h"
#include "ui/game_text.h"

namespace korvane::ui {

IffBoxes makeIffBoxes(QWidget* parent) {
    // The captions are only marked for translation here and looked up below under the same
    // context, as a free function has no tr() of its own.
    const char* const captions[maps::kMapIffCount] = {
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show Rebel"),
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show Imperial"),
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show IFF 3"),
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show IFF 4"),
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show IFF 5"),
        QT_TRANSLATE_NOOP("korvane::ui::Maps", "Show IFF 6")};
    IffBoxes boxes{};
    for (int i = 0; i < maps::kMapIffCount; ++i)
        boxes[static_cast<std::size_t>(i)] =
            namedCheckBox(qPrintable(QString("CheckBox%1").arg(i + 1)),
                          QCoreApplication::translate("korvane::ui::Maps", captions[i]), parent);
    return boxes;
}

void fillIffBoxes(const IffBoxes& boxes, const TMissionHeader& header) {
    const auto names = iffDisplayNames(header);
    for (int i = 0; i < maps::kMapIffCount; ++i) {
        QCheckBox* box = boxes[static_cast<std::size_t>(i)];
        // The first two boxes keep their fixed captions; the others take the mission's names for
        // those sides.
        if (i >= 2)
            box->setText(QCoreApplication::translate("korvane::ui::Maps", "Show %1")
                             .arg(fromGameText(names[static_cast<std::size_t>(i)])));
        // Ticking the boxes while filling must not look like clicks to whatever listens to them.
        const QSignalBlocker block(box);
        box->setChecked(true);
    }
}

void setUpViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom,
                       const maps::ViewLimits& limits) {
    for (QScrollBar* bar : {horiz, vert}) {
        bar->setRange(limits.scrollMin, limits.scrollMax);
        bar->setPageStep(2);
        // Tab reaches the bars, so the view scrolls from the keyboard too.
        bar->setFocusPolicy(Qt::StrongFocus);
    }
    zoom->setRange(0, limits.maxZoom);
    zoom->setPageStep(5);
    zoom->setTickPosition(QSlider::NoTicks);
}

void syncViewControls(QScrollBar* horiz, QScrollBar* vert, QSlider* zoom, QLabel* zoomVal, int hPos,
                      int vPos, int zoomPos) {
    {
        // The blockers end with this inner scope, so the controls signal again before the label is
        // set.
        const QSignalBlocker h(horiz), v(vert), z(zoom);
        horiz->setValue(hPos);
        vert->setValue(vPos);
        zoom->setValue(zoomPos);
    }
    zoomVal->setText(QString::number(zoomPos));
}

QLabel* valueLabel(const char* name, const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    // Room for the widest value expected, so the layout does not shift as the number changes.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance("-000.00"));
    return l;
}

QCheckBox* namedCheckBox(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

QStringList shipLines(const Mission& mission) {
    QStringList lines;
    for (const std::string& line : flightGroupLines(mission, true))
        lines << fromGameText(line);
    return lines;
}

// Groups are matched by position, and extras on either side are left alone. Returns true if at
// least one record differed.
bool copyGroupsBack(Mission& mission, const std::vector<TFlightGroup>& copies) {
    bool changed = false;
    const std::size_t n = std::min(mission.flightGroups.size(), copies.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Compared before the assignment below, which would make the two equal. After the first
        // difference the comparison is skipped, but the copying goes on.
        changed = changed || !(mission.flightGroups[i] == copies[i]);
        mission.flightGroups[i] = copies[i];
    }
    return changed;
}

// A font height of 12 gives 14, raised to 17; a height of 20 gives 22, so larger fonts are not cut
// off.
int compactRowHeight(const QWidget* w) {
    return std::max(17, w->fontMetrics().height() + 2);
}

} // namespace korvane::ui
