#include "window/MainForm.h"

#include <QFrame>

// Opens the table. The slots get their backs but stay hidden until a card is placed.
void MainForm::LetsPlay_Click()
{
    Welcome->setVisible(false);
    ScoreFrame->setVisible(true);
    EndButton->setVisible(true);
    for (int i = 0; i <= 4; ++i)
        MakeRed(i);
    for (int i = 0; i <= 4; ++i)
        MakeBlue(i);
}
