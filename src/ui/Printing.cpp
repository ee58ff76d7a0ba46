/*
 * Loads the print plugin at most once and keeps its back end for the rest of the run.
 */
#include "ui/Printing.h"

#include <memory>

#include "core/Messages.h"

namespace qv::ui {

PrintBackend* Printer(Game& g) {
    static std::unique_ptr<PrintBackend> backend;
    static bool tried = false;
    if (!tried) {
        // Set before the attempt, so a failed load is neither repeated nor logged again.
        tried = true;
        QString why;
        auto make = reinterpret_cast<PrintFactory>(LoadPluginFactory("quarvesk_print", kPrintFactory, why));
        if (make) backend.reset(make());
        if (!backend) PrintOutput(g, "Printing is off: " + why.toStdString());
    }
    return backend.get();
}

}  // namespace qv::ui
