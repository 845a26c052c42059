#include "ui/services.h"

namespace korvane::ui {

namespace {

class NoDialogs : public DialogSource {
public:
    QWidget* widget(const QString&) override { return nullptr; }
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

} // namespace

DialogSource& dialogs() {
    return *currentSource();
}

void setDialogSource(DialogSource* source) {
    currentSource() = source ? source : &noDialogs();
}

DocumentWindow* activeDocument() {
    const ActiveDocumentSource& source = currentDocumentSource();
    return source ? source() : nullptr;
}

void setActiveDocumentSource(ActiveDocumentSource source) {
    currentDocumentSource() = std::move(source);
}

} // namespace korvane::ui
