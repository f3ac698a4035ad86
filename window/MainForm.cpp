/*
 * Builds the main window from the stored descriptions and keeps it fitted afterwards. The
 * constructor creates the table surface, every control and the menu, binds them to the named
 * members, connects the events and only then queues Form_Load. Controls are made in table order,
 * so each frame exists before what it holds; afterwards the frames and buttons are raised and the
 * buttons are linked in tab order. Two things reshape the window later: a resize of ScoreOne or
 * ScoreTwo makes fitScoreFrame widen the score strip about its centre, and a move to another
 * screen makes fitToScreen pick fonts for the new pixel ratio and refit the pictures.
 */
#include "window/MainForm.h"

#include "runtime/Density.h"
#include "runtime/Dispatcher.h"
#include "runtime/Twips.h"
#include "window/Binding.h"
#include "window/FormDescription.h"
#include "window/TableSurface.h"
#include "window/WindowFont.h"
#include "window/WindowIcon.h"

#include <QFrame>
#include <QHash>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace
{

// Each of the four values goes through rt::pixels separately, so the right edge is the converted
// left plus the converted width, not a converted right edge.
QRect pixelRect(const ControlDescription &d)
{
    return QRect(rt::pixels(d.left), rt::pixels(d.top), rt::pixels(d.width), rt::pixels(d.height));
}

// Platform leaves the palette alone. Both greens set the background and white text, and
// autoFillBackground is needed because a child widget does not paint its palette background
// without it.
void paint(QWidget *widget, Colours colours)
{
    if (colours == Colours::Platform)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window,
                     QColor::fromRgb(colours == Colours::TableGreen ? TableGreen : DarkGreen));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(White));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The ratio only chooses the font for labels and buttons; frames and images ignore it.
