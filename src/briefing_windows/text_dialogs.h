#pragma once
// The dialogs that pick a map text or a title/caption text for the briefing canvas.
// OK with an empty text is refused with a message: no entry stands for "no text".
#include <QDialog>

#include "korvane/briefing/dialog_store.h"
#include <QStringList>

class QComboBox;
class QListWidget;
class QPushButton;

namespace korvane::ui {

// "Add Text": a new text on the map, its text position and colour.
class TAddTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAddTextDlg(QWidget* parent = nullptr);
    // tagLines: the 32 tag texts; positionLines: what each text position shows now.
    // firstPosition: the row Position selects (the first free one).
    void fill(const QStringList& tagLines, const QStringList& positionLines, int firstPosition = 0);
    QString text() const;
    int position() const;
    int color() const;
    // Refuses an empty text and stays open.
    void accept() override;

    QComboBox* StringBox;
    QListWidget* Position;
    QComboBox* Color;
};

// Title or caption text; the caption is set before each use.
class TCaptionTitleDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCaptionTitleDlg(QWidget* parent = nullptr);
    void fill(const QString& caption, const QStringList& stringLines);
    QString text() const;
    void accept() override;

    QComboBox* StringBox;
};

// "Briefing String Properties": a placed text's tag and colour, or deleting it.
class TBrfStringPropsDlg : public QDialog {
    Q_OBJECT
public:
    // The result of exec() for "Delete This String".
    static constexpr int DeleteResult = 2;

    explicit TBrfStringPropsDlg(QWidget* parent = nullptr);
    // A tag outside the list shows no text; a colour past the list shows as one more
    // entry, selected.
    void fill(const QStringList& tagLines, int tag, int color);
    QString text() const;
    int color() const; // the colour code; -1 when no colour is selected
    // What the controls showed right after fill, and what they show now.
    const TextPropsForm& filledForm() const { return filled_; }
    TextPropsForm form() const;
    // An empty text is refused only when it was typed: left as filled, it keeps the tag.
    void accept() override;

    QComboBox* StringBox;
    QComboBox* Color;
    QPushButton* DeleteBtn;

private:
    TextPropsForm filled_;
};

} // namespace korvane::ui
