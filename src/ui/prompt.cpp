/*
 * Puts the application's message boxes and file dialogs behind one replaceable Prompt. Callers ask
 * prompt() for the object in use: the one last given to setPrompt, or a Qt implementation built on
 * first need. The Qt one runs modal boxes and sends its file dialogs through makeReadable before
 * they open, then drops a doubled extension from names that may be new. The scripted one opens no
 * window: it records each request and answers from queues filled beforehand.
 */
#include "ui/prompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

#include "korvane/core/file_io.h"
#include "ui/library_texts.h"

namespace korvane::ui {

// Translated at each call rather than stored, so a default caption follows a translator installed
// later.
QString errorCaption() {
    return QCoreApplication::translate("korvane::ui::Prompt", "Error");
}

// Goes through UTF-8 because escapeControls works on bytes. The view points into utf8, so that
// array has to stay a named local until the call is over.
QString shownPath(const QString& path) {
    const QByteArray utf8 = path.toUtf8();
    return QString::fromStdString(escapeControls(std::string_view(utf8.data(), utf8.size())));
}

namespace {

// Holds no data, so one shared instance can serve every caller.
class QtPrompt : public Prompt {
public:
    void error(QWidget* parent, const QString& text, const QString& caption) override {
        QMessageBox::critical(parent, caption, text, QMessageBox::Ok);
    }
    void info(QWidget* parent, const QString& text, const QString& caption) override {
        QMessageBox::information(parent, caption, text, QMessageBox::Ok);
    }
    // Any result other than Yes counts as No, including a box that was dismissed.
    bool askYesNo(QWidget* parent, const QString& text, const QString& caption) override {
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    }
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& caption) override {
        auto r = QMessageBox::question(parent, caption, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Whatever is neither Yes nor No becomes Cancel, so closing the box cannot be taken for a
        // decision.
        return r == QMessageBox::Yes  ? Answer::Yes
               : r == QMessageBox::No ? Answer::No
                                      : Answer::Cancel;
    }
    bool askYesNoSafely(QWidget* parent, const QString& text, const QString& caption) override {
        // The last argument is the default button, the one Return presses; the plain variant
        // leaves that choice to Qt.
        return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    }
    Answer askYesNoCancelSafely(QWidget* parent, const QString& text,
                                const QString& caption) override {
        auto r = QMessageBox::question(parent, caption, text,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                       QMessageBox::Cancel);
        return r == QMessageBox::Yes  ? Answer::Yes
               : r == QMessageBox::No ? Answer::No
                                      : Answer::Cancel;
    }
    // As QFileDialog::getOpenFileName and getSaveFileName make theirs, made readable.
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selectedFilter) override {
        return chosen(parent, caption, dir, filter, selectedFilter, QFileDialog::AcceptOpen,
                      QFileDialog::ExistingFile);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter, const QString& selectedFilter) override {
        return withoutRepeatedExtension(chosen(parent, caption, dir, filter, selectedFilter,
                                               QFileDialog::AcceptSave, QFileDialog::AnyFile));
    }
    // Builds its own dialog instead of using chosen(), since a folder has no name filter, suffix
    // or accept mode to set.
    QString existingFolder(QWidget* parent, const QString& caption, const QString& dir) override {
        QFileDialog dlg(parent, caption, dir);
        dlg.setFileMode(QFileDialog::Directory);
        dlg.setOption(QFileDialog::ShowDirsOnly);
        makeReadable(dlg);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        return dlg.selectedFiles().first();
    }
    QString saveFileNameUnconfirmed(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, const QString& selectedFilter) override {
        // The empty braces stand for the default suffix, which has to be given to reach the
        // options parameter after it.
        return withoutRepeatedExtension(chosen(parent, caption, dir, filter, selectedFilter,
                                               QFileDialog::AcceptSave, QFileDialog::AnyFile, {},
                                               QFileDialog::DontConfirmOverwrite));
    }
    // AnyFile in an Open dialog lets a name through that does not exist yet. The doubled extension
    // goes before the existence check, so the file looked for, named in the question and returned
    // is the same one. Refusing to create it gives the same empty result as cancelling.
    QString openOrNewFileName(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, const QString& selectedFilter,
                              const QString& defaultSuffix) override {
        const QString name = withoutRepeatedExtension(
            chosen(parent, caption, dir, filter, selectedFilter, QFileDialog::AcceptOpen,
                   QFileDialog::AnyFile, defaultSuffix));
        if (name.isEmpty())
            return {};
        if (QFileInfo::exists(name))
            return name;
        const QString text =
            QCoreApplication::translate("korvane::ui::Prompt",
                                        "%1\nThis file does not exist.\nCreate the file?")
                .arg(QDir::toNativeSeparators(name));
        return askYesNo(parent, text, caption) ? name : QString();
    }

private:
    // Shared by the open and save variants. Returns the first selected file, or an empty string
    // when the dialog is cancelled or nothing is selected. With an empty selectedFilter the dialog
    // keeps its own initial filter.
    static QString chosen(QWidget* parent, const QString& caption, const QString& dir,
                          const QString& filter, const QString& selectedFilter,
                          QFileDialog::AcceptMode accept, QFileDialog::FileMode mode,
                          const QString& defaultSuffix = {}, QFileDialog::Options options = {}) {
        QFileDialog dlg(parent, caption, dir, filter);
        // Added to the options already set, so the dialog's existing ones survive.
        dlg.setOptions(dlg.options() | options);
        dlg.setAcceptMode(accept);
        dlg.setFileMode(mode);
        dlg.setDefaultSuffix(defaultSuffix);
        if (!selectedFilter.isEmpty())
            dlg.selectNameFilter(selectedFilter);
        makeReadable(dlg);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        return dlg.selectedFiles().first();
    }
};

// Created on the first call and kept until the program ends, so references to it stay valid
// meanwhile.
QtPrompt& qtPrompt() {
    static QtPrompt p;
    return p;
}

// Null means the Qt prompt; the object pointed to belongs to whoever installed it.
Prompt* current = nullptr;

} // namespace

