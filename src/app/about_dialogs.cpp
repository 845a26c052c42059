/*
 * Makes two information dialogs and supplies the licence and version text they show. Each
 * constructor sets only the name, title, help topic and size, and hands the rest to
 * buildOnFirstUse as a callback, so creating the dialog stays cheap. The callbacks put the content
 * above a shared OK row that accepts the dialog.
 */
#include "app/about_dialogs.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/splash_screen.h"
#include "ui/deferred_build.h"
#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/resources.h"
#include "ui/services.h"

namespace korvane::ui {

namespace {

// The button belongs to dlg, but the row is returned without a parent: the caller must add it to a
// layout, which then owns it. The stretches on both sides keep the button centred.
QHBoxLayout* okRow(QDialog* dlg) {
    auto* ok = new QPushButton(TAboutDlg::tr("OK"), dlg);
    ok->setObjectName("OKBtn");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();
    return row;
}

} // namespace

// The resources are initialised before the file is opened, since ":/LICENSE" is looked up among
// them. If it cannot be opened the result is the licence's name alone, so the text is not empty.
QString licenseText() {
    initAppResources();
    QFile f(":/LICENSE");
    if (!f.open(QIODevice::ReadOnly))
        return "MIT License";
    return QString::fromUtf8(f.readAll());
}

QString programVersion() {
    return QStringLiteral(KORVANE_VERSION);
}

TAboutDlg::TAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TAboutDlg>());
    setWindowTitle(tr("About Korvane"));
    setHelpTopic(this, help_context::AboutDlg);
    resize(440, 200);
    buildOnFirstUse(this, [this] {
        auto* picture = new QLabel(this);
        picture->setObjectName("ProgramIcon");
        picture->setFixedSize(160, 100);
        picture->setPixmap(QPixmap::fromImage(splashPicture(QSize(160, 100))));
        auto* text = new QLabel(tr("<h2>Korvane</h2><p>Version %1</p>"
                                   "<p>An editor for the mission and battle files of the "
                                   "game TIE Fighter.</p>"
                                   "<p>Copyright &copy; 2026 The Korvane developers.<br>"
                                   "Free software under the MIT License.</p>")
                                    .arg(programVersion()),
                                this);
        text->setObjectName("ProductName");
        text->setWordWrap(true);
        auto* top = new QHBoxLayout;
        top->addWidget(picture, 0, Qt::AlignTop);
        top->addWidget(text, 1);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(top);
        layout->addLayout(okRow(this));
    });
}

TLicenseDlg::TLicenseDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(dialogName<TLicenseDlg>());
    setWindowTitle(tr("License Information"));
    setHelpTopic(this, help_context::AboutDlg);
    resize(560, 400);
    buildOnFirstUse(this, [this] {
        // Terms stays null until this callback runs, so code that uses it must have the contents
        // built first.
        Terms = new QPlainTextEdit(this);
        Terms->setObjectName("Terms");
        Terms->setReadOnly(true);
        Terms->setFrameShape(QFrame::Box);
        Terms->setPlainText(licenseText());
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Terms);
        layout->addLayout(okRow(this));
    });
}

} // namespace korvane::ui
