#pragma once
// "Recover Unsaved Work": what editors that crashed or were killed kept, newest first,
// each with its file's name, where it was and when it was kept. "Recover" (the default),
// "Discard" and "Later" act on the copies selected (all at first); closing the dialog
// keeps the rest for the next start.
#include <QDialog>
#include <functional>

#include "ui/recovery_store.h"

class QTreeWidget;

namespace korvane::ui {

enum class RecoveryChoice { Recover, Discard, Later };

class TRecoveryDlg : public QDialog {
    Q_OBJECT
public:
    // act runs for each copy chosen, in the list's order.
    TRecoveryDlg(QWidget* parent, const QList<RecoveryCopy>& copies,
                 std::function<void(const RecoveryCopy&, RecoveryChoice)> act);

    QTreeWidget* list() const { return list_; }
    // Presses the button of choice on the selected copies (what the buttons do).
    void choose(RecoveryChoice choice);

private:
    QTreeWidget* list_;
    QList<RecoveryCopy> copies_;
    std::function<void(const RecoveryCopy&, RecoveryChoice)> act_;
};

} // namespace korvane::ui
