#pragma once
// What a feature may ask of the program without knowing who provides it: a dialog
// by its class name, the document window the user works in. The shell installs
// the providers at start-up; until then a dialog is nullptr and there is no active
// document, which every caller already handles.
//
//   if (auto* dlg = dialogs().get<TShipDlg>("TShipDlg")) ...
#include <QString>
#include <functional>

class QWidget;

namespace korvane::ui {

class DocumentWindow;

class DialogSource {
public:
    virtual ~DialogSource() = default;
    // The one instance of the dialog; nullptr for an unknown name or a placeholder.
    virtual QWidget* widget(const QString& className) = 0;
    template <class T> T* get(const QString& className) {
        return dynamic_cast<T*>(widget(className));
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
