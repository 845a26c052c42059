/*
 * Keeps one list of document kinds for the whole program and finds the kind that fits an id, a
 * file extension or an open window. The lookups return pointers into that list, so a pointer must
 * not be kept across a registration, which can move or overwrite the entries. A window carries
 * only its kind's id, as a dynamic property.
 */
#include "app/document_kinds.h"

#include <QVariant>
#include <QWidget>

#include "app/mission_window.h"

namespace korvane::ui {

namespace {
const char* kKindProperty = "korvaneDocumentKind";

std::vector<DocumentKind>& kinds() {
    static std::vector<DocumentKind> k{
        {kMissionKind, ".TIE", [](TPreferences& p) { return new TTIEMissionWindow(p); }},
    };
    return k;
}
} // namespace

void registerDocumentKind(DocumentKind kind) {
    for (DocumentKind& k : kinds())
        if (k.id == kind.id) {
            k = std::move(kind);
            return;
        }
    kinds().push_back(std::move(kind));
}

const DocumentKind* documentKindById(const QString& id) {
    for (const DocumentKind& k : kinds())
        if (k.id == id && k.create)
            return &k;
    return nullptr;
}

const DocumentKind* documentKindByExtension(const QString& extension) {
    const QString ext = extension.toUpper();
    // Only the argument is upper-cased, so a kind must be registered with an upper-case extension,
    // dot included.
    for (const DocumentKind& k : kinds())
        if (k.extension == ext && k.create)
            return &k;
    return nullptr;
}

DocumentWindow* createDocument(const DocumentKind& kind, TPreferences& prefs) {
    DocumentWindow* doc = kind.create(prefs);
    doc->widget()->setProperty(kKindProperty, kind.id);
    return doc;
}

const DocumentKind* documentKindOf(DocumentWindow& doc) {
    return documentKindById(doc.widget()->property(kKindProperty).toString());
}

QString withKindExtension(const QString& path, const DocumentKind& kind, bool replaceOther) {
    const QString ext = fileExtension(path);
    if (ext.isEmpty() || ext == ".")
        return path.left(path.size() - ext.size()) + kind.extension.toLower();
    // For a battle, "a.tie" becomes "a.lfd", but "a.txt" belongs to no registered kind and stays.
    if (replaceOther && ext != kind.extension) {
        const DocumentKind* other = documentKindByExtension(ext);
        if (other && other->id != kind.id)
            return path.left(path.size() - ext.size()) + kind.extension.toLower();
    }
    return path;
}

} // namespace korvane::ui
