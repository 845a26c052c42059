/*
 * Shows what a mission check found, in a read-only text box with a Close button. The same dialog
 * serves one report after another: showReport fetches it from dialogs(), turns the 8-bit lines or
 * the findings into display text, passes them to setReport and runs the dialog modally. setReport
 * then picks one of two forms, fixed-pitch columns that setLines widens the dialog for, or
 * paragraphs wrapped to the present width.
 */
#include "app/ewh_dialog.h"

#include "app/report_texts.h"
#include "ui/deferred_build.h"
#include "ui/game_text.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/modal.h"
#include "ui/services.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace korvane::ui {

TEWHDlg::TEWHDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TEWHDlg>());
    setWindowTitle(tr("Save Mission Results"));
    setHelpTopic(this, help_context::EWHDlg);
    // Data and CloseBtn are assigned only in this lambda, so setLines, setReport and lines must
    // not run before it has.
    buildOnFirstUse(this, [this] {
        Data = new QPlainTextEdit(this);
        Data->setObjectName("Data");
        Data->setReadOnly(true);
        Data->setLineWrapMode(QPlainTextEdit::NoWrap);
        Data->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Data->setBackgroundRole(QPalette::Button);
        QPalette pal = Data->palette();
        // The text box paints its background with Base; giving that the Button colour makes it
        // look like part of the dialog, not like a field to type in.
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        Data->setPalette(pal);
        // The report lines up its continuation lines with spaces.
        QFont mono("Monospace");
        mono.setStyleHint(QFont::TypeWriter);
        Data->setFont(mono);
        CloseBtn = new QPushButton(tr("&Close"), this);
        CloseBtn->setObjectName("CloseBtn");
        CloseBtn->setDefault(true);
        connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(CloseBtn);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Data);
        layout->addLayout(buttons);
        resize(720, 300);
    });
}

void TEWHDlg::setLines(const QStringList& lines) {
    Data->setPlainText(lines.join('\n'));
    // Wide enough for the longest line (up to the screen), so no report scrolls sideways.
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, Data->fontMetrics().horizontalAdvance(line));
    const QMargins margins = layout()->contentsMargins();
    // All that takes width beside the text: layout margins, the frame on both sides, the scroll
    // bar that is always shown, the document's margin on both sides, and 4 pixels to spare.
    const int chrome = margins.left() + margins.right() + 2 * Data->frameWidth() +
                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                       2 * static_cast<int>(Data->document()->documentMargin()) + 4;
    int want = widest + chrome;
    // On a screen with 1920 usable pixels the dialog is made at most 1880 wide.
    if (const QScreen* s = screen())
        want = std::min(want, s->availableGeometry().width() - 40);
    // The dialog only grows here, so a width the user has set, or an earlier long report needed,
    // is kept.
    if (want > width())
        resize(want, height());
}

void TEWHDlg::setReport(const QString& caption, const QStringList& lines, bool wrapped) {
    setWindowTitle(caption);
    if (!wrapped) {
        // An earlier wrapped report may have left the dialog's own font here. The fixed-pitch one
        // must be back before setLines, which measures the lines with Data's font.
        QFont mono("Monospace");
        mono.setStyleHint(QFont::TypeWriter);
        Data->setFont(mono);
        Data->setLineWrapMode(QPlainTextEdit::NoWrap);
        setLines(lines);
        return;
    }
    // Paragraphs need no columns: the dialog's own font, wrapped to its width, a blank
    // line between two.
    Data->setFont(font());
    Data->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Data->setPlainText(lines.join("\n\n"));
}

QStringList TEWHDlg::lines() const {
    const QString text = Data->toPlainText();
    // Dropping empty parts undoes the blank lines of the wrapped form: "a\n\nb" gives "a" and "b".
    // An empty line within a report is dropped too.
    return text.split('\n', Qt::SkipEmptyParts);
}

void showReport(const QString& caption, const std::vector<std::string>& lines) {
    auto* dlg = dialogs().get<TEWHDlg>();
    if (!dlg)
        return;
    QStringList shown;
    for (const std::string& line : lines)
        shown << fromGameText(line);
    dlg->setReport(caption, shown);
    execDialog(*dlg);
}

void showReport(const QString& caption, const std::vector<Finding>& findings) {
    auto* dlg = dialogs().get<TEWHDlg>();
    if (!dlg)
        return;
    // shownReport decides along with the texts whether they are wrapped; the overload for plain
    // lines leaves wrapped at false and so shows columns.
    const ShownReport shown = shownReport(findings);
    dlg->setReport(caption, shown.lines, shown.wrapped);
    execDialog(*dlg);
}

} // namespace korvane::ui
