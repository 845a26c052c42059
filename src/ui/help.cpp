#include "ui/help.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/language.h"
#include "ui/resources.h"

namespace korvane::ui {

namespace {

const QUrl kManual("qrc:/help/manual.html");

class THelpWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(korvane::ui::Help)

public:
    THelpWindow() {
        setObjectName("THelpWindow");
        resize(720, 600);
        browser = new QTextBrowser(this);
        browser->setObjectName("HelpBrowser");
        browser->setOpenExternalLinks(true);
        contentsButton = new QPushButton(this);
        backButton = new QPushButton(this);
        forwardButton = new QPushButton(this);
        closeButton = new QPushButton(this);
        connect(contentsButton, &QPushButton::clicked, this,
                [this] { browser->setSource(kManual); });
        connect(backButton, &QPushButton::clicked, browser, &QTextBrowser::backward);
        connect(forwardButton, &QPushButton::clicked, browser, &QTextBrowser::forward);
        connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                &QWidget::close);
        connect(browser, &QTextBrowser::backwardAvailable, backButton, &QPushButton::setEnabled);
        connect(browser, &QTextBrowser::forwardAvailable, forwardButton, &QPushButton::setEnabled);
        backButton->setEnabled(false);
        forwardButton->setEnabled(false);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(contentsButton);
        buttons->addWidget(backButton);
        buttons->addWidget(forwardButton);
        buttons->addStretch();
        buttons->addWidget(closeButton);
        // Translated, the editor says once above the manual that the manual is not.
        englishNote = new QLabel(this);
        englishNote->setObjectName("ManualLanguageNote");
        englishNote->setWordWrap(true);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(englishNote);
        layout->addWidget(browser);
    }
    // Its words in the language installed now; with them the note that the manual is not.
    void showWords() {
        setWindowTitle(tr("Korvane Help"));
        contentsButton->setText(tr("&Contents"));
        backButton->setText(tr("&Back"));
        forwardButton->setText(tr("&Forward"));
        closeButton->setText(tr("&Close"));
        englishNote->setText(tr("The manual is in English for now."));
        englishNote->setVisible(installedLanguage() != "en");
    }
    QTextBrowser* browser;
    QPushButton *contentsButton, *backButton, *forwardButton, *closeButton;
    QLabel* englishNote;
    // Where the keys were when help was asked for: they go back there when it closes, so
    // Return on a list works at once, without a click to bring the window back.
    QPointer<QWidget> returnTo;

protected:
    void closeEvent(QCloseEvent* event) override {
        QWidget::closeEvent(event);
        if (!event->isAccepted() || !returnTo)
            return;
        QPointer<QWidget> target = returnTo;
        returnTo = nullptr;
        QTimer::singleShot(0, target, [target] {
            if (!target || !target->isVisible())
                return;
            target->window()->activateWindow();
            target->setFocus(Qt::OtherFocusReason);
        });
    }
};

// Goes back to null when the window is destroyed, as happens when a dialog it was attached to is
// deleted; ensureWindow then makes another.
QPointer<THelpWindow> window;

THelpWindow& ensureWindow() {
    if (!window) {
        initAppResources();
        window = new THelpWindow;
        // Often it has no owner: delete it while the application still exists.
        static const bool cleanup = (qAddPostRoutine([] { delete window.data(); }), true);
        (void)cleanup;
    }
    return *window;
}

// A modal dialog blocks input to every window that is not its own, so the help window
// joins the dialog that is open (and returns to the top level once none is).
void attachToModal(THelpWindow& w) {
    QWidget* owner = QApplication::activeModalWidget();
    // A window cannot be its own parent, and setting the same parent again would hide it for
    // nothing.
    if (owner == &w || w.parentWidget() == owner)
        return;
    const bool shown = w.isVisible();
    const QRect geometry = w.geometry();
    // Changing the parent hides the window and can lose its place, so the geometry is put back
    // here and showHelp shows it again.
    w.setParent(owner, Qt::Window);
    if (shown)
        w.setGeometry(geometry);
}

} // namespace

const QList<int>& helpContexts() {
    static const QList<int> all = [] {
        QList<int> v;
        // Relies on the numbers running without a gap from PrefDialog to Last, 100 to 138. A new
        // topic must continue the run and move Last.
        for (int c = help_context::PrefDialog; c <= help_context::Last; ++c)
            v << c;
        return v;
    }();
    return all;
}

QString helpAnchor(int context) {
    // 104 gives "ctx104"; 0 and 999 are not in the list and give an empty string.
    return helpContexts().contains(context) ? QString("ctx%1").arg(context) : QString();
}

QUrl helpUrl(int context) {
    QUrl url = kManual;
    const QString anchor = helpAnchor(context);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

void showHelp(int context) {
    THelpWindow& w = ensureWindow();
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() != &w)
        w.returnTo = focus;
    attachToModal(w);
    w.showWords();
    const QUrl url = helpUrl(context);
    w.browser->setSource(url);
    // Asking for the page already shown does not move it; go to the topic anyway.
    if (url.hasFragment())
        w.browser->scrollToAnchor(url.fragment());
    w.show();
    w.raise();
    w.activateWindow();
}

void showHelpContents() {
    showHelp(help_context::Contents);
}

QTextBrowser* helpBrowser() {
    return window ? window->browser : nullptr;
}

} // namespace korvane::ui
