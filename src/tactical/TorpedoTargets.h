// The torpedo window's list: one entry per torpedo, marked on the scan view
// (several to a sector with Shift, the better class with Ctrl), kept sorted so the
// better class flies first and nearer targets before farther ones. Accepting
// checks the stores and fires the salvo (Torpedoes.h).
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

inline constexpr int kMaxTorpedoTargets = 8;

// The TOR command once the tubes answer: an empty list, or "No Photons!".
void TorpedoOpen(Game& g);
// How many torpedoes the list may hold now, and how many more it takes.
int TorpedoCapacity(const Game& g);
int TorpedoRoom(const Game& g);
// An entry's line: "*2*Dist: 1.41   Sector: 3,5", no star prefix for class 1.
std::string TorpedoEntryText(const TorpedoTarget& t);
// Puts the list in the order of its lines.
void SortTorpedoes(std::vector<TorpedoTarget>& list);

void TorpedoAdd(Game& g);
void TorpedoActivate(Game& g);
// The marks on the scan view become torpedoes (width - 1 of them a cell, of the
// better class when the frame is yellow), up to the room left; false when the
// scan that clears the marks ended the mission.
bool TakeTorpedoMarks(Game& g);
// "&Edit": the list goes back onto the scan view as marks.
void TorpedoEdit(Game& g);
void TorpedoSwitchClass(Game& g);
void TorpedoInfo(Game& g);
void TorpedoSelectAll(Game& g);
void TorpedoRemove(Game& g);
void TorpedoClearAll(Game& g);
void TorpedoPrevious(Game& g);
void TorpedoCancel(Game& g);
// "Accept": refused (the window stays, nothing spent) when the list asks for more
// torpedoes of a class than are aboard; otherwise the salvo flies.
enum class TorpedoAcceptResult { Fired, TooManyFirstClass, TooManySecondClass };
TorpedoAcceptResult TorpedoAccept(Game& g);

}  // namespace qv
