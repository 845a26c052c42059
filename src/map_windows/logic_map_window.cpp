#include "map_windows/logic_map_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/help.h"
#include "ui/keyboard.h"
#include "ui/mission_document.h"
#include "ui/prompt.h"

namespace korvane::ui {

namespace {

constexpr double kZoomStep = 1.25;
constexpr int kUsualWidth = 1000, kUsualHeight = 640;

// The legend beside the map, never over it.
class LogicLegend : public QWidget {
public:
    explicit LogicLegend(QWidget* parent) : QWidget(parent) {
        setObjectName("Legend");
        // As wide as its words in the language installed.
        setFixedSize(render::logicLegendSize(font()).toSize() + QSize(2, 2));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        render::paintLogicLegend(p, QPointF(0, 0));
    }
};

} // namespace

QSize TLogicMapWindow::openingSize(QSize available, QSize minimum) {
    // A tenth of the screen left for the frame and the desktop's panels.
    const QSize room = available * 0.9;
    return QSize(
        std::max(std::min(kUsualWidth, room.width()), std::min(minimum.width(), room.width())),
        std::max(std::min(kUsualHeight, room.height()), std::min(minimum.height(), room.height())));
}

TLogicMapWindow::TLogicMapWindow(MissionDocument& doc, NodeHook select, NodeHook open,
                                 EdgeHook openEdge, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc), select_(std::move(select)), open_(std::move(open)),
      openEdge_(std::move(openEdge)) {
    setObjectName("TLogicMapWindow");
    updateTitle();
    auto* layout = new QVBoxLayout(this);
    // Two rows of controls, so that the window fits a small screen at 200 per cent.
    auto* top = new QHBoxLayout;
    auto* bar = new QHBoxLayout;
    auto* show = new QLabel(tr("&Show:"), this);
    filter_ = new QComboBox(this);
    filter_->setObjectName("Filter");
    filter_->addItems({tr("Arrivals only"), tr("All references")});
    // Who arrives when and why first; the rest is a choice away.
    filter_->setCurrentIndex(0);
    show->setBuddy(filter_);
    const auto button = [this](QHBoxLayout* row, const char* name, const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
        return b;
    };
    top->addWidget(show);
    top->addWidget(filter_);
    view_ = new LogicMapView(this);
    button(bar, "ZoomInBtn", tr("Zoom &In"), [this] { view_->setZoom(view_->zoom() * kZoomStep); });
    button(bar, "ZoomOutBtn", tr("Zoom &Out"),
           [this] { view_->setZoom(view_->zoom() / kZoomStep); });
    button(bar, "FitBtn", tr("&Fit"), [this] { view_->fitToWindow(); });
    button(bar, "ExportBtn", tr("&Export as PNG..."), [this] { ExportClick(); });
    // Undo and redo of the mission's edits, from here as from the mission window.
    QUndoStack& stack = doc_.undoStack();
    undo_ = button(bar, "UndoBtn", tr("&Undo"), [&stack] { stack.undo(); });
    redo_ = button(bar, "RedoBtn", tr("&Redo"), [&stack] { stack.redo(); });
    undo_->setEnabled(stack.canUndo());
    redo_->setEnabled(stack.canRedo());
    connect(&stack, &QUndoStack::canUndoChanged, undo_, &QWidget::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redo_, &QWidget::setEnabled);
    connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, &stack,
            &QUndoStack::undo);
    connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, &stack,
            &QUndoStack::redo);
    showLegend_ = new QCheckBox(tr("Show &legend"), this);
    showLegend_->setObjectName("ShowLegend");
    showLegend_->setChecked(true);
    top->addWidget(showLegend_);
    top->addStretch();
    const auto showTopic = [] { showHelp(help_context::LogicMap); };
    button(top, "HelpBtn", tr("&Help"), showTopic);
    bar->addStretch();
    setHelpTopic(this, help_context::LogicMap);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    layout->addLayout(top);
    layout->addLayout(bar);
    auto* middle = new QHBoxLayout;
    middle->addWidget(view_, 1);
    legend_ = new LogicLegend(this);
    middle->addWidget(legend_, 0, Qt::AlignTop);
    connect(showLegend_, &QCheckBox::toggled, this, &TLogicMapWindow::placeLegend);
    layout->addLayout(middle, 1);
    // What the selection stands for in full, for the keyboard as the tooltip is for the mouse.
    info_ = new QLabel(this);
    info_->setObjectName("Info");
    info_->setWordWrap(true);
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    info_->setMinimumHeight(2 * info_->fontMetrics().lineSpacing());
    layout->addWidget(info_);
    // Never larger than the screen, even one too small for all the controls.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    const QScreen* screen = parent ? parent->screen() : QWidget::screen();
    resize(
        openingSize(screen ? screen->availableGeometry().size() : QSize(kUsualWidth, kUsualHeight),
                    minimumSizeHint()));
    connect(filter_, &QComboBox::currentIndexChanged, this, &TLogicMapWindow::rebuild);
    // The map shows flight groups, messages and goals (named as the header names them);
    // a briefing edit leaves it as it is.
    connect(&doc_, &MissionDocument::changed, this, [this](const MissionChange& c) {
        if (c.whole() || c.flightGroups.any() || c.messages.any() || c.goals || c.header)
            rebuild();
    });
    connect(view_, &LogicMapView::nodeSelected, this, &TLogicMapWindow::nodeSelected);
    connect(view_, &LogicMapView::nodeOpened, this, &TLogicMapWindow::nodeOpened);
    connect(view_, &LogicMapView::edgeSelected, this, &TLogicMapWindow::updateInfo);
    connect(view_, &LogicMapView::edgeOpened, this, &TLogicMapWindow::edgeOpened);
    connect(&doc_, &MissionDocument::pathChanged, this, &TLogicMapWindow::updateTitle);
    rebuild();
    view_->setFocus();
}

