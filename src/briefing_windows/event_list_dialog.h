#pragma once
// "Briefing Event Editor": the briefing script as a list, edited on a copy of the table.
#include <QDialog>

#include <vector>

#include "korvane/briefing/event_list.h"
#include "korvane/mission/event_table.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korvane::ui {

class TEventEditDlg;

class TBrfEventDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBrfEventDlg(QWidget* parent = nullptr);

    // Takes a full copy of the table; the dialog changes only its copy.
    void fill(const TBriefingEventTable& table);
    const TBriefingEventTable& table() const { return table_; }
    // What OK puts back into the mission: the copy with duplicates removed, the later
    // event in table order surviving.
    TBriefingEventTable resultTable() const;

    // The table index of the event behind the selected line, or -1.
    int selectedEvent() const;
    TEventEditDlg* editor() const { return editor_; }

    QListWidget* ListBox1;
    QPushButton* NewBtn;
    QPushButton* DelBtn;
    QPushButton* EditBtn;
    QLabel* NumEvents;

public slots:
    void NewBtnClick();
    void DeleteEvent();
    void EditBtnClick();

private:
    void fillList();
    void selectEvent(int index);
    // Inserts into the copy without removing duplicates; the table index of the new
    // event, or -1 (with "Too many events." shown) when the copy cannot take it.
    int insertEvent(TBriefingEventTable& table, const TBriefingEvent& event);

    TBriefingEventTable table_;
    std::vector<EventListEntry> entries_;
    TEventEditDlg* editor_;
};

} // namespace korvane::ui
