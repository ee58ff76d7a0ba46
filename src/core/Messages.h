// The two channels the game speaks through: the output log, and messages with
// buttons that the player may switch off number by number (a switched-off message
// goes to the log instead; a switched-off question is not asked at all).
#pragma once

#include <string>

#include "core/Game.h"

namespace qv {

// Message numbers the player can switch off in the options.
enum MessageNo : int {
    kMsgAlways = -1,
    kMsgDamageBypassed = 0,
    kMsgConfirmDirection = 1,
    kMsgDamageControl = 2,
    kMsgDamageRepair = 3,
    kMsgAlreadyLRS = 4,
    kMsgWarpDamage = 5,
    kMsgOutOfTorpedoes = 6,
    kMsgSelfDestructCancelled = 7,
    kMsgHabitablePlanet = 8,
    kMsgNoPlanets = 9,
    kMsgTooManySectors = 10,
    kMsgMoreTime = 11,
    kMsgSystemDestroyed = 12,
    kMsgSavedStarbase = 13,
    kMsgTechLevel = 14,
    kMsgStarbaseWelcome = 15,
    kMsgConfirmClear = 16,
};

// Captions of the option boxes that switch each numbered message.
const char* MessageOptionCaption(int number);

// Button style codes.
constexpr int kButtonsOK = 0, kButtonsOKCancel = 1, kButtonsAbortRetryIgnore = 2, kButtonsYesNoCancel = 3,
              kButtonsYesNo = 4, kButtonsRetryCancel = 5;
constexpr int kIconStop = 16, kIconQuestion = 32, kIconExclamation = 48, kIconInformation = 64;
constexpr int kDefaultSecond = 256, kDefaultThird = 512, kSystemModal = 4096;

void PrintOutput(Game& g, const std::string& text);
const std::string& LastOutputLine(const Game& g);
void ClearOutput(Game& g);

void MessageBox(Game& g, int number, const std::string& text, int buttons = 0);
// Returns the answer code, or 0 when the question is switched off (callers go ahead).
int MessageQuery(Game& g, int number, const std::string& text, int buttons = 0);

// Lets the rules show and hide the one-line notice; returns 0 or an error number.
int ShowWaitMessage(Game& g, bool show, const std::string& text = "");

// Lets events run until the own message window is no longer showing, so a planet's
// message script does not run on while a message is open.
void WaitForMessageWindow(Game& g);

// The buttons of the game's own message window for a style code: answer codes from
// left to right, and the answer Escape gives (0 for none).
struct ButtonRow {
    int answers[3] = {};
    int count = 0;
    int cancel = 0;
    int defaultIndex = 0;
};
ButtonRow ButtonsFor(int buttons);
// The answer Escape gives: the cancel button, or OK when it is the only button; 0 none.
int EscapeAnswer(const ButtonRow& row);
// The answer a close request from the window's frame gives: the cancel button, else
// "No", else OK when it is the only button; 0 when the box must be answered.
int CloseAnswer(const ButtonRow& row);
// The icon of a style code: 0 stop, 1 question, 2 exclamation, 3 information, -1 none.
int IconFor(int buttons);
// Caption of an answer code's button ("OK", "Cancel", ...).
const char* AnswerCaption(int answer);
// The answer a letter key chooses in the own window, or 0.
int AnswerForLetter(char c, const ButtonRow& row);

}  // namespace qv
