// What the five gauges show: for each bar its label, fill percentage, colour and the
// black line with its height. Bars are numbered 0 to 4 (energy, shields, torpedoes,
// time, mission). Nothing is shown before a mission has set the ship up.
#pragma once

#include <string>

namespace qv {

struct Gauge {
    std::string Label;
    double Fraction = 0;  // clamped to 0..1
    int Percent = 0;      // whole part of fraction * 100 + 0.5
    int Colour = 0;       // of the 16-colour palette
    bool LineVisible = true;
    double LineFraction = 0;  // the level the line marks, clamped to 0..1
    int LineTop = 1440;       // twips from the top of the bar
};

struct GaugesModel {
    bool Set = false;
    Gauge Bars[5];
};

}  // namespace qv
