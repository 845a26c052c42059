/*
 * Holds the installed providers and the list of wanted dialog classes in function-local statics,
 * reached through accessors that return references. Setters assign through those references, and
 * lookups read the current value on each call, so a provider can be swapped at any time.
 */
#include "ui/services.h"

#include <QWidget>

namespace korvane::ui {

namespace {

class NoDialogs : public DialogSource {
public:
    QWidget* widget(const QMetaObject&) override { return nullptr; }
};

DialogSource& noDialogs() {
    static NoDialogs none;
    return none;
}

DialogSource*& currentSource() {
    static DialogSource* source = &noDialogs();
    return source;
}

ActiveDocumentSource& currentDocumentSource() {
    static ActiveDocumentSource source;
    return source;
}

// Filled by static initialisers before main; building it on first use makes it exist whichever of
// them runs first.
std::vector<const QMetaObject*>& wanted() {
    static std::vector<const QMetaObject*> types;
    return types;
}

} // namespace

QString dialogName(const QMetaObject& type) {
    const QString full = QString::fromLatin1(type.className());
    // "a::TShipDlg" gives "TShipDlg"; with no colon lastIndexOf is -1, so mid(0) keeps the whole
    // name.
    return full.mid(full.lastIndexOf(QLatin1Char(':')) + 1);
}

const std::vector<const QMetaObject*>& wantedDialogs() {
    return wanted();
}

bool noteWantedDialog(const QMetaObject& type) {
    wanted().push_back(&type);
    return true;
}

DialogSource& dialogs() {
    return *currentSource();
}

void setDialogSource(DialogSource* source) {
    currentSource() = source ? source : &noDialogs();
}

DocumentWindow* activeDocument() {
    const ActiveDocumentSource& source = currentDocumentSource();
    // An empty std::function would throw when called, so it is tested first.
    return source ? source() : nullptr;
}

void setActiveDocumentSource(ActiveDocumentSource source) {
    currentDocumentSource() = std::move(source);
}

} // namespace korvane::ui
