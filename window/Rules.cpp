/*
 * Shows a message box over this window whose whole text is one link.
 */
#include "window/MainForm.h"

#include "runtime/MessageBox.h"

void MainForm::Rules_Click()
{
    rt::messageBox(this, QStringLiteral("http://ombrix.example.org/archives/292"));
}
