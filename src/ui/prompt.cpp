/*
 * Puts messages, questions and file choices to the user through one Prompt object, which callers
 * get from prompt(). By default that is a lazily built one on Qt's own dialogs; setPrompt() puts
 * another in its place. ScriptedPrompt shows nothing: it logs what it was asked and answers from
 * queues filled beforehand, oldest first. File names typed into the Qt save and open-or-new
 * dialogs pass through withoutRepeatedExtension() before anyone sees them.
 */
#include "ui/prompt.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "korvane/core/file_io.h"

namespace korvane::ui {

QString shownPath(const QString& path) {
    // Must be a named variable, as the view below points into its bytes. The explicit size carries
    // a path with a null character through whole.
    const QByteArray utf8 = path.toUtf8();
    return QString::fromStdString(escapeControls(std::string_view(utf8.data(), utf8.size())));
}

namespace {

class QtPrompt : public Prompt {
public:
    // Prompt takes the text before the caption and QMessageBox the other way round, so the two
    // change places here and in the methods below.
    void error(QWidget* parent, const QString& text, const QString& caption) override {
        QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
    }
    void info(QWidget* parent, const QString& text, const QString& caption) override {
        QMessageBox::information(parent, caption, text, QMessageBox::Ok);
    }
    // Anything but Yes counts as no, including a box closed without an answer.
    bool askYesNo(QWidget* parent, const QString& text, const QString& caption) override {
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
        auto r = QMessageBox::question(parent, caption, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // A box closed without a choice ends up as Cancel, so the caller does not go on.
        return r == QMessageBox::Yes  ? Answer::Yes
               : r == QMessageBox::No ? Answer::No
                                      : Answer::Cancel;
    }
    // No is the default button, so a Return pressed without reading declines; askYesNo() leaves
    // the default to Qt.
    bool askYesNoSafely(QWidget* parent, const QString& text, const QString& caption) override {
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    Answer askYesNoCancelSafely(QWidget* parent, const QString& text,
                                const QString& caption) override {
        // Here Cancel is the default button, for the same reason.
        auto r = QMessageBox::question(parent, caption, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::Cancel);
        return r == QMessageBox::Yes  ? Answer::Yes
               : r == QMessageBox::No ? Answer::No
                                      : Answer::Cancel;
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selectedFilter) override {
        // Qt writes the filter the user ended with into this copy; it is not passed back.
        QString sel = selectedFilter;
        return QFileDialog::getOpenFileName(parent, caption, dir, filter, &sel);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selectedFilter) override {
        QString sel = selectedFilter;
        // A cancelled dialog gives an empty name, which comes through the trimming still empty.
        return withoutRepeatedExtension(
            QFileDialog::getSaveFileName(parent, caption, dir, filter, &sel));
    }
    QString openOrNewFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& selectedFilter,
                              const QString& defaultSuffix) override {
        QFileDialog dlg(parent, caption, dir, filter);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        // AnyFile lets the user type a name that does not exist yet, which an ordinary open dialog
        // would refuse.
        dlg.setFileMode(QFileDialog::AnyFile);
        dlg.setDefaultSuffix(defaultSuffix);
        if (!selectedFilter.isEmpty())
            dlg.selectNameFilter(selectedFilter);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        // The trimmed name is the one looked up, asked about and returned, so all three agree.
        const QString name = withoutRepeatedExtension(dlg.selectedFiles().first());
        if (QFileInfo::exists(name))
            return name;
        const QString text =
            QDir::toNativeSeparators(name) + "\nThis file does not exist.\nCreate the file?";
        // Declining gives the same empty name as cancelling the dialog; the file itself is not
        // created here.
        return askYesNo(parent, text, caption) ? name : QString();
    }
};

QtPrompt& qtPrompt() {
    static QtPrompt p;
    return p;
}

// Not owned; null stands for the Qt prompt.
Prompt* current = nullptr;

} // namespace

// Takes off one repeat, whatever its case: in "m1.tie.TIE" the dots are at 2 and 6, ".tie" matches
// ".TIE", and the first 6 characters, "m1.tie", remain. "a.tie.tie.tie" keeps two.
QString withoutRepeatedExtension(const QString& name) {
    // Only the last part of the path is searched, so dots in folder names play no role.
    const QString base = QFileInfo(name).fileName();
    const qsizetype last = base.lastIndexOf('.');
    // Covers no dot at all and a lone leading one. It also keeps last - 1 from becoming -1, which
    // lastIndexOf takes as the end of the string.
    if (last <= 0)
        return name;
    const qsizetype before = base.lastIndexOf('.', last - 1);
    if (before < 0)
        return name;
    const QString ext = base.mid(last);
    // An extension of just a dot does not count, so "a.." keeps both.
    if (ext.size() < 2 || ext.compare(base.mid(before, last - before), Qt::CaseInsensitive) != 0)
        return name;
    return name.left(name.size() - ext.size());
}

// Looked up at each call; a reference kept across setPrompt() would still name the old prompt.
Prompt& prompt() {
    return current ? *current : qtPrompt();
}

// The caller keeps ownership: p must live until another is installed, and the returned pointer
// serves to put the former one back. Null returns to the Qt dialogs.
Prompt* setPrompt(Prompt* p) {
    Prompt* old = current;
    current = p;
    return old;
}

void showError(QWidget* parent, const std::exception& e) {
    // The library's messages are UTF-8: file names in them may be any name.
    prompt().error(parent, QString::fromUtf8(e.what()), kApplicationTitle);
}

void ScriptedPrompt::error(QWidget*, const QString& text, const QString& caption) {
    shown.append({"error", caption, text});
}
void ScriptedPrompt::info(QWidget*, const QString& text, const QString& caption) {
    shown.append({"info", caption, text});
}
bool ScriptedPrompt::askYesNo(QWidget*, const QString& text, const QString& caption) {
    shown.append({"yesno", caption, text});
    // With no answer left, the reply is that of a user who declines.
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
Prompt::Answer ScriptedPrompt::askYesNoCancel(QWidget*, const QString& text,
                                              const QString& caption) {
    shown.append({"yesnocancel", caption, text});
    return yesNoCancelAnswers.isEmpty() ? Answer::Cancel : yesNoCancelAnswers.takeFirst();
}
bool ScriptedPrompt::askYesNoSafely(QWidget*, const QString& text, const QString& caption) {
    // Logged as the same kind as askYesNo() and fed from the same queue; only the last field tells
    // them apart.
    shown.append({"yesno", caption, text, true});
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
Prompt::Answer ScriptedPrompt::askYesNoCancelSafely(QWidget*, const QString& text,
                                                    const QString& caption) {
    shown.append({"yesnocancel", caption, text, true});
    return yesNoCancelAnswers.isEmpty() ? Answer::Cancel : yesNoCancelAnswers.takeFirst();
}
QString ScriptedPrompt::openFileName(QWidget*, const QString& caption, const QString& dir,
                                     const QString&, const QString& selectedFilter) {
    shown.append({"open", caption, {}});
    // Open and save add to both lists at each call, so equal indexes in them belong to the same
    // dialog.
    fileDialogStarts << dir;
    fileDialogFilters << selectedFilter;
    // Open and save draw from one queue, so names must be queued in the order the dialogs come; an
    // empty queue acts as a cancelled dialog.
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}
QString ScriptedPrompt::saveFileName(QWidget*, const QString& caption, const QString& dir,
                                     const QString&, const QString& selectedFilter) {
    shown.append({"save", caption, {}});
    fileDialogStarts << dir;
    fileDialogFilters << selectedFilter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}
// One entry for each logged call, in order; file dialogs give an empty string, so the indexes
// match those of shown.
QStringList ScriptedPrompt::texts() const {
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

} // namespace korvane::ui