// Beside the map when asked for and where there is room for both; on a window too narrow,
// the map keeps the room.
void TLogicMapWindow::placeLegend() {
    const int needed = view_->minimumWidth() + legend_->width() + 3 * layout()->spacing() +
                       layout()->contentsMargins().left() + layout()->contentsMargins().right();
    legend_->setVisible(showLegend_->isChecked() && width() >= needed);
}

void TLogicMapWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    placeLegend();
}

void TLogicMapWindow::updateTitle() {
    const QString name = QFileInfo(doc_.path()).fileName();
    // The file name as it is; only the words around it are translated.
    setWindowTitle(name.isEmpty() ? tr("Logic Map") : tr("Logic Map - %1").arg(name));
}

void TLogicMapWindow::updateInfo() {
    info_->setText(view_->selectionText());
}

void TLogicMapWindow::edgeOpened(int edge) {
    if (openEdge_ && edge >= 0 && edge < static_cast<int>(graph_.edges.size()))
        openEdge_(graph_.edges[static_cast<std::size_t>(edge)]);
}

void TLogicMapWindow::rebuild() {
    const int was = view_->selectedNode();
    const std::string id = was >= 0 && was < static_cast<int>(graph_.nodes.size())
                               ? graph_.nodes[static_cast<std::size_t>(was)].id
                               : std::string();
    view_->setGraph(nullptr, nullptr);
    graph_ = logic::buildGraph(doc_.mission());
    scene_ = render::layoutLogicMap(graph_, filter_->currentIndex() == 0);
    int again = -1;
    for (std::size_t i = 0; i < graph_.nodes.size(); ++i)
        if (!id.empty() && graph_.nodes[i].id == id)
            again = static_cast<int>(i);
    view_->setGraph(&graph_, &scene_);
    if (again >= 0 && !scene_.nodes[static_cast<std::size_t>(again)].isNull()) {
        const QSignalBlocker block(view_);
        view_->setSelectedNode(again);
    }
    updateInfo();
}

void TLogicMapWindow::nodeSelected(int node) {
    updateInfo();
    if (select_ && node >= 0)
        select_(graph_.nodes[static_cast<std::size_t>(node)].kind,
                graph_.nodes[static_cast<std::size_t>(node)].index);
}

void TLogicMapWindow::nodeOpened(int node) {
    if (open_ && node >= 0)
        open_(graph_.nodes[static_cast<std::size_t>(node)].kind,
              graph_.nodes[static_cast<std::size_t>(node)].index);
}

void TLogicMapWindow::ExportClick() {
    // Beside the mission, named after it; PDF keeps a map of any size whole, as lines.
    const QFileInfo mission(doc_.path());
    const QString base =
        mission.completeBaseName().isEmpty() ? QString("mission") : mission.completeBaseName();
    const QString suggested =
        (mission.path().isEmpty() ? QString() : mission.path() + "/") + base + "-logic.png";
    QString path = prompt().saveFileName(this, tr("Export Logic Map"), suggested,
                                         tr("PNG images (*.png);;PDF documents (*.pdf)"));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool pdf = suffix == "pdf";
    if (!pdf && suffix != "png")
        path += ".png";
    // Written beside the target and renamed over it, so a failed export leaves no half file.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written && pdf)
        written = render::writeLogicPdf(file, graph_, scene_);
    else if (written)
        written = render::renderLogicMap(graph_, scene_).save(&file, "PNG");
    if (!written || !file.commit()) {
        prompt().error(this, tr("The Logic Map could not be written to %1.").arg(path),
                       kApplicationTitle);
        return;
    }
    if (const double scale = render::logicImageScale(scene_); !pdf && scale < 1)
        prompt().info(this,
                      tr("The map is too large for one image at full size; %1 shows it at "
                         "%2%. Export as PDF to keep it whole at full size.")
                          .arg(path, QString::number(qRound(scale * 100))),
                      kApplicationTitle);
}

} // namespace korvane::ui
