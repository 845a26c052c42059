#include "ui/document_window.h"

#include <algorithm>

namespace korvane::ui {

void DocumentWindow::setStatusMessage(const QString& text) {
    statusMessage_ = text;
    if (statusWatcher_)
        statusWatcher_();
}

QString fileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype sep =
        std::max({path.lastIndexOf('\\'), path.lastIndexOf('/'), path.lastIndexOf(':')});
    if (dot < 0 || dot < sep)
        return {};
    return path.mid(dot).toUpper();
}

} // namespace korvane::ui
