#include "ui/combo_popups.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLayout>
#include <QListView>
#include <QScrollBar>
#include <QStyleOptionComboBox>

namespace korvane::ui {

namespace {

// The popup's frame (Qt's private container, a child of the list); none before the first
// opening.
const QFrame* popupOf(const QComboBox& list) {
    for (const QObject* child : list.children())
        if (child->inherits("QComboBoxPrivateContainer"))
            return static_cast<const QFrame*>(child);
    return nullptr;
}

int shownRows(const QComboBox& list, const QAbstractItemView& view) {
    const auto* listView = qobject_cast<const QListView*>(&view);
    if (!listView)
        return list.count();
    int rows = 0;
    for (int row = 0; row < list.count(); ++row)
        rows += listView->isRowHidden(row) ? 0 : 1;
    return rows;
}

// Whether list opens as a menu of all its entries (Fusion's lists that take no typing).
bool menuLike(const QComboBox& list) {
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    return list.style()->styleHint(QStyle::SH_ComboBox_Popup, &option, &list) != 0;
}

int popupWidth(const QComboBox& list, bool menu) {
    const QFrame* popup = popupOf(list);
    if (!popup || list.count() == 0)
        return 0;
    const QAbstractItemView& view = *list.view();
    int width = view.sizeHintForColumn(list.modelColumn());
    if (width <= 0)
        return 0;
    const QMargins frame = popup->contentsMargins();
    width += frame.left() + frame.right() + 2 * view.frameWidth();
    if (const QLayout* layout = popup->layout())
        width += layout->contentsMargins().left() + layout->contentsMargins().right();
    // A menu-like popup shows every entry; a scrolled list shows maxVisibleItems of them.
    const Qt::ScrollBarPolicy policy = view.verticalScrollBarPolicy();
    const bool scrolls =
        policy == Qt::ScrollBarAlwaysOn ||
        (policy == Qt::ScrollBarAsNeeded && !menu && list.count() > list.maxVisibleItems() &&
         shownRows(list, view) > list.maxVisibleItems());
    if (scrolls) {
        const QScrollBar* bar = view.verticalScrollBar();
        width += bar->sizeHint().width();
        if (view.style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, &view))
            width +=
                view.style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, &view);
    }
    return width;
}

} // namespace

int comboPopupWidth(const QComboBox& list) {
    return popupWidth(list, menuLike(list));
}

QRect ComboPopupStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl sub, const QWidget* widget) const {
    QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    if (control != CC_ComboBox || sub != SC_ComboBoxListBoxPopup)
        return rect;
    const auto* list = qobject_cast<const QComboBox*>(widget);
    // Qt widens a menu-like popup to its contents itself.
    if (!list || proxy()->styleHint(SH_ComboBox_Popup, option, widget))
        return rect;
    const int wanted = popupWidth(*list, false);
    if (wanted <= rect.width())
        return rect;
    if (list->layoutDirection() == Qt::RightToLeft)
        rect.setLeft(rect.right() + 1 - wanted);
    else
        rect.setWidth(wanted);
    return rect;
}

void installComboPopups() {
    QStyle* style = QApplication::style();
    if (dynamic_cast<ComboPopupStyle*>(style))
        return;
    // The proxy takes the style over, so setStyle does not delete it.
    QApplication::setStyle(new ComboPopupStyle(style));
}

} // namespace korvane::ui
