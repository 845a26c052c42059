#include "app/document_kinds.h"

#include "app/mission_window.h"

namespace korvane::ui {

namespace {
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
    for (const DocumentKind& k : kinds())
        if (k.extension == ext && k.create)
            return &k;
    return nullptr;
}

} // namespace korvane::ui
