// Drop-down lists open at least as wide as their longest entry, in the Windows style (whose
// lists open only as wide as the box) as in Fusion, and stay on the screen.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <functional>

#include "editors/condition_row.h"
#include "ship_test_support.h"
#include "ui/combo_popups.h"
#include "ui/form_controls.h"

namespace korvane::ui {
namespace {

// The application's style for one test, as the editor has it: a ComboPopupStyle over the
// named style (or Qt's style alone); the test program's own afterwards.
class ApplicationStyle {
public:
    explicit ApplicationStyle(const QString& name, bool widened = true) {
        const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
        previous_ = (proxy ? proxy->baseStyle() : QApplication::style())->name();
        QStyle* style = QStyleFactory::create(name);
        if (!style) {
            ADD_FAILURE() << "no style " << name.toStdString();
            style = QStyleFactory::create("Fusion");
        }
        QApplication::setStyle(style);
        if (widened)
            installComboPopups();
    }
    ~ApplicationStyle() {
        QApplication::setStyle(QStyleFactory::create(previous_));
        installComboPopups();
    }

private:
    QString previous_;
};

const MissionNames& names() {
    static const MissionNames n = MissionNames::of(test::threeShipMission());
    return n;
}

struct ListCase {
    const char* name;
    // Makes the list inside host, laid out there.
    std::function<QComboBox*(QWidget* host)> make;
    // Whether a popup as wide as the box cuts its longest entry; for some lists that
    // depends on the system's font.
    enum class Cut { Yes, No, ByFont } cutInBox;
    bool scrolls; // more entries than the list shows at once
};

void PrintTo(const ListCase& c, std::ostream* out) {
    *out << c.name;
}

QComboBox* conditionAmounts(QWidget* host) {
    auto* row = new ConditionRowControls(host, ConditionRowStyle::globalGoals(1), &names());
    row->fill(TTrigger::make(0, 2, 0, 7)); // amount 7: "All non-special craft in"
    host->setLayout(row->makeLayout());
    return row->amount();
}

QComboBox* conditionCraftTypes(QWidget* host) {
    auto* row = new ConditionRowControls(host, ConditionRowStyle::messageEditor(1), &names());
    row->fill(TTrigger::make(0, 2, 0, 0)); // category 2: the 90 craft types
    host->setLayout(row->makeLayout());
    return row->param();
}

QComboBox* inRow(QWidget* host, QComboBox* list) {
    auto* layout = new QHBoxLayout(host);
    layout->addWidget(list);
    layout->addStretch();
    return list;
}

QComboBox* narrowShortEntries(QWidget* host) {
    QComboBox* list = inRow(host, makeDropDown(host, "Short", 4));
    list->addItems({"1", "2", "3"});
    return list;
}

// Flight group lines of a large mission: more than a list shows at once, longer than its box.
QComboBox* manyLongEntries(QWidget* host) {
    QComboBox* list = inRow(host, makeDropDown(host, "Lines", 12));
    for (int k = 1; k <= 40; ++k)
        list->addItem(QString("(%1) Imperial Star Destroyer Intrepid %1").arg(k));
    return list;
}

QComboBox* editableLongEntries(QWidget* host) {
    auto* list = new QComboBox(host);
    list->setEditable(true);
    list->setMinimumContentsLength(6);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->addItems({"B1M1", "Rendezvous with the Star Destroyer Intrepid", "B1M2"});
    return inRow(host, list);
}

const ListCase kLists[] = {
    {"ConditionAmounts", conditionAmounts, ListCase::Cut::Yes, false},
    {"ConditionCraftTypes", conditionCraftTypes, ListCase::Cut::ByFont, true},
    {"ManyLongEntries", manyLongEntries, ListCase::Cut::Yes, true},
    {"NarrowShortEntries", narrowShortEntries, ListCase::Cut::No, false},
    {"EditableLongEntries", editableLongEntries, ListCase::Cut::Yes, false},
};

QString longestEntry(const QComboBox& list) {
    QString longest;
    for (int k = 0; k < list.count(); ++k)
        if (list.fontMetrics().horizontalAdvance(list.itemText(k)) >
            list.fontMetrics().horizontalAdvance(longest))
            longest = list.itemText(k);
    return longest;
}

bool menuLike(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &list);
}

// Opens list and checks its popup: as wide as its longest entry and the box, on the screen.
void expectReadablePopup(QComboBox& list) {
    list.showPopup();
    QAbstractItemView* view = list.view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible());
    const QString longest = longestEntry(list);
    SCOPED_TRACE(longest.toStdString());
    const int viewport = view->viewport()->width();
    EXPECT_GE(viewport, view->fontMetrics().horizontalAdvance(longest));
    // An entry's own margins; a menu-like list's entries are as wide as a menu's instead.
    if (!menuLike(list)) {
        EXPECT_GE(viewport, view->sizeHintForColumn(list.modelColumn()));
    }
    EXPECT_GE(popup->width(), list.width());
    const QRect screen = list.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(popup->geometry()))
        << popup->geometry().x() << "," << popup->geometry().width() << " on " << screen.width();
    list.hidePopup();
}