namespace {

// Widens column to width, never narrows it: a width the user gave it in this dialog stays
// as other folders are shown.
void widenColumn(QHeaderView& header, int column, int width) {
    if (header.sectionSize(column) < width)
        header.resizeSection(column, width);
}

// Each column as wide as the widest of the folder's entries and its title. The window grows,
// within the screen, so that they all show; a name too long for what is left (hundreds of
// letters, a small screen) is cut in the middle rather than push the others out of sight.
void fitColumns(QFileDialog& dialog, QTreeView& view) {
    QHeaderView& header = *view.header();
    // QTreeView's own measure (of the rows in sight and some more), public through the base.
    const auto& items = static_cast<const QAbstractItemView&>(view);
    // The larger of contents and title, so a column whose entries are short, or which has none,
    // still shows its heading.
    const auto wanted = [&](int column) {
        return std::max(items.sizeHintForColumn(column), header.sectionSizeHint(column));
    };
    // The columns after the name are settled first, because the name column gets what they leave.
    // Hidden ones take no space and are not counted.
    int others = 0;
    for (int column = 1; column < header.count(); ++column) {
        if (header.isSectionHidden(column))
            continue;
        widenColumn(header, column, wanted(column));
        others += header.sectionSize(column);
    }
    const QScreen* screen = dialog.screen();
    const int widest = screen ? screen->availableGeometry().width() * 9 / 10 : dialog.width();
    // What the name column could have if the window grew to its limit. With a 1920 pixel screen
    // the limit is 1728; a 900 wide dialog with a 700 wide viewport and 300 for the others leaves
    // 700 + 828 - 300 = 1228. A name wanting 600 is then held to 64 characters, 512 at 8 pixels
    // each.
    const int room = view.viewport()->width() + std::max(0, widest - dialog.width()) - others;
    widenColumn(header, 0,
                std::min({wanted(0), 64 * dialog.fontMetrics().averageCharWidth(), room}));
    // Continuing those numbers, 512 + 300 - 700 = 112 is missing, so the dialog grows from 900 to
    // 1012. The inner max keeps a dialog already wider than the limit from being shrunk.
    const int missing = header.sectionSize(0) + others - view.viewport()->width();
    if (missing > 0)
        dialog.resize(std::min(dialog.width() + missing, std::max(widest, dialog.width())),
                      dialog.height());
}

} // namespace

