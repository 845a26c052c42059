// The editor's style opens every drop-down as a scrolled list at least as wide as its
// longest entry.
#include "app/app_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QStyleOptionComboBox>

#include "ui/combo_popups.h"
#include "ui/form_controls.h"

namespace korvane::ui::test {
namespace {

class EditorStyle : public EditorTest {};

TEST_F(EditorStyle, OpensScrolledListsAsWideAsTheirLongestEntry) {
    ASSERT_NE(dynamic_cast<ComboPopupStyle*>(QApplication::style()), nullptr);
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    QComboBox* list = makeDropDown(&host, "Amount", 4);
    layout->addWidget(list);
    // The stretch takes up the spare width, so the layout does not widen the list.
    layout->addStretch();
    for (int k = 0; k < 20; ++k)
        list->addItem(k == 7 ? QString("All non-special craft in") : QString::number(k * 5));
    host.show();
    QStyleOptionComboBox option;
    option.initFrom(list);
    // A true hint would make Qt open the list as a menu over the box instead of a scrolled list.
    EXPECT_FALSE(list->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, list));
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Shows that the closed box is too narrow for the longest entry; without that, the next check
    // could pass just because the box is wide.
    EXPECT_LT(list->width(), view->sizeHintForColumn(0));
    EXPECT_GE(view->viewport()->width(), view->sizeHintForColumn(0));
    EXPECT_EQ(view->verticalScrollBar()->isVisible(), true);
    list->hidePopup();
}

} // namespace
} // namespace korvane::ui::test
