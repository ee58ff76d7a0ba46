// What the short range scan window shows, kept in the rules so the weapons can read
// the player's marks: one icon per sector, the marker rectangle of each cell (the
// targeting windows' selections), where the shield ring stands and its colour, the
// pointer label and the text of the information window. The window paints this.
//
// Icons are cells of the strip ICONS.BMP, numbered as the scan chooses them:
// 0 empty, 1 ship, 2 enemy warship, 3 captured enemy warship, 4 unvisited star
// system, 5 visited star system, 6 friendly starbase, 7 enemy starbase, 8 captured
// enemy starbase, 9 de-cloaked ship, 10 sensor glitch, 11 out of scanner range,
// 12 the assimilating vessel. The scan's icon numbers are the strip's cell numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

enum ScanIcon : int16_t {
    kIconEmpty = 0,
    kIconShip = 1,
    kIconEnemy = 2,
    kIconCaptured = 3,
    kIconStar = 4,
    kIconStarVisited = 5,
    kIconStarbase = 6,
    kIconEnemyBase = 7,
    kIconEnemyBaseCaptured = 8,
    kIconDecloaked = 9,
    kIconGlitch = 10,
    kIconOutOfRange = 11,
    kIconAssimilator = 12,
};

// Palette colours of the marker rectangles: first and second torpedo class.
inline constexpr int16_t kMarkColourFirst = 13;
inline constexpr int16_t kMarkColourSecond = 14;
inline constexpr int16_t kMarkWidthPlain = 2;

// The drawing elements the animations show on the view, hidden until one uses them.
// Lines and circles are placed in twips inside the view; circle radii and widths are
// pixels, colours numbers of the 16-colour palette.
struct ScanLine {
    bool Visible = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
struct ScanRing {
    bool Visible = false;
    int16_t Row = 0, Col = 0;  // the sector it is centred on
};
struct ScanCircle {
    double X = 0, Y = 0;  // centre
    double Radius = 0;
    int Colour = 14;
    int Width = 1;
};
// The picture `picAnim`: one cell of TORPEDO.BMP where a torpedo flies.
struct ScanSprite {
    bool Visible = false;
    double Left = 0, Top = 0;
    int Cell = 0;
};
inline constexpr int kBeamLines = 15;  // Phaser(0) .. Phaser(14)
// A beam line's colour of the 16-colour palette, or its own colour.
inline constexpr int16_t kBeamOwnColour = -1;
// The assimilating vessel's icon on its way from one sector to the next, placed
// in twips inside the view.
struct ScanIconSprite {
    bool Visible = false;
    double Left = 0, Top = 0;
    int16_t Icon = 0;
};

struct ScanModel {
    ScanModel() {
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 8; ++c) {
                MarkWidth[r][c] = kMarkWidthPlain;
                MarkColour[r][c] = kMarkColourFirst;
            }
    }

    int16_t Icon[9][9] = {};   // strip cell of each sector, [row][col] 1..8
    bool Marked[9][9] = {};    // the marker rectangle shows: a selected cell
    int16_t MarkWidth[9][9];   // its border width; for torpedoes, width - 1 = torpedoes
    int16_t MarkColour[9][9];  // 13 first torpedo class, 14 the second

    int16_t RingRow = 0, RingCol = 0;  // the sector the shield ring is centred on
    int ShieldColourPos = 1;           // 1..7 into ShieldColours
    int ShieldTimerInterval = 1000;    // ms between its colours; 0 stops them

    bool SystemLabelVisible = false;  // the system-name label of the window

    // The pointer label: the cell it was last placed for (-1 none), its text, and
    // whether it shows and its hide timer runs.
    int LabelCell = -1;
    std::string LabelText;
    bool LabelVisible = false;
    bool LabelTimerOn = false;

    // The tractor timer is running: the assimilating vessel holds the ship, which
    // cannot move or dock.
    bool TractorTimerRunning = false;

    // The animations' elements: the fifteen beam lines (0 to 4 of widths 3, 3, 1,
    // 1, 2 in blue, yellow, red, magenta, red; 5 to 9 dark green and green by
    // turns; 10 to 14 blue and cyan by turns), the enemy shield ring (yellow), the
    // starbase ring (orange), the assimilator's ring (green), the hyperspace square,
    // the circles of explosions, flares and shock waves, and the torpedo picture.
    ScanLine Phaser[kBeamLines];
    // The vessel's pull-in beams take its green in place of their own blue.
    int16_t BeamColour[kBeamLines] = {kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour,
                                      kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour,
                                      kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour, kBeamOwnColour};
    ScanRing ZShield, BShield, SkarridShield;
    bool HyperspaceVisible = false;
    uint8_t HyperspaceGreen = 0;  // the square's colour is red 255, this green, blue 0
    ScanIconSprite Slide;
    std::vector<ScanCircle> Drawing;
    ScanSprite Anim;
    // Torpedoes in flight over each sector: 1 for each first-class torpedo, 9 for
    // each of a better class. A count n above 0 shows cell n - 1 of TORPEDO.BMP
    // in place of the sector's icon.
    int16_t TorpedoCount[9][9] = {};

    // The information window a click opens.
    int16_t InfoIcon = 0;
    std::string InfoText;
};

}  // namespace qv
