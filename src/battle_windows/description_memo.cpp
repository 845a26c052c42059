#include "battle_windows/description_memo.h"
#include "ui/game_text.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace korvane::ui {

namespace {

constexpr int kWrapWidth = 250;

} // namespace

TDescriptionMemo::TDescriptionMemo(QWidget* parent) : QTextEdit(parent) {
    setObjectName("MsnDesc");
    setAcceptRichText(false);
    // A tab belongs in no description line; Tab moves on to the buttons.
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(kWrapWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As wide as the lines it wraps, so the memo shows no room they cannot use.
    setFixedWidth(kWrapWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
}

void TDescriptionMemo::setLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const auto& l : lines)
        text << fromGameText(l);
    setPlainText(text.join('\n'));
    given_ = lines;
    // The raw text, as the plain text import made it (line breaks inside a line
    // become paragraphs), is what an unedited memo still holds.
    givenText_ = document()->toRawText();
}

std::vector<std::string> TDescriptionMemo::lines() const {
    if (document()->toRawText() == givenText_)
        return given_;
    return wrappedLines();
}

std::vector<std::string> TDescriptionMemo::wrappedLines() const {
    // The document's own layout may not have run yet (a hidden tab), so break each
    // paragraph afresh, the way the memo breaks it: same font, width and wrap mode.
    const qreal width = wrapWidth() - 2 * document()->documentMargin();
    QTextOption option;
    option.setWrapMode(wordWrapMode());
    std::vector<std::string> out;
    if (document()->isEmpty())
        return out;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextLayout layout(text, document()->defaultFont());
        layout.setTextOption(option);
        layout.beginLayout();
        std::vector<QString> pieces;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            pieces.push_back(text.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
        if (pieces.empty())
            pieces.emplace_back();
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            while (pieces[i].endsWith(' '))
                pieces[i].chop(1);
        }
        for (const QString& p : pieces)
            out.push_back(toGameText(p));
    }
    // The caret's place after a final line break is no line of its own.
    if (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

} // namespace korvane::ui
