#pragma once
// Find References: every place that names one flight group, as a list; the chosen line
// tells the caller which editor to open where.
#include <QDialog>
#include <optional>
#include <vector>

#include "korvane/logic/find_references.h"

class QLabel;
class QTreeWidget;

namespace korvane::ui {

class TFindReferencesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFindReferencesDlg(QWidget* parent = nullptr);

    // The places naming flight group index; with none, the list is replaced by the
    // sentence that says so.
    void fill(const Mission& mission, int index);

    // The line chosen by double-click, Enter or "Go To"; none after Close.
    std::optional<logic::ReferencePlace> chosen() const;

    QTreeWidget* list() const { return list_; }
    QLabel* caption() const { return caption_; }

public slots:
    void GoToClick();

private:
    std::vector<logic::ReferencePlace> places_;
    QLabel* caption_;
    QTreeWidget* list_;
    int chosen_ = -1;
};

// fill, show modally; the place chosen, if any.
std::optional<logic::ReferencePlace> findReferences(TFindReferencesDlg& dlg, const Mission& m,
                                                    int index);

} // namespace korvane::ui
