// Repairing a system with energy: the player picks a damaged system in the damage
// report and moves energy into it, 100 units for each day of damage. With damage
// control out there is no estimate, so all the energy aboard may be offered.
#pragma once

#include <optional>
#include <string>

#include "core/Game.h"

namespace qv {

// What the energy transfer window opens with.
struct EnergyTransfer {
    int system = 0;
    int32_t maximum = 0;         // the most that may be moved; the scroll bar's maximum
    int32_t energy = 0;          // "Energy Available:"
    std::string systemName;      // under "Transfer to :"
    std::string initialAmount;   // txtPower on opening
};

// A click on a system of the damage report. Only a raised (damaged) panel answers,
// and only while repairs may be chosen; returns what the transfer window should
// show, or nothing when no window opens.
std::optional<EnergyTransfer> ChooseRepairSystem(Game& g, int system);

// The transfer window's scroll bar runs upside down: the amount is the maximum
// less its value.
int32_t TransferAmountFromScroll(const EnergyTransfer& t, int scrollValue);
int TransferScrollValue(const EnergyTransfer& t, int32_t amount);

enum class TransferResult {
    Repaired,    // the system works again
    Mended,      // damage reduced, not gone
    Nothing,     // no energy moved (an amount of 0, or Cancel)
    NotANumber,  // the amount text is not a number; nothing changed
    OutOfRange,  // below 0 or above the maximum; nothing changed
};

// "Accept" of the transfer window with the amount typed or scrolled to.
TransferResult EnergyTransferAccept(Game& g, const EnergyTransfer& t, const std::string& amountText);

}  // namespace qv
