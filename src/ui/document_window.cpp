/*
 * Keeps a document window's status line, and derives dialog captions and file extensions from text
 * alone, without touching the disk.
 */
#include "ui/document_window.h"

#include <QWidget>

#include <algorithm>

namespace korvane::ui {

void DocumentWindow::setStatusMessage(const QString& text) {
    statusMessage_ = text;
    if (statusWatcher_)
        statusWatcher_();
}

QString titleFor(const QString& what, const QWidget* documentWindow) {
    if (!documentWindow)
        return what;
    QString caption = documentWindow->windowTitle();
    // Qt's placeholder for the modified mark, not part of the name.
    caption.remove("[*]");
    return caption.isEmpty() ? what : what + " - " + caption;
}

QString fileExtension(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype sep =
        std::max({path.lastIndexOf('\\'), path.lastIndexOf('/'), path.lastIndexOf(':')});
    // For "C:\a.b\FILE" the dot is at 4 and the last separator at 6, so there is no extension.
    if (dot < 0 || dot < sep)
        return {};
    return path.mid(dot).toUpper();
}

} // namespace korvane::ui
