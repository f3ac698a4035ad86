/*
 * Holds the window's starting layout as constant tables: one record for the window, the controls
 * in the order they are created, and the menu. MainForm walks these tables to build its widgets
 * and parents each control to the frame named in its container field, so a frame has to come
 * before everything it holds, as ScoreFrame and Welcome do here. A control array such as PCard is
 * one entry per index, and the indices within a group need not run in order (HPic lists 0, 2, 1,
 * 3, 4), because widgets are found again by name and index, not by position. The three functions
 * at the end hand out a reference and spans over these tables, which have static storage and so
 * last the whole program.
 */
#include "window/FormDescription.h"

#include <array>

namespace
{

// Client size, like every position and size in the control table, is in twips; at 1440 twips to
// the inch and 96 pixels to the inch, 15 twips make a pixel, so 7290 by 4845 twips is 486 by 323
// pixels. The back colour fills whatever the table picture does not cover.
const FormDescription form = {
    .caption = "Ombrix!",
    .clientWidth = 7290,
    .clientHeight = 4845,
    .backColor = DarkGreen,
    .picture = ":/art/table.bmp",
};

// In the order the controls are created. Frames and buttons are stacked above labels and
// images whatever their place here.
// clang-format off
const std::array controls = std::to_array<ControlDescription>({
    {.name = "EndButton", .kind = ControlKind::CommandButton, .left = 3075, .top = 4080, .width = 1125, .height = 480, .caption = "End Turn", .visible = false, .tabIndex = 13},
    {.name = "ScoreFrame", .kind = ControlKind::Frame, .left = 2040, .top = 0, .width = 3135, .height = 615, .visible = false, .colours = Colours::DarkGreen},
    {.name = "ScoreTwo", .kind = ControlKind::Label, .container = "ScoreFrame", .left = 2760, .top = 240, .width = 90, .height = 195, .caption = "0", .colours = Colours::DarkGreen, .autoSize = true, .spokenAs = "Spades, games won: %1"},
    {.name = "ScoreOne", .kind = ControlKind::Label, .container = "ScoreFrame", .left = 1080, .top = 240, .width = 90, .height = 195, .caption = "0", .colours = Colours::DarkGreen, .autoSize = true, .spokenAs = "Hearts, games won: %1"},
    {.name = "P2Label", .kind = ControlKind::Label, .container = "ScoreFrame", .left = 2040, .top = 240, .width = 585, .height = 195, .caption = "Spades:", .colours = Colours::DarkGreen},
    {.name = "P1Label", .kind = ControlKind::Label, .container = "ScoreFrame", .left = 360, .top = 240, .width = 510, .height = 195, .caption = "Hearts:", .colours = Colours::DarkGreen},
    {.name = "ScoreLabel", .kind = ControlKind::Label, .container = "ScoreFrame", .left = 1080, .top = 0, .width = 990, .height = 195, .caption = "Scoreboard", .colours = Colours::DarkGreen, .font = FontStyle::Bold, .autoSize = true},
    {.name = "Welcome", .kind = ControlKind::Frame, .left = 1440, .top = 1040, .width = 4200, .height = 3360, .colours = Colours::TableGreen},
    {.name = "Rules", .kind = ControlKind::CommandButton, .container = "Welcome", .left = 705, .top = 1440, .width = 1260, .height = 495, .caption = "How Does Ombrix Work?", .tabIndex = 3},
    {.name = "LetsPlay", .kind = ControlKind::CommandButton, .container = "Welcome", .left = 2265, .top = 1440, .width = 1260, .height = 495, .caption = "Let's Play!", .tabIndex = 1},
    {.name = "WelcomeLabel", .kind = ControlKind::Label, .container = "Welcome", .left = 1050, .top = 900, .width = 2085, .height = 270, .caption = "Welcome to Ombrix!", .colours = Colours::DarkGreen, .font = FontStyle::LargeBold, .centred = true, .border = true, .autoSize = true},
    {.name = "SPic", .index = 0, .kind = ControlKind::Image, .left = 240, .top = 2040, .width = 525, .height = 720, .visible = false, .picture = ":/art/spades-2.png", .spokenPicture = "Two of Spades"},
    {.name = "SPic", .index = 1, .kind = ControlKind::Image, .left = 480, .top = 2400, .width = 525, .height = 720, .visible = false, .picture = ":/art/spades-j.png", .spokenPicture = "Jack of Spades"},
    {.name = "SPic", .index = 2, .kind = ControlKind::Image, .left = 0, .top = 2400, .width = 525, .height = 720, .visible = false, .picture = ":/art/spades-q.png", .spokenPicture = "Queen of Spades"},
    {.name = "SPic", .index = 3, .kind = ControlKind::Image, .left = 480, .top = 1680, .width = 525, .height = 720, .visible = false, .picture = ":/art/spades-k.png", .spokenPicture = "King of Spades"},
    {.name = "SPic", .index = 4, .kind = ControlKind::Image, .left = 0, .top = 1680, .width = 525, .height = 720, .visible = false, .picture = ":/art/spades-a.png", .spokenPicture = "Ace of Spades"},
    {.name = "HPic", .index = 0, .kind = ControlKind::Image, .left = 240, .top = 360, .width = 525, .height = 720, .visible = false, .picture = ":/art/hearts-2.png", .spokenPicture = "Two of Hearts"},
    {.name = "HPic", .index = 2, .kind = ControlKind::Image, .left = 0, .top = 720, .width = 525, .height = 720, .visible = false, .picture = ":/art/hearts-q.png", .spokenPicture = "Queen of Hearts"},
    {.name = "HPic", .index = 1, .kind = ControlKind::Image, .left = 480, .top = 720, .width = 525, .height = 720, .visible = false, .picture = ":/art/hearts-j.png", .spokenPicture = "Jack of Hearts"},
    {.name = "HPic", .index = 3, .kind = ControlKind::Image, .left = 480, .top = 0, .width = 525, .height = 720, .visible = false, .picture = ":/art/hearts-k.png", .spokenPicture = "King of Hearts"},
    {.name = "HPic", .index = 4, .kind = ControlKind::Image, .left = 0, .top = 0, .width = 525, .height = 720, .visible = false, .picture = ":/art/hearts-a.png", .spokenPicture = "Ace of Hearts"},
    {.name = "PCard", .index = 0, .kind = ControlKind::Image, .left = 1920, .top = 3240, .width = 525, .height = 720},
    {.name = "PCard", .index = 1, .kind = ControlKind::Image, .left = 2640, .top = 3240, .width = 525, .height = 720},
    {.name = "PCard", .index = 2, .kind = ControlKind::Image, .left = 3360, .top = 3240, .width = 525, .height = 720},
    {.name = "PCard", .index = 3, .kind = ControlKind::Image, .left = 4080, .top = 3240, .width = 525, .height = 720},
    {.name = "PCard", .index = 4, .kind = ControlKind::Image, .left = 4800, .top = 3240, .width = 525, .height = 720},
    {.name = "RedCard", .kind = ControlKind::Image, .left = 6240, .top = 3360, .width = 525, .height = 720, .visible = false, .stretch = true, .picture = ":/art/back-red.png", .spokenPicture = "face down"},
    {.name = "BlueCard", .kind = ControlKind::Image, .left = 6240, .top = 3960, .width = 525, .height = 720, .visible = false, .stretch = true, .picture = ":/art/back-blue.png", .spokenPicture = "face down"},
    {.name = "BLabel", .index = 4, .kind = ControlKind::Label, .left = 4800, .top = 1800, .width = 525, .height = 255, .visible = false, .colours = Colours::DarkGreen, .centred = true, .spokenAs = "Pair 5: %1"},
    {.name = "BLabel", .index = 3, .kind = ControlKind::Label, .left = 4080, .top = 1800, .width = 525, .height = 255, .visible = false, .colours = Colours::DarkGreen, .centred = true, .spokenAs = "Pair 4: %1"},
    {.name = "BLabel", .index = 2, .kind = ControlKind::Label, .left = 3360, .top = 1800, .width = 525, .height = 255, .visible = false, .colours = Colours::DarkGreen, .centred = true, .spokenAs = "Pair 3: %1"},
    {.name = "BLabel", .index = 1, .kind = ControlKind::Label, .left = 2640, .top = 1800, .width = 525, .height = 255, .visible = false, .colours = Colours::DarkGreen, .centred = true, .spokenAs = "Pair 2: %1"},
    {.name = "BLabel", .index = 0, .kind = ControlKind::Label, .left = 1920, .top = 1800, .width = 525, .height = 255, .visible = false, .colours = Colours::DarkGreen, .centred = true, .spokenAs = "Pair 1: %1"},
    {.name = "TwoCard", .index = 0, .kind = ControlKind::Image, .left = 1920, .top = 840, .width = 525, .height = 720, .visible = false, .spokenAs = "Spades slot 1, %1"},
    {.name = "TwoCard", .index = 2, .kind = ControlKind::Image, .left = 3360, .top = 840, .width = 525, .height = 720, .visible = false, .spokenAs = "Spades slot 3, %1"},
    {.name = "TwoCard", .index = 1, .kind = ControlKind::Image, .left = 2640, .top = 840, .width = 525, .height = 720, .visible = false, .spokenAs = "Spades slot 2, %1"},
    {.name = "TwoCard", .index = 3, .kind = ControlKind::Image, .left = 4080, .top = 840, .width = 525, .height = 720, .visible = false, .spokenAs = "Spades slot 4, %1"},
    {.name = "TwoCard", .index = 4, .kind = ControlKind::Image, .left = 4800, .top = 840, .width = 525, .height = 720, .visible = false, .spokenAs = "Spades slot 5, %1"},
    {.name = "OneCard", .index = 0, .kind = ControlKind::Image, .left = 1920, .top = 2280, .width = 525, .height = 720, .visible = false, .spokenAs = "Hearts slot 1, %1"},
    {.name = "OneCard", .index = 3, .kind = ControlKind::Image, .left = 4080, .top = 2280, .width = 525, .height = 720, .visible = false, .spokenAs = "Hearts slot 4, %1"},
    {.name = "OneCard", .index = 2, .kind = ControlKind::Image, .left = 3360, .top = 2280, .width = 525, .height = 720, .visible = false, .spokenAs = "Hearts slot 3, %1"},
    {.name = "OneCard", .index = 1, .kind = ControlKind::Image, .left = 2640, .top = 2280, .width = 525, .height = 720, .visible = false, .spokenAs = "Hearts slot 2, %1"},
    {.name = "OneCard", .index = 4, .kind = ControlKind::Image, .left = 4800, .top = 2280, .width = 525, .height = 720, .visible = false, .spokenAs = "Hearts slot 5, %1"},
});
// clang-format on

const std::array menu = std::to_array<MenuDescription>({
    {"MenuFile", "&File", nullptr},
    {"MenuExit", "&Exit", "MenuFile"},
    {"MenuAbout", "&About", "MenuFile"},
});

} // namespace

// The reference stays valid for the program's whole life, since the record it names has static
// storage.
const FormDescription &formDescription()
{
    // A single record is shared by every caller; nothing here copies it.
    return form;
}

// Entries with a container are placed relative to the inside of that frame: ScoreFrame holds the
// five score labels and Welcome holds Rules, LetsPlay and WelcomeLabel. Stored positions are the
// starting ones only; Form_Load moves Welcome from its stored top of 1040 twips up to 700, and
// fitScoreFrame moves the labels inside ScoreFrame as the win counts grow.
std::span<const ControlDescription> controlDescriptions()
{
    // The array's length comes from std::to_array, so adding or removing an entry needs no count
    // to be changed anywhere, and the span always covers exactly the entries listed.
    return controls;
}

// A heading has a null under and an item names its heading; buildMenu looks each heading up in a
// hash as it walks the list, so a heading must come before its items, as MenuFile does before
// MenuExit and MenuAbout.
std::span<const MenuDescription> menuDescriptions()
{
    // Items appear under their heading in this order, Exit above About.
    return menu;
}
