#pragma once
// What a feature may ask of the program without knowing who provides it: a dialog
// by its class, the document window the user works in. The shell installs the
// providers at start-up; until then a dialog is nullptr and there is no active
// document, which every caller already handles.
//
//   if (auto* dlg = dialogs().get<TShipDlg>()) ...
//
// A class the program's table of dialogs lacks stops the program at start (every
// get<T> in the program is noted before main runs), not with a null at use.
#include <QMetaObject>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace korvane::ui {

class DocumentWindow;

// The name a dialog goes by (its object name, the word the tests and the manual use):
// its class's name without the namespace.
QString dialogName(const QMetaObject& type);
template <class T> QString dialogName() {
    return dialogName(T::staticMetaObject);
}

// Every dialog class some get<T> asks for, for the start-up check.
const std::vector<const QMetaObject*>& wantedDialogs();
bool noteWantedDialog(const QMetaObject& type);

template <class T> struct WantedDialog {
    static inline const bool noted = noteWantedDialog(T::staticMetaObject);
};

class DialogSource {
public:
    virtual ~DialogSource() = default;
    // The one instance of the dialog of this class; nullptr only when no program's
    // dialogs are installed (a test that builds a window on its own).
    virtual QWidget* widget(const QMetaObject& type) = 0;
    template <class T> T* get() {
        (void)WantedDialog<T>::noted;
        return static_cast<T*>(widget(T::staticMetaObject));
    }
};

// The program's dialogs; the source set last, or one that has none.
DialogSource& dialogs();
// nullptr goes back to the source that has none.
void setDialogSource(DialogSource* source);

using ActiveDocumentSource = std::function<DocumentWindow*()>;
// The document window that has the focus of the main window; nullptr when none.
DocumentWindow* activeDocument();
void setActiveDocumentSource(ActiveDocumentSource source);

} // namespace korvane::ui
