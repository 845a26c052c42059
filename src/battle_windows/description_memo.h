#pragma once
// MsnDesc: the memo of a mission's description. It wraps words at a fixed width,
// and each line as the memo shows it is one line of the description, so what
// the designer sees is what the game gets.
#include <QTextEdit>
#include <string>
#include <vector>

namespace korvane::ui {

class TDescriptionMemo : public QTextEdit {
    Q_OBJECT
public:
    explicit TDescriptionMemo(QWidget* parent = nullptr);

    // The width the lines wrap at, in pixels.
    int wrapWidth() const { return lineWrapColumnOrWidth(); }

    // One paragraph per line.
    void setLines(const std::vector<std::string>& lines);
    // The lines as shown: every paragraph broken where the memo wraps it. The space
    // at a wrap belongs to no line. While the text is still the one setLines gave,
    // the lines given come back unchanged, so that a description nobody edited is
    // saved as it was read, however wide its lines.
    std::vector<std::string> lines() const;

private:
    std::vector<std::string> wrappedLines() const;

    std::vector<std::string> given_;
    QString givenText_;
};

} // namespace korvane::ui
