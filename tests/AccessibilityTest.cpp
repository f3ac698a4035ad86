/*
 * Checks what a screen reader hears for the game's controls, through the accessible interface Qt
 * gives each widget. One test plays a game through and compares the names of the hand, the slots,
 * the pair labels, the scoreboard and the end button at each step. The other walks the whole
 * accessibility tree at three stages and requires every shown button, graphic and static text to
 * have a name that is not blank.
 */
#include "GameTable.h"

#include <QAccessible>

namespace
{

QString spokenName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    // A widget without an interface yields a placeholder, so the comparison fails with a readable
    // value instead of dereferencing null.
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// Every control a screen reader can reach while it is shown, with its name.
void collectShown(QAccessibleInterface *node, QStringList &unnamed, int &named)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        // Skipping an invisible child also skips its whole subtree, because the recursion below is
        // never reached for it.
        if (!child || child->state().invisible)
            continue;
        const QAccessible::Role role = child->role();
        if (role == QAccessible::Button || role == QAccessible::Graphic ||
            role == QAccessible::StaticText) {
            // A name of only whitespace counts as missing; the object name is kept so the failure
            // output says which control it was.
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed.append(child->object() ? child->object()->objectName() : QString());
            else
                ++named;
        }
        // The recursion covers every visible child, including roles that are not counted, so
        // controls nested inside containers are still reached.
        collectShown(child, unnamed, named);
    }
}

} // namespace

class Accessibility : public GameTable
{
protected:
    void expectHand(const char *suit)
    {
        // Hand card i is expected to be named by ranks[i], from Two at 0 up to Ace at 4.
        const char *ranks[] = {"Two", "Jack", "Queen", "King", "Ace"};
        for (int i = 0; i <= 4; ++i)
            EXPECT_EQ(spokenName(form->PCard(i)),
                      QStringLiteral("%1 of %2").arg(QLatin1String(ranks[i]), QLatin1String(suit)));
    }
};

TEST_F(Accessibility, NamesFollowTheGame)
{
    letsPlay();
    expectHand("Hearts");
    EXPECT_EQ(spokenName(form->EndButton), QStringLiteral("End Turn"));
    EXPECT_EQ(spokenName(form->ScoreOne), QStringLiteral("Hearts, games won: 0"));

    place(3);
    EXPECT_EQ(spokenName(form->OneCard(0)), QStringLiteral("Hearts slot 1, face down"));
    endTurn();
    expectHand("Spades");
    place(1);
    place(4);
    EXPECT_EQ(spokenName(form->TwoCard(1)), QStringLiteral("Spades slot 2, face down"));
    endTurn();
    // Once Spades ends the turn, the first pair is turned up: King of Hearts against Jack of
    // Spades, and pair 1 names Hearts. Spades' second slot stays face down because Hearts has no
    // second card yet.
    EXPECT_EQ(spokenName(form->OneCard(0)), QStringLiteral("Hearts slot 1, King of Hearts"));
    EXPECT_EQ(spokenName(form->TwoCard(0)), QStringLiteral("Spades slot 1, Jack of Spades"));
    EXPECT_EQ(spokenName(form->BLabel(0)), QStringLiteral("Pair 1: Hearts"));
    EXPECT_EQ(spokenName(form->TwoCard(1)), QStringLiteral("Spades slot 2, face down"));

    // Finish the game: each player places the lowest card still held.
    for (int turns = 0; turns < 10 && form->game.GameOver == rt::False; ++turns)
        for (int i = 0; i <= 4; ++i)
            if (!form->PCard(i)->isHidden()) {
                // Each turn places the lowest card still held and ends it. The cap of ten turns
                // keeps a game that never ends from looping forever; the assertion below then
                // fails.
                place(i);
                endTurn();
                break;
            }
    ASSERT_EQ(form->game.GameOver, rt::True);
    EXPECT_EQ(spokenName(form->EndButton), QStringLiteral("Play Again"));
    EXPECT_EQ(takeMessage(), form->game.Verdict);
    EXPECT_EQ(spokenName(form->ScoreOne),
              QStringLiteral("Hearts, games won: %1").arg(int(form->game.HeartsWins)));
    EXPECT_EQ(spokenName(form->ScoreTwo),
              QStringLiteral("Spades, games won: %1").arg(int(form->game.SpadesWins)));
    // Every slot and every pair says which it is, and what it shows.
    const char *ranks[] = {"Two", "Jack", "Queen", "King", "Ace"};
    for (int j = 0; j <= 4; ++j) {
        SCOPED_TRACE(j);
        // The expected slot name comes from the value stored in the game state. For example,
        // Hearts slot 3 holding value 2 gives "Hearts slot 3, Queen of Hearts".
        const auto slot = [&](const char *suit, const rt::SlotValue &card) {
            return QStringLiteral("%1 slot %2, %3 of %1")
                .arg(QLatin1String(suit))
                .arg(j + 1)
                .arg(QLatin1String(ranks[int(card.value())]));
        };
        EXPECT_EQ(spokenName(form->OneCard(j)), slot("Hearts", form->game.POneSlot(j)));
        EXPECT_EQ(spokenName(form->TwoCard(j)), slot("Spades", form->game.PTwoSlot(j)));
        EXPECT_EQ(spokenName(form->BLabel(j)),
                  QStringLiteral("Pair %1: %2").arg(j + 1).arg(form->BLabel(j)->text()));
    }
    // With the game over, this press is Play Again: the slots are face down again and Hearts holds
    // a full hand.
    endTurn();
    EXPECT_EQ(spokenName(form->OneCard(0)), QStringLiteral("Hearts slot 1, face down"));
    expectHand("Hearts");
}

TEST_F(Accessibility, EveryShownControlHasAName)
{
    for (int stage = 0; stage < 3; ++stage) {
        SCOPED_TRACE(stage);
        if (stage == 1)
            letsPlay();
        if (stage == 2) {
            // Stage 2 has cards placed by both sides and a pair turned up, so slots and pair
            // labels are also checked.
            turn({2, 0});
            turn({4});
        }
        QStringList unnamed;
        int named = 0;
        collectShown(QAccessible::queryAccessibleInterface(form.get()), unnamed, named);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
        // The lower bound rises once the table is shown, from more than two named controls on the
        // welcome panel to more than eight.
        EXPECT_GT(named, stage == 0 ? 2 : 8);
    }
}