class ComboPopup : public ::testing::TestWithParam<std::tuple<const char*, ListCase>> {};

// Qt's Windows style (built in everywhere), Fusion, and the Windows build's own.
const char* const kStyles[] = {"Windows", "Fusion",
#ifdef Q_OS_WIN
                               "windowsvista"
#endif
};

TEST_P(ComboPopup, OpensAsWideAsItsLongestEntry) {
    const auto& [styleName, c] = GetParam();
    if (QString(styleName) == "Windows" && c.cutInBox != ListCase::Cut::ByFont) {
        // Qt's Windows style alone cuts the entry: the case shows the fault.
        const ApplicationStyle qts(styleName, false);
        QWidget host;
        QComboBox* list = c.make(&host);
        host.show();
        list->showPopup();
        const QAbstractItemView* view = list->view();
        EXPECT_EQ(view->viewport()->width() < view->sizeHintForColumn(list->modelColumn()),
                  c.cutInBox == ListCase::Cut::Yes);
        list->hidePopup();
    }
    const ApplicationStyle style(styleName);
    QWidget host;
    QComboBox* list = c.make(&host);
    host.move(40, 40);
    host.show();
    expectReadablePopup(*list);
    // A scrolled list keeps room for its scroll bar (menu-like Fusion lists show every entry).
    if (!menuLike(*list)) {
        list->showPopup();
        EXPECT_EQ(list->view()->verticalScrollBar()->isVisible(), c.scrolls);
        list->hidePopup();
    }
}

// Near the screen's right edge the popup moves left instead of passing it; right to left,
// near the left edge, it moves right.
TEST_P(ComboPopup, StaysOnTheScreen) {
    const auto& [styleName, c] = GetParam();
    const ApplicationStyle style(styleName);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QWidget host;
        host.setLayoutDirection(direction);
        QComboBox* list = c.make(&host);
        host.adjustSize();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        host.move(direction == Qt::LeftToRight ? screen.right() - host.frameGeometry().width()
                                               : screen.left(),
                  screen.top() + 40);
        host.show();
        expectReadablePopup(*list);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ComboPopup,
                         ::testing::Combine(::testing::ValuesIn(kStyles),
                                            ::testing::ValuesIn(kLists)),
                         [](const auto& info) {
                             std::string style = std::get<0>(info.param);
                             style[0] = static_cast<char>(std::toupper(style[0]));
                             return style + std::get<1>(info.param).name;
                         });

// The entries are measured when the list opens: a list never opened has no popup, and
// asking the style for the popup's place (as Qt does on opening) does not make one.
TEST(ComboPopupStyle, MeasuresNothingBeforeTheListOpens) {
    const ApplicationStyle style("Windows");
    QWidget host;
    QComboBox* list = makeDropDown(&host, "Amount", 4);
    list->addItems({"All non-special craft in", "100%"});
    const auto popups = [&] {
        int n = 0;
        for (const QObject* child : list->children())
            n += child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow();
        return n;
    };
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect box = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxListBoxPopup, list);
    EXPECT_EQ(box.width(), option.rect.width());
    EXPECT_EQ(comboPopupWidth(*list), 0);
    EXPECT_EQ(popups(), 0);
    list->showPopup();
    list->hidePopup();
    EXPECT_EQ(popups(), 1);
    EXPECT_GT(comboPopupWidth(*list), list->width());
    EXPECT_GT(
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, list)
            .width(),
        list->width());
}

// Every test program's dialogs have the mechanism, as the editor's do.
TEST(ComboPopupStyle, IsTheApplicationsStyle) {
    EXPECT_NE(dynamic_cast<ComboPopupStyle*>(QApplication::style()), nullptr);
}

} // namespace
} // namespace korvane::ui
