#include "window/WindowsLook.h"

#include <QApplication>
#include <QStyle>

// The window is a classic one on Windows 10 and 11, light or dark:
// - GDI draws its text. The captions were fitted to the bitmap "MS Sans Serif", which only
//   GDI draws; Qt 6.8 would otherwise take DirectWrite, which has no bitmap faces.
// - It stays light when Windows is set to dark, title bars included: the table's colours
//   were chosen beside light controls, and Qt darkens a title bar only around a dark palette.
// - The classic style, where Qt 6.8 would take its newer one on Windows 11.
namespace
{
const char windowsOptions[] = "windows:fontengine=gdi:darkmode=0";
}

void chooseWindowsPlatform()
{
#ifdef Q_OS_WIN
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (asked.isEmpty() || asked == "windows")
        qputenv("QT_QPA_PLATFORM", windowsOptions);
#endif
}

void chooseWindowsStyle()
{
#ifdef Q_OS_WIN
    if (QApplication::platformName() == QLatin1String("windows"))
        QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
}

QString windowsLookReport()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    return QStringLiteral("Qt %1, platform %2, style %3")
        .arg(QLatin1String(qVersion()),
             platform.isEmpty() ? QApplication::platformName() : QString::fromLatin1(platform),
             QApplication::style()->name());
}