QWidget *createControl(const ControlDescription &d, QWidget *parent, qreal ratio)
{
    switch (d.kind) {
    case ControlKind::Frame: {
        auto *frame = new QFrame(parent);
        frame->setFrameShape(QFrame::NoFrame);
        frame->setGeometry(pixelRect(d));
        return frame;
    }
    case ControlKind::Label: {
        auto *label = new rt::Label(parent);
        label->setFont(windowFont(d.font, ratio));
        label->setAlignment((d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        label->setBorder(d.border);
        label->setGeometry(pixelRect(d));
        // Read after setGeometry, so an auto-sizing label never shrinks below its stored width
        // when its text changes; other labels get no minimum.
        label->setMinimumWidth(d.autoSize ? label->width() : 0);
        if (d.spokenAs)
            label->setSpokenAs(QString::fromUtf8(d.spokenAs));
        label->setCaption(QString::fromUtf8(d.caption));
        label->setAutoSize(d.autoSize);
        return label;
    }
    case ControlKind::Image: {
        auto *image = new rt::Image(parent);
        image->setGeometry(pixelRect(d));
        image->setStretch(d.stretch);
        if (d.picture)
            image->setPicture(rt::Picture(rt::loadPicture(QString::fromLatin1(d.picture)),
                                          QString::fromUtf8(d.spokenPicture)));
        if (d.spokenAs)
            image->setSpokenAs(QString::fromUtf8(d.spokenAs));
        return image;
    }
    case ControlKind::CommandButton: {
        auto *button = new rt::CommandButton(parent);
        button->setFont(windowFont(d.font, ratio));
        button->setText(QString::fromUtf8(d.caption));
        button->setGeometry(pixelRect(d));
        return button;
    }
    }
    return nullptr;
}

} // namespace

MainForm::MainForm(QWidget *parent) : QMainWindow(parent)
{
    buildWindow();
    connectEvents();
    // Form_Load runs only after bindMembers and connectEvents, because it uses the bound members
    // Welcome, HPic, OneCard, TwoCard and PCard.
    rt::dispatch(this, [this] { Form_Load(); });
}

// The window keeps its size. Some desktops maximize it all the same, GNOME's on a double-click
// on the title bar or a key: it is put back at once.
void MainForm::changeEvent(QEvent *event)
{
    // Only the maximized and full-screen bits are cleared; a minimized state is left as it is, and
    // the base handler still sees the event.
    if (event->type() == QEvent::WindowStateChange &&
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    QMainWindow::changeEvent(event);
}

void MainForm::buildWindow()
{
    const FormDescription &form = formDescription();
    setWindowTitle(QString::fromUtf8(form.caption));
    // No maximize or minimize hint is given, only the title, the system menu and the close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(programIcon());

    setObjectName(QStringLiteral("MainForm"));
    setAccessibleDescription(
        QStringLiteral("Keys 1 to 5 place the first to fifth card of your hand, the Two to the "
                       "Ace. Tab moves between the buttons; Space or Enter presses the one "
                       "with the focus."));
    auto *surface = new TableSurface(QColor::fromRgb(form.backColor),
                                     rt::loadPicture(QString::fromLatin1(form.picture)), this);
    surface->setObjectName(QStringLiteral("Table"));
    // The window keeps the table's size; a desktop that forces another size on it (a tiling
    // one does) gets more table colour around the whole table, not bare window.
    surface->setMinimumSize(rt::pixels(form.clientWidth), rt::pixels(form.clientHeight));
    setCentralWidget(surface);
    // SetFixedSize ties the window to its layout's size hint, so the user cannot resize it by
    // dragging.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Binding binding;
    const QHash<QString, QWidget *> controls = buildControls(surface);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        binding.add(it.key(), it.value());
    // The menu entries go into the binding before bindMembers, which also binds MenuFile, MenuExit
    // and MenuAbout.
    buildMenu(binding);
    bindMembers(binding);
    binding.stopUnlessComplete();
    // On a screen of another density the captions take the fonts made for it, and the
    // pictures are fitted to it.
    create();
    // windowHandle() is null until create() above makes the native window, so this connection has
    // to come after it.
    connect(windowHandle(), &QWindow::screenChanged, this, &MainForm::fitToScreen);
}

// Creates every control in its stored order and returns them by name, "PCard(3)" for a
// member of a control array.
QHash<QString, QWidget *> MainForm::buildControls(QWidget *surface)
{
    QHash<QString, QWidget *> all;
    for (const ControlDescription &d : controlDescriptions()) {
        // Looks up the frame among the controls made so far, which is why a container must come
        // before its contents in the table.
        QWidget *parentWidget = d.container ? all.value(QString::fromLatin1(d.container)) : surface;
        QWidget *widget = createControl(d, parentWidget, devicePixelRatioF());
        paint(widget, d.colours);
        // The key is the plain name for a control with index -1 and a form like "PCard(3)" for a
        // member of an array.
        widget->setObjectName(Binding::key(d.name, d.index));
        widget->setVisible(d.visible);
        all.insert(widget->objectName(), widget);
    }

    // Frames and buttons lie above labels and images; focus goes round the buttons only,
    // in tab order.
    QList<const ControlDescription *> buttons;
    // raise() orders siblings only, so within each parent the frames and buttons listed later end
    // up on top of those listed earlier.
    for (const ControlDescription &d : controlDescriptions()) {
        if (d.kind == ControlKind::Frame || d.kind == ControlKind::CommandButton)
            all.value(Binding::key(d.name, d.index))->raise();
        if (d.kind == ControlKind::CommandButton)
            buttons.append(&d);
    }
    // The stored tab indices give LetsPlay 1, Rules 3 and EndButton 13, so the focus goes
    // LetsPlay, then Rules, then EndButton, and LetsPlay starts with the focus.
    std::sort(buttons.begin(), buttons.end(),
              [](auto *a, auto *b) { return a->tabIndex < b->tabIndex; });
    for (qsizetype i = 1; i < buttons.size(); ++i)
        setTabOrder(all.value(QString::fromLatin1(buttons[i - 1]->name)),
                    all.value(QString::fromLatin1(buttons[i]->name)));
    all.value(QString::fromLatin1(buttons.first()->name))->setFocus();
    return all;
}

void MainForm::bindMembers(Binding &binding)
{
    OMBRIX_BIND(binding, EndButton);
    OMBRIX_BIND(binding, ScoreFrame);
    OMBRIX_BIND(binding, ScoreTwo);
    OMBRIX_BIND(binding, ScoreOne);
    OMBRIX_BIND(binding, P2Label);
    OMBRIX_BIND(binding, P1Label);
    OMBRIX_BIND(binding, ScoreLabel);
    OMBRIX_BIND(binding, Welcome);
    OMBRIX_BIND(binding, Rules);
    OMBRIX_BIND(binding, LetsPlay);
    OMBRIX_BIND(binding, WelcomeLabel);
    OMBRIX_BIND(binding, SPic);
    OMBRIX_BIND(binding, HPic);
    OMBRIX_BIND(binding, PCard);
    OMBRIX_BIND(binding, RedCard);
    OMBRIX_BIND(binding, BlueCard);
    OMBRIX_BIND(binding, BLabel);
    OMBRIX_BIND(binding, TwoCard);
    OMBRIX_BIND(binding, OneCard);
    OMBRIX_BIND(binding, MenuFile);
    OMBRIX_BIND(binding, MenuExit);
    OMBRIX_BIND(binding, MenuAbout);
}

void MainForm::buildMenu(Binding &binding)
{
    QHash<QString, QMenu *> headings;
    for (const MenuDescription &m : menuDescriptions()) {
        if (!m.under) {
            QMenu *heading = menuBar()->addMenu(QString::fromUtf8(m.caption));
            heading->setObjectName(QString::fromLatin1(m.name));
            headings.insert(heading->objectName(), heading);
            binding.add(heading->objectName(), heading);
        } else {
            // The heading named in under must already be in headings, which the order of the menu
            // table guarantees.
            QAction *item = headings.value(QString::fromLatin1(m.under))
                                ->addAction(QString::fromUtf8(m.caption));
            item->setObjectName(QString::fromLatin1(m.name));
            // NoRole stops Qt on macOS from moving items whose text looks like About or Exit into
            // the application menu.
            item->setMenuRole(QAction::NoRole);
            binding.add(item->objectName(), item);
        }
    }
}

// Every event that has a handler, and no other, goes through the dispatcher.
void MainForm::connectEvents()
{
    rt::connectEvent(LetsPlay, &QPushButton::clicked, this, [this] { LetsPlay_Click(); });
    rt::connectEvent(Rules, &QPushButton::clicked, this, [this] { Rules_Click(); });
    rt::connectEvent(EndButton, &QPushButton::clicked, this, [this] { EndButton_Click(); });
    rt::connectEvent(MenuExit, &QAction::triggered, this, [this] { MenuExit_Click(); });
    rt::connectEvent(MenuAbout, &QAction::triggered, this, [this] { MenuAbout_Click(); });
    for (int i = 0; i <= 4; ++i)
        rt::connectEvent(PCard(i), &rt::Image::click, this, [this, i] { PCard_Click(i); });
    // Both counts share one handler, which always recomputes the strip from the stored layout.
    connect(ScoreOne, &rt::Label::resized, this, &MainForm::fitScoreFrame);
    connect(ScoreTwo, &rt::Label::resized, this, &MainForm::fitScoreFrame);
}

// The counts of games won grow to the right with their text. The strip widens about its
// centre to hold them, and what it holds keeps its place on the table.
void MainForm::fitScoreFrame()
{
    // Starts again from the design rectangle on every call, so repeated resizes never add up.
    QRect design;
    QList<const ControlDescription *> held;
    for (const ControlDescription &d : controlDescriptions()) {
        if (qstrcmp(d.name, "ScoreFrame") == 0)
            design = pixelRect(d);
        else if (d.container && qstrcmp(d.container, "ScoreFrame") == 0)
            held.append(&d);
    }
    // Starts at zero, so the strip is never made narrower than its design width.
    int overflow = 0;
    for (const ControlDescription *d : held) {
        const QWidget *child = ScoreFrame->findChild<QWidget *>(QString::fromLatin1(d->name));
        // For example, with ScoreTwo at 184 px inside a 209 px strip and grown to 30 px wide,
        // overflow is 184 + 30 - 209 = 5.
        overflow = std::max(overflow, rt::pixels(d->left) + child->width() - design.width());
    }
    // Widens the strip by overflow on both sides, keeping its centre where it was.
    ScoreFrame->setGeometry(design.adjusted(-overflow, 0, overflow, 0));
    for (const ControlDescription *d : held) {
        QWidget *child = ScoreFrame->findChild<QWidget *>(QString::fromLatin1(d->name));
        // Moving each child right by the same overflow cancels the strip's move to the left, so
        // the labels stay where they were on the table; their vertical positions are kept.
        child->move(rt::pixels(d->left) + overflow, child->y());
    }
}

void MainForm::fitToScreen()
{
    // Picks each label's and button's font again from its stored style at the new ratio; the
    // pictures and then the table surface are refitted after that.
    const qreal ratio = devicePixelRatioF();
    for (const ControlDescription &d : controlDescriptions())
        if (d.kind == ControlKind::Label || d.kind == ControlKind::CommandButton)
            findChild<QWidget *>(Binding::key(d.name, d.index))->setFont(windowFont(d.font, ratio));
    for (rt::Image *image : findChildren<rt::Image *>())
        image->fit();
    static_cast<TableSurface *>(centralWidget())->fit();
}
