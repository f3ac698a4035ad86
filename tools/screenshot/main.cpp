// Takes pictures of the window as this machine draws it, without a player.
//   ombrix_screenshot FILE.png   the table in the middle of a game, for the README
//   ombrix_screenshot FOLDER     welcome.png, game.png, rules.png and about.png in FOLDER,
//                                and on its output the face and size each caption got

#include "runtime/MessageBox.h"
#include "window/MainForm.h"
#include "window/WindowsLook.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace
{

// Two rounds battled, Hearts ahead by a card, Spades to answer.
void playHalfAGame(MainForm &form)
{
    // LetsPlay_Click hides the welcome frame that covers the hand; every later PCard_Click acts on
    // the open table.
    form.LetsPlay_Click();
    // Each row is two card numbers, each placed and followed by an end of turn.
    const int moves[][2] = {{3, 0}, {0, 4}};
    for (const auto &move : moves) {
        form.PCard_Click(move[0]);
        form.EndButton_Click();
        form.PCard_Click(move[1]);
        form.EndButton_Click();
    }
    form.PCard_Click(4);
    form.PCard_Click(1);
    form.EndButton_Click();
    // No EndButton_Click follows this last card, so the picture shows a turn still in progress.
    form.PCard_Click(2);
}

// The picture of the box that an action opens, which is then closed with its button.
QPixmap boxOpenedBy(const std::function<void()> &action)
{
    QPixmap picture;
    // A zero-delay timer only fires once the action enters an event loop, such as the one a modal
    // message box waits in. The box is then grabbed and closed with Ok, which lets the action
    // return. If no modal QMessageBox is active when the timer fires, picture stays null and
    // saved() reports the failure.
    QTimer::singleShot(0, [&picture] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            picture = box->grab();
            box->button(QMessageBox::Ok)->click();
        }
    });
    action();
    return picture;
}

// QFontInfo reports the font actually matched, not the one asked for. For a 13 px match at a ratio
// of 2 the tail reads "13 px (26 device px)".
QString describe(const QFont &font, qreal ratio)
{
    const QFontInfo got(font);
    const bool outline = QFontDatabase::isSmoothlyScalable(got.family(), got.styleName());
    return QStringLiteral("%1%2, %3, %4 px (%5 device px)")
        .arg(got.family(), got.bold() ? QStringLiteral(" bold") : QString(),
             outline ? QStringLiteral("outline") : QStringLiteral("bitmap"))
        .arg(got.pixelSize())
        .arg(got.pixelSize() * ratio);
}

bool saved(const QPixmap &picture, const QString &file)
{
    // A null picture counts as a failure without any attempt to write the file.
    if (!picture.isNull() && picture.save(file))
        return true;
    QTextStream(stderr) << "cannot write " << file << '\n';
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Offscreen is only a default that lets the tool run without a display; a platform already
    // chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    chooseWindowsPlatform();
    QApplication app(argc, argv);
    chooseWindowsStyle();
    // Arguments are checked only after QApplication is built, because its constructor first
    // removes the options Qt recognises from argc and argv.
    if (argc != 2) {
        QTextStream(stderr) << "usage: ombrix_screenshot FILE.png | FOLDER\n";
        return EXIT_FAILURE;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);

    MainForm form;
    form.show();
    // A target ending in ".png" is a single picture; anything else is taken as a folder.
    if (target.endsWith(QLatin1String(".png"))) {
        // Swaps in a presenter that ignores every message, so no message interrupts the scripted
        // moves.
        rt::setMessagePresenter([](QWidget *, const QString &) {});
        playHalfAGame(form);
        return saved(form.grab(), target) ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    const QDir folder(target);
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot make " << target << '\n';
        return EXIT_FAILURE;
    }
    const qreal ratio = form.devicePixelRatioF();
    QTextStream out(stdout);
    out << windowsLookReport() << '\n';
    out << "Captions at a device pixel ratio of " << ratio << ":\n";
    for (QWidget *caption : std::initializer_list<QWidget *>{
             form.WelcomeLabel, form.LetsPlay, form.Rules, form.ScoreLabel, form.P1Label,
             form.P2Label, form.ScoreOne, form.ScoreTwo, form.BLabel(0), form.EndButton})
        out << "  " << caption->objectName() << ": " << describe(caption->font(), ratio) << '\n';
    out << "  the File menu: " << describe(form.menuBar()->font(), ratio) << '\n';
    out << "  the message boxes: " << describe(QApplication::font("QMessageBoxLabel"), ratio)
        << '\n';

    // Pictures are taken in this order because playHalfAGame changes the window: the welcome
    // screen and both boxes first, the game last. Writing saved(...) && ok rather than ok &&
    // saved(...) still attempts every picture after an earlier one has failed.
    bool ok = saved(form.grab(), folder.filePath(QStringLiteral("welcome.png")));
    ok = saved(boxOpenedBy([&form] { form.Rules_Click(); }),
               folder.filePath(QStringLiteral("rules.png"))) &&
         ok;
    ok = saved(boxOpenedBy([&form] { form.MenuAbout_Click(); }),
               folder.filePath(QStringLiteral("about.png"))) &&
         ok;
    // Set only after both boxes above have been grabbed, since boxOpenedBy waits for a real modal
    // QMessageBox.
    rt::setMessagePresenter([](QWidget *, const QString &) {});
    playHalfAGame(form);
    ok = saved(form.grab(), folder.filePath(QStringLiteral("game.png"))) && ok;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
