// Documents brought back from a recovery copy.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/document_kinds.h"
#include "app/main_window.h"
#include "korvane/core/error.h"
#include "ui/document_window.h"

namespace korvane::ui {

// The copy goes into a temporary directory and is loaded from there; dir removes both when the
// function returns or throws.
DocumentWindow* TTIEMainWindow::openRecovered(const QString& kindId, const QString& copy,
                                              const QString& path, bool untitled,
                                              const FileStamp& seen) {
    const DocumentKind* kind = documentKindById(kindId);
    if (!kind)
        throw Error(TTIEMainWindow::tr("the editor opens no document of the kind \"%1\"")
                        .arg(kindId)
                        .toStdString());
    // Read under the file's own name: a battle's bytes name the file they are in.
    QTemporaryDir dir;
    const QString name = QFileInfo(path).fileName();
    const QString file = dir.filePath(name.isEmpty() ? "NONAME1" : name);
    if (!dir.isValid() || !QFile::copy(copy, file))
        throw Error(TTIEMainWindow::tr("the copy cannot be read").toStdString());
    DocumentWindow* doc = createDocument(*kind, prefs_);
    doc->setDocumentPath(path, untitled);
    try {
        doc->load(file);
    } catch (...) {
        // The window has not reached addDocument() yet, so it is deleted here before the error
        // goes on to the caller.
        delete doc->widget();
        throw;
    }
    // load() was given the temporary file, so the path is set again: the document must not stay
    // tied to a file that goes with dir.
    doc->setDocumentPath(path, untitled);
    doc->markModified();
    addDocument(doc);
    // An untitled document has no file of its own to stamp.
    if (!untitled)
        stampFile(*doc, &seen);
    return doc;
}

} // namespace korvane::ui
