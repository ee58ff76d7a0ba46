// A shell that shows nothing and answers every question with its default button,
// for the benchmarks and the fuzz targets. An error report is answered "Ignore", so
// the run goes on where the program would have asked the player.
#pragma once

#include "core/Shell.h"

namespace qv::test {

class QuietShell : public Shell {
public:
    int ShowMessage(int number, const std::string& text, int buttons, bool systemBox, bool question) override;
    void PlayWave(const std::string&) override {}
    void EndProgram() override;
};

}  // namespace qv::test
