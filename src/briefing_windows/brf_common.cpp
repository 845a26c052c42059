/*
 * Converts between briefing data and the controls that show it, and reports failed input. Text
 * helpers turn library strings into Qt lines, fillCodeList and listCode form a pair that carries a
 * code through a drop-down list, and readIntField throws the range errors that tryStore shows to
 * the user.
 */
#include "briefing_windows/brf_common.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>

#include "korvane/core/error.h"
#include "korvane/forms/field_store.h"
#include "korvane/mission/code_tables.h"
#include "korvane/mission/conditions.h"
#include "ui/code_texts.h"
#include "ui/help.h"
#include "ui/library_lines.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"

namespace korvane::ui {

QStringList gameTextLines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const auto& l : lines)
        out << fromGameText(l);
    return out;
}

QStringList briefingColorNames() {
    return codeTexts(codes::textTagColour.list());
}

QStringList textEntryLines(const std::array<TBriefingTextEntry, 32>& entries) {
    QStringList out;
    // A free entry still takes up a line, so a line's position equals its entry's index.
    for (const auto& e : entries)
        out << (e.isFree() ? QString() : fromGameText(e.Text));
    return out;
}

int readIntField(const QString& text, int lo, int hi, int fallback) {
    // The pattern decides between fallback and error: "12x" gives the fallback, but "-5" with lo 0
    // is a number and throws.
    static const QRegularExpression number("^\\s*[+-]?[0-9]+\\s*$");
    if (!number.match(text).hasMatch())
        return fallback;
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    // Too many digits for a 64-bit number is out of range all the same.
    if (!ok || v < lo || v > hi)
        throw RangeError();
    return static_cast<int>(v);
}

// Catches the library's Error and types derived from it; other exceptions pass through to the
// caller.
bool tryStore(QWidget* parent, const std::function<void()>& store, QWidget* focusOnError) {
    try {
        store();
        return true;
    } catch (const Error& e) {
        const auto* field = dynamic_cast<const FieldError*>(&e);
        prompt().error(parent,
                       field ? shownFieldError(field->cause(), field->place())
                             : libraryText(QString::fromStdString(e.what())),
                       QCoreApplication::translate("korvane::ui::Briefing", "Error"));
        if (focusOnError)
            focusOnError->setFocus();
        return false;
    }
}

void fillCodeList(QComboBox* list, const QStringList& names, int code) {
    const QSignalBlocker block(list);
    list->clear();
    for (int i = 0; i < names.size(); ++i)
        list->addItem(names[i], i);
    // With 5 names, code 9 is appended at position 5 with 9 as its data; the min below then
    // selects position 5, and listCode returns 9. Code 3 selects position 3 directly.
    if (code >= names.size())
        list->addItem(QString::fromStdString(extraEntryText(code)), code);
    list->setCurrentIndex(code < 0 ? -1 : std::min<int>(code, static_cast<int>(names.size())));
}

int listCode(const QComboBox* list) {
    return list->currentIndex() < 0 ? -1 : list->currentData().toInt();
}

void fillStringBox(QComboBox* box, const QStringList& lines, int selected) {
    box->clear();
    box->addItems(lines);
    // A position outside the lines blanks the edit text, as Qt selects the first line when an
    // empty box is filled.
    if (selected >= 0 && selected < box->count())
        box->setCurrentIndex(selected);
    else
        box->setEditText(QString());
}

} // namespace korvane::ui
