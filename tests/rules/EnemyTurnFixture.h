// The ship's quadrant laid out by hand for the enemies' turn, replayed over many
// seeds: every run starts from the same record (the ship of a practice mission in
// an empty galaxy, its entry attack made) with a fresh random sequence, so the
// figures that chance decides can be counted over runs instead of trusted to one.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Messages.h"
#include "support/ShipFixture.h"

namespace qv::test {

class EnemyTurnTest : public ShipTest {
protected:
    EnemyTurnTest() {
        g.st.SectorMap[4][4] = kShip;
        start_ = g.st;
    }

    // Puts the record back as it was at the start, with the galaxy emptied, and
    // seeds the random numbers.
    void Reset(uint32_t seed) {
        g.st = start_;
        g.views = Views{};
        g.rng.Seed(seed);
        ClearOutput(g);
        shell.messages.clear();
        shell.sounds.clear();
        shell.answers.clear();
    }

    // Runs `setUp`, then `run`, for seeds 1..runs; `check` sees each run's log.
    void OverSeeds(int runs, const std::function<void()>& setUp, const std::function<void()>& run,
                   const std::function<void(const std::vector<std::string>&)>& check) {
        for (int seed = 1; seed <= runs; ++seed) {
            Reset(static_cast<uint32_t>(seed));
            setUp();
            run();
            check(Log());
        }
    }

    static int CountWith(const std::vector<std::string>& lines, const std::string& part) {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    // "Abandon ship!" ends the turn: what follows it is the mission's final report
    // and nothing more of the fight.
    static bool TheShipWasLostLast(const std::vector<std::string>& lines) {
        const auto at = std::find(lines.begin(), lines.end(), "Abandon ship!");
        if (at == lines.end()) return false;
        const std::vector<std::string> after(at + 1, lines.end());
        return CountWith(after, "Final Mission Report") == 1 && CountWith(after, "unit hit") == 0 &&
               CountWith(after, "penetrated") == 0;
    }
    static std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& part) {
        std::vector<std::string> r;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) r.push_back(l);
        return r;
    }
    int Sounds(const std::string& name) const {
        return static_cast<int>(std::count_if(shell.sounds.begin(), shell.sounds.end(), [&](const std::string& s) {
            return s.size() >= name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
        }));
    }
    // The error reports shown, each as its "Procedure:" and "Additional Information:" lines.
    std::vector<std::string> ErrorReports() const {
        std::vector<std::string> r;
        for (const auto& m : shell.messages) {
            const auto at = m.text.find("Procedure: ");
            if (at == std::string::npos) continue;
            const auto end = m.text.find("Current directory", at);
            r.push_back(m.text.substr(at, end - at));
        }
        return r;
    }

    GameState start_;
};

}  // namespace qv::test
