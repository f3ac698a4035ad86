#include "window/MainForm.h"

#include "runtime/Twips.h"

#include <QFrame>

// Deals the faces and sets the start values. The welcome panel covers the hand until
// Let's Play, which is what keeps the hand from being played early.
void MainForm::Form_Load()
{
    Welcome->raise();
    Welcome->move(Welcome->x(), rt::pixels(700));
    game.Turn = QStringLiteral("POne");
    for (int i = 0; i <= 4; ++i) {
        game.POneHand(i) = rt::True;
        game.PTwoHand(i) = rt::True;
        OneCard(i)->setPicture(HPic(i)->picture());
        TwoCard(i)->setPicture(SPic(i)->picture());
        PCard(i)->setPicture(HPic(i)->picture());
    }
    game.BattlesDone = 0;
    game.CardPlayed = rt::False;
    game.GameOver = rt::False;
}
