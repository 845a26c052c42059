/*
 * Helps the user set the three game folders: by browsing, by searching for the game, and by
 * checking what was typed. browseFolder and findGame put a game they found into the dialog's edits
 * through fillFrom, which sets all three at once; nothing is saved until the dialog is accepted.
 * folderProblems works on the texts alone and changes nothing; editPreferences asks it after OK.
 * Typed text passes typedFolder before it is used as a path.
 */
#include "app/pref_game_folders.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/pref_dialog.h"
#include "korvane/battle/game_finder.h"
#include "korvane/core/file_io.h"
#include "ui/library_texts.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

// Text goes through UTF-8 here and in shown, so names outside ASCII survive the trip between Qt
// and std::filesystem.
std::filesystem::path toPath(const QString& s) {
    return pathFromUtf8(s.toStdString());
}

QString shown(const std::filesystem::path& p) {
    return QDir::toNativeSeparators(QString::fromStdString(utf8Path(p)));
}

// The folder as typed, "~" standing for the home folder, as the examples suggest.
QString typedFolder(const QString& text) {
    // Only a lone "~" or a leading "~/" is expanded. mid(1) drops the tilde and keeps the slash,
    // so "~/tie" becomes the home folder plus "/tie", while a name such as "~old" is returned as
    // typed.
    const QString t = text.trimmed();
    if (t == "~" || t.startsWith("~/"))
        return QDir::homePath() + t.mid(1);
    return t;
}

void fillFrom(TPrefDialog& dlg, const FoundGame& g) {
    dlg.TIEDir->setText(shown(g.tie));
    dlg.ResourceDir->setText(shown(g.resource));
    dlg.MissionDir->setText(shown(g.mission));
}

GameSearchEnvironment searchEnvironment() {
    GameSearchEnvironment env;
#ifdef Q_OS_WIN
    env.windows = true;
    for (const QFileInfo& d : QDir::drives())
        env.driveRoots.push_back(toPath(d.absoluteFilePath()));
#endif
    env.home = toPath(QDir::homePath());
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    // An unset and an empty WINEPREFIX both arrive as an empty string, and both fall back to
    // Wine's default folder under the home folder.
    env.winePrefix = toPath(prefix.isEmpty() ? QDir::homePath() + "/.wine" : prefix);
    return env;
}

} // namespace

QWidget* folderField(QLineEdit* edit, QPushButton*& browse, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    edit->setParent(row);
    browse = new QPushButton(TPrefDialog::tr("Browse..."), row);
    browse->setObjectName(edit->objectName() + "Browse");
    browse->setAutoDefault(false);
    layout->addWidget(edit, 1);
    layout->addWidget(browse);
    return row;
}

void browseFolder(TPrefDialog& dlg, QLineEdit* edit) {
    const QString start = typedFolder(edit->text());
    const QString chosen =
        prompt().existingFolder(&dlg, TPrefDialog::tr("Choose a Folder"),
                                QFileInfo(start).isDir() ? start : QDir::homePath());
    if (chosen.isEmpty())
        return;
    edit->setText(QDir::toNativeSeparators(chosen));
    // The other two folders are taken as chosen; only the game folder is checked and can replace
    // its neighbours. If the check fails, the chosen path stays in the edit and the other two are
    // left alone.
    if (edit != dlg.TIEDir)
        return;
    const GameCheck check = CheckGameFolder(toPath(chosen));
    if (check.found)
        fillFrom(dlg, check.game);
    else
        prompt().info(&dlg,
                      TPrefDialog::tr("This is not the game's folder: %1.\nThe game's folder "
                                      "holds its program (TIE95.EXE or TIE.EXE) with its "
                                      "RESOURCE and MISSION folders.")
                          .arg(libraryText(check.problem)),
                      kApplicationTitle);
}

void findGame(TPrefDialog& dlg) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<SearchPlace> places = GameSearchPlaces(searchEnvironment());
    const std::vector<FoundGame> found = FindGames(places);
    QApplication::restoreOverrideCursor();
    if (found.empty()) {
        QStringList looked;
        for (const SearchPlace& p : places) {
            std::error_code ec;
            // Only places that exist are listed as searched. The error_code overload reports a
            // failure as false instead of throwing.
            if (std::filesystem::is_directory(p.folder, ec))
                looked << shown(p.folder);
        }
        looked.removeDuplicates();
        prompt().info(&dlg,
                      TPrefDialog::tr("TIE Fighter was not found. Korvane looked for the game's "
                                      "program with its RESOURCE and MISSION folders beside it "
                                      "in:\n%1\n\nBrowse... sets the game's folder by hand.")
                          .arg(looked.join("\n")),
                      kApplicationTitle);
        return;
    }
    fillFrom(dlg, found.front());
    QString text =
        TPrefDialog::tr("TIE Fighter found in %1 (%2): its three folders are filled in.")
            .arg(shown(found.front().tie), QString::fromStdString(found.front().program));
    if (found.size() > 1) {
        QStringList others;
        // Starts at 1 because entry 0 has just been filled in; with three games found, the message
        // lists the second and third.
        for (std::size_t i = 1; i < found.size(); ++i)
            others << shown(found[i].tie);
        text += TPrefDialog::tr("\n\nAlso found in:\n%1\nBrowse... beside the TIE Fighter folder "
                                "picks one of them instead.")
                    .arg(others.join("\n"));
    }
    prompt().info(&dlg, text, kApplicationTitle);
}

QStringList folderProblems(const QString& tie, const QString& resource, const QString& mission) {
    QStringList out;
    if (const QString t = typedFolder(tie); !t.isEmpty()) {
        const GameCheck check = CheckGameFolder(toPath(t));
        if (!check.found)
            out << libraryText(check.problem);
    }
    // These two only have to exist, while the game folder is examined by CheckGameFolder. With
    // resource left empty and mission naming a missing folder, this loop adds one line, about
    // mission, which shows the typed text with any "~" not expanded.
    for (const QString& f : {resource, mission}) {
        const QString t = typedFolder(f);
        if (!t.isEmpty() && !QFileInfo(t).isDir())
            out << TPrefDialog::tr("there is no folder %1")
                       .arg(QDir::toNativeSeparators(f.trimmed()));
    }
    return out;
}

} // namespace korvane::ui
