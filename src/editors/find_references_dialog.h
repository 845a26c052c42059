#pragma once
// Find References: every place that names one flight group, as a list beside the mission.
// It stays open while Go To opens the editors, follows every change of the document and
// shows the group selected in the mission window's list.
#include <QDialog>
#include <vector>

#include "korvane/logic/find_references.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace korvane::ui {

class MissionDocument;

class TFindReferencesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFindReferencesDlg(MissionDocument& doc, QWidget* parent = nullptr);

    // The places naming flight group index; with none, the list is replaced by the
    // sentence that says so.
    void showGroup(int index);
    int group() const { return index_; }
    const std::vector<logic::ReferencePlace>& places() const { return places_; }

    QTreeWidget* list() const { return list_; }
    QLabel* caption() const { return caption_; }

signals:
    // The line chosen by double-click, Enter or "Go To": open its editor there.
    void goTo(const logic::ReferencePlace& place);

public slots:
    void GoToClick();
    // Fills again from the document, keeping the group and the chosen line.
    void refresh();
    // The mission window's list chose another group; ignored while a Go To opens an
    // editor, which selects the group that holds the place.
    void followSelection(int index);

private:
    MissionDocument& doc_;
    std::vector<logic::ReferencePlace> places_;
    QLabel* caption_;
    QTreeWidget* list_;
    QPushButton* goTo_;
    int index_ = -1;
    bool jumping_ = false;
};

} // namespace korvane::ui
