#pragma once
// The 32 tags or the 32 strings of a mission in a two-column grid.
#include <QDialog>

#include <array>

#include "korvane/briefing/dialog_store.h"
#include "korvane/mission/event_table.h"

class QTableWidget;

namespace korvane::ui {

using TextEntries = std::array<TBriefingTextEntry, 32>;

class TTagStrEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit TTagStrEditDialog(QWidget* parent = nullptr);

    static constexpr const char* TagCaption = QT_TR_NOOP("Tag Editor");
    static constexpr const char* StringCaption = QT_TR_NOOP("String Editor");

    // caption: TagCaption or StringCaption (shown translated).
    void fill(const QString& caption, const TextEntries& entries);
    // Every row's text, as the entries would hold it; a row still showing its first
    // text keeps its entry whole. RangeError for a text longer than its 16-bit length allows.
    TextEntries store() const;
    const TextEntries& entries() const { return result_; }

    void accept() override;

    QTableWidget* StrGrid;

private:
    TextCells cells() const;

    TextEntries entries_{};
    TextCells filled_{};
    TextEntries result_{};
};

} // namespace korvane::ui
