#include "ui/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#ifdef QV_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace qv::ui {

FontWarmUp::FontWarmUp() : thread_([this] { Run(); }) {}

FontWarmUp::~FontWarmUp() { Finish(); }

void FontWarmUp::Run() {
#ifdef QV_HAVE_FONTCONFIG
    // The configuration is the library's own, shared by the whole program: the font
    // database finds it read and does not read it again.
    FcInit();
#endif
    go_.acquire();
    // Every function of the font database may be called from any thread.
    if (fill_) QFontDatabase::families();
}

void FontWarmUp::ApplicationReady() {
    if (fill_.exchange(true)) return;
    go_.release();
}

void FontWarmUp::Finish() {
    if (!thread_.joinable()) return;
    if (!fill_) go_.release();
    thread_.join();
}

}  // namespace qv::ui
