/*
 * Shows the About message box, over this window, when the File menu's About entry is chosen.
 */
#include "window/MainForm.h"

#include "runtime/MessageBox.h"

#include "Version.h"

void MainForm::MenuAbout_Click()
{
    // The %1 placeholder takes shownVersion, read as Latin-1.
    rt::messageBox(this, QStringLiteral("Ombrix version %1\n"
                                        "A card game for two players at one screen.\n\n"
                                        "Written by the Ombrix developers.")
                             .arg(QLatin1String(ombrix::shownVersion)));
}
