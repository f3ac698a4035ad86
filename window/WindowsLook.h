#pragma once

#include <QString>

// How the game looks on Windows, whichever Qt it runs on. Both do nothing elsewhere.
// Before the application exists: the options of Windows' own platform.
void chooseWindowsPlatform();
// Once it exists: the classic style, on Windows' own platform.
void chooseWindowsStyle();
// The platform and options this process draws with, and its style, for a report.
QString windowsLookReport();
