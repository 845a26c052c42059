#pragma once
// Every drop-down list opens at least as wide as its longest entry, in every style. Qt widens
// a popup to its contents only where the style asks for menu-like popups (Fusion, macOS);
// the Windows styles, and the editor's own scrolled lists, open as wide as the box, so a
// narrow box cut its long entries ("All non-special craft in").
//
// The style is asked for the popup's rectangle when a list opens (QComboBox::showPopup), and
// nowhere else: the entries are measured then, never at construction, and Qt places the
// wider rectangle itself, moved left where it would pass the screen's right edge, and
// slides it open (Windows) at its final width.
#include <QProxyStyle>

class QComboBox;

namespace korvane::ui {

class ComboPopupStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
};

// The width the open popup of list needs: its longest entry, the view's frame, the
// scroll bar when it shows, the popup's frame. 0 while the list has never opened (its
// popup is made on first opening; asking does not make it).
int comboPopupWidth(const QComboBox& list);

// Makes the application's style a ComboPopupStyle over the style it has, unless it is one.
void installComboPopups();

} // namespace korvane::ui
