#pragma once
// Every message box and file dialog goes through this interface, so tests can
// script the answers and no test ever blocks on a real modal window.
#include <QString>
#include <QStringList>
#include <exception>

class QFileDialog;
class QWidget;

namespace korvane::ui {

// The caption of the application as a whole (message boxes, the error box).
inline constexpr const char* kApplicationTitle = "Korvane";

// The caption of an error box when the caller gives none: "Error" in the language in use.
QString errorCaption();

// A path as messages, captions and menus show it: control characters written out
// ("\x1b", "\n"), so a file's name cannot break a line or a caption.
QString shownPath(const QString& path);

class Prompt {
public:
    enum class Answer { Yes, No, Cancel };
    virtual ~Prompt() = default;

    // A box with an OK button.
    virtual void error(QWidget* parent, const QString& text,
                       const QString& caption = errorCaption()) = 0;
    virtual void info(QWidget* parent, const QString& text, const QString& caption) = 0;
    // Yes and No; captioned "Korvane" unless the caller says otherwise.
    virtual bool askYesNo(QWidget* parent, const QString& text,
                          const QString& caption = kApplicationTitle) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text,
                                  const QString& caption = kApplicationTitle) = 0;
    // The same for a question whose Yes destroys something: No (or Cancel) is the
    // default button, so Return does not destroy.
    virtual bool askYesNoSafely(QWidget* parent, const QString& text,
                                const QString& caption = kApplicationTitle) = 0;
    virtual Answer askYesNoCancelSafely(QWidget* parent, const QString& text,
                                        const QString& caption = kApplicationTitle) = 0;
    // Empty when cancelled. filter uses Qt's ";;" form; selectedFilter picks one of them.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& selectedFilter = {}) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& selectedFilter = {}) = 0;
    // A Save dialog that asks nothing about a file already there: the caller asks, after
    // checks of its own (Save As refuses a file open in another window first).
    virtual QString saveFileNameUnconfirmed(QWidget* parent, const QString& caption,
                                            const QString& dir, const QString& filter,
                                            const QString& selectedFilter = {}) {
        return saveFileName(parent, caption, dir, filter, selectedFilter);
    }
    // A folder dialog starting at dir; empty when cancelled.
    virtual QString existingFolder(QWidget* parent, const QString& caption, const QString& dir) = 0;
    // An Open dialog that also takes a name that does not exist, after asking whether
    // to create it; defaultSuffix is added to a name typed without one.
    virtual QString openOrNewFileName(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter, const QString& selectedFilter,
                                      const QString& defaultSuffix) {
        (void)defaultSuffix;
        return openFileName(parent, caption, dir, filter, selectedFilter);
    }
};

// A name as a file dialog returns it, without the default suffix it added to a name that
// already ends in that extension in another case: "B2M1FW.TIE.tie" is "B2M1FW.TIE" (the
// Windows dialog compares extensions with case; the game's own files are upper case).
QString withoutRepeatedExtension(const QString& name);

// Qt's own file dialog, where the platform has none of its own, made readable: the detail
// view, a window large enough for it, each column as wide as what it shows (mission names
// in full), widened again as each folder's files come in. A native dialog (Windows) is
// left as the platform shows it. Every file dialog of the Qt prompt goes through this.
void makeReadable(QFileDialog& dialog);

// The prompt in use; a Qt one unless a test installed another.
Prompt& prompt();
// Installs p (not owned) and returns the previous one; nullptr restores the Qt prompt.
Prompt* setPrompt(Prompt* p);

// Shows a library error the way every command does: the message, captioned "Korvane".
void showError(QWidget* parent, const std::exception& e);

// Answers scripted in advance; records every message shown. For tests.
class ScriptedPrompt : public Prompt {
public:
    struct Shown {
        QString kind; // "error", "info", "yesno", "yesnocancel", "open", "save"
        QString caption;
        QString text;
        bool safeDefault = false; // the question's default button was No or Cancel
    };
    QList<Shown> shown;
    QList<bool> yesNoAnswers;         // consumed in order; No when empty
    QList<Answer> yesNoCancelAnswers; // consumed in order; Cancel when empty
    QStringList fileNames;            // consumed in order; "" (cancel) when empty
    QStringList fileDialogStarts;     // where each file dialog started, in order
    QStringList fileDialogFilters;    // the filter each file dialog showed first, in order

    void error(QWidget*, const QString& text, const QString& caption) override;
    void info(QWidget*, const QString& text, const QString& caption) override;
    bool askYesNo(QWidget*, const QString& text, const QString& caption) override;
    Answer askYesNoCancel(QWidget*, const QString& text, const QString& caption) override;
    bool askYesNoSafely(QWidget*, const QString& text, const QString& caption) override;
    Answer askYesNoCancelSafely(QWidget*, const QString& text, const QString& caption) override;
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&,
                         const QString&) override;
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&,
                         const QString&) override;
    // Takes its answer from fileNames too; kind "folder".
    QString existingFolder(QWidget*, const QString& caption, const QString& dir) override;

    QStringList texts() const;
};

// Installs a ScriptedPrompt for the lifetime of a test scope.
class ScopedScriptedPrompt : public ScriptedPrompt {
public:
    ScopedScriptedPrompt() : previous_(setPrompt(this)) {}
    ~ScopedScriptedPrompt() override { setPrompt(previous_); }

private:
    Prompt* previous_;
};

} // namespace korvane::ui
