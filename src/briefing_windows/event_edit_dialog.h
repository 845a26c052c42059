#pragma once
// "Event Properties": one briefing event by its numbers.
#include <QDialog>

#include "korvane/briefing/dialog_store.h"
#include "korvane/mission/event_table.h"

class QComboBox;
class QLineEdit;

namespace korvane::ui {

class TEventEditDlg : public QDialog {
    Q_OBJECT
public:
    explicit TEventEditDlg(QWidget* parent = nullptr);

    void fill(const TBriefingEvent& event);
    // The event the boxes describe; a box or list left as filled keeps the event's value
    // (a colour past the list shows as one more entry). RangeError for a typed number that
    // does not fit its 16-bit field or an event type without selection.
    TBriefingEvent store() const;
    // The event stored by the last accepted OK.
    const TBriefingEvent& storedEvent() const { return result_; }

    void accept() override;

    QLineEdit* Time;
    QComboBox* Event;
    QLineEdit* Tag;
    QComboBox* Color;
    QLineEdit* X;
    QLineEdit* Y;

private:
    EventForm form() const;

    TBriefingEvent event_;
    EventForm filled_;
    TBriefingEvent result_;
};

} // namespace korvane::ui
