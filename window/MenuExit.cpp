#include "window/MainForm.h"

#include <QCoreApplication>

// Ends the program at once: nothing is asked and nothing is kept.
void MainForm::MenuExit_Click()
{
    close();
    QCoreApplication::exit(0);
}