void makeReadable(QFileDialog& dialog) {
    // Qt's own dialog has a detail view; a native one has no widgets at all.
    auto* view = dialog.findChild<QTreeView*>("treeView");
    if (!view)
        return;
    dialog.setViewMode(QFileDialog::Detail);
    const QFontMetrics fm = dialog.fontMetrics();
    const int ch = fm.averageCharWidth();
    // At least 120 characters by 34 lines, yet the screen bound below wins over this minimum on a
    // small display.
    QSize size(std::max(dialog.width(), 120 * ch),
               std::max(dialog.height(), 34 * fm.lineSpacing()));
    // The dialog is not shown yet at this point, so the parent tells better which screen it will
    // open on.
    const QWidget* anchor = dialog.parentWidget() ? dialog.parentWidget() : &dialog;
    if (const QScreen* screen = anchor->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    // Before the folder is read: room for a long mission name beside its icon. Qt brings back
    // the columns of the last dialog, narrow or as wide as the longest name it showed.
    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
    // Set outright, unlike widenColumn, so an overly wide remembered column is narrowed too. With
    // 8 pixel characters and a 16 pixel icon this gives 256 + 16 + 8 = 280.
    view->header()->resizeSection(0, 32 * ch + icon + 8);
    // The files come in from another thread; each folder shown widens the columns again.
    if (auto* files = qobject_cast<QFileSystemModel*>(view->model()))
        QObject::connect(files, &QFileSystemModel::directoryLoaded, view,
                         [dlg = QPointer<QFileDialog>(&dialog), view] {
                             // The connection ends with the view, its context object; the QPointer
                             // covers a dialog already being destroyed.
                             if (dlg)
                                 fitColumns(*dlg, *view);
                         });
}

// Compares the last two extensions ignoring case. In "B2M1FW.TIE.tie" the dots are at 6 and 10,
// ".TIE" equals ".tie", and the last four characters go. An identical pair, as in "a.tie.tie", is
// shortened as well.
QString withoutRepeatedExtension(const QString& name) {
    // Dots are sought in the file name alone, so one in a folder's name cannot count.
    const QString base = QFileInfo(name).fileName();
    const qsizetype last = base.lastIndexOf('.');
    // Covers no dot at all and a lone leading one. At 0 the next search would start from -1, which
    // Qt takes as the last character.
    if (last <= 0)
        return name;
    const qsizetype before = base.lastIndexOf('.', last - 1);
    if (before < 0)
        return name;
    const QString ext = base.mid(last);
    // The size test keeps names ending in two bare dots, such as "a..", whose empty extensions
    // would otherwise match.
    if (ext.size() < 2 || ext.compare(base.mid(before, last - before), Qt::CaseInsensitive) != 0)
        return name;
    // Cut from the full name, so the folder part is kept.
    return name.left(name.size() - ext.size());
}

Prompt& prompt() {
    return current ? *current : qtPrompt();
}

// Returns null when the Qt prompt was in use, so handing the result back restores the earlier
// state; nested installs must be undone in reverse order.
Prompt* setPrompt(Prompt* p) {
    Prompt* old = current;
    current = p;
    return old;
}

void showError(QWidget* parent, const std::exception& e) {
    // The library's messages are UTF-8: file names in them may be any name.
    prompt().error(parent, libraryText(QString::fromUtf8(e.what())), kApplicationTitle);
}

void ScriptedPrompt::error(QWidget*, const QString& text, const QString& caption) {
    shown.append({"error", caption, text});
}
void ScriptedPrompt::info(QWidget*, const QString& text, const QString& caption) {
    shown.append({"info", caption, text});
}
// The request is recorded even when no answer is left in the queue.
bool ScriptedPrompt::askYesNo(QWidget*, const QString& text, const QString& caption) {
    shown.append({"yesno", caption, text});
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
Prompt::Answer ScriptedPrompt::askYesNoCancel(QWidget*, const QString& text,
                                              const QString& caption) {
    shown.append({"yesnocancel", caption, text});
    return yesNoCancelAnswers.isEmpty() ? Answer::Cancel : yesNoCancelAnswers.takeFirst();
}
// Shares its kind and answer queue with askYesNo; the record differs in safeDefault alone.
bool ScriptedPrompt::askYesNoSafely(QWidget*, const QString& text, const QString& caption) {
    shown.append({"yesno", caption, text, true});
    return yesNoAnswers.isEmpty() ? false : yesNoAnswers.takeFirst();
}
Prompt::Answer ScriptedPrompt::askYesNoCancelSafely(QWidget*, const QString& text,
                                                    const QString& caption) {
    shown.append({"yesnocancel", caption, text, true});
    return yesNoCancelAnswers.isEmpty() ? Answer::Cancel : yesNoCancelAnswers.takeFirst();
}
// One fileNames queue serves open, save and folder dialogs, so names must be queued in the order
// the dialogs will appear. The two variants not overridden here, saveFileNameUnconfirmed and
// openOrNewFileName, arrive through the base class as plain "save" and "open", without a question
// about creating the file.
QString ScriptedPrompt::openFileName(QWidget*, const QString& caption, const QString& dir,
                                     const QString&, const QString& selectedFilter) {
    shown.append({"open", caption, {}});
    fileDialogStarts << dir;
    fileDialogFilters << selectedFilter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}
QString ScriptedPrompt::saveFileName(QWidget*, const QString& caption, const QString& dir,
                                     const QString&, const QString& selectedFilter) {
    shown.append({"save", caption, {}});
    fileDialogStarts << dir;
    fileDialogFilters << selectedFilter;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}
// Adds a start but no filter, so after a folder dialog the indexes of fileDialogStarts and
// fileDialogFilters no longer match.
QString ScriptedPrompt::existingFolder(QWidget*, const QString& caption, const QString& dir) {
    shown.append({"folder", caption, {}});
    fileDialogStarts << dir;
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}
// One entry per record, empty for file dialogs, so positions match those in shown.
QStringList ScriptedPrompt::texts() const {
    QStringList out;
    for (const auto& s : shown)
        out << s.text;
    return out;
}

} // namespace korvane::ui
