/*
 * Keeps the one scale factor that ScaledFont and the header's twip conversions read at each call.
 * ChooseLayoutScale only works a factor out; it takes effect through SetLayoutScale, and sizes
 * computed earlier keep the old one.
 */
#include "ui/Twips.h"

#include <QColor>
#include <cstdlib>
#include <string>

#include "core/Text.h"

namespace qv::ui {
namespace {
double g_scale = 1.0;
}

double LayoutScale() {
    return g_scale;
}
void SetLayoutScale(double factor) {
    g_scale = factor > 0 ? factor : 1.0;
}

double AskedLayoutScale(const char* asked) {
    if (!asked) return 0;
    std::string a = asked;
    if (!a.empty() && (a.back() == 'x' || a.back() == 'X')) a.pop_back();
    if (a.empty() || a.find_first_not_of("0123456789.") != std::string::npos) return 0;
    char* end = nullptr;
    const double value = std::strtod(a.c_str(), &end);
    // Digits and dots alone need not make a number: for "1.2.5" strtod stops at the second dot and
    // the text is refused.
    if (*end != '\0') return 0;
    // Exact comparison works because each listed factor is exact in binary: "1.50" gives 1.5,
    // "1.3" gives 0.
    for (double step : kLayoutScales)
        if (value == step) return step;
    return 0;
}

double ChooseLayoutScale(const char* asked, int screenWidth, int screenHeight, double dpi) {
    if (const double factor = AskedLayoutScale(asked)) return factor;
    const double pixelsPerTwip = (dpi > 0 ? dpi : 96.0) / 1440.0;
    // Stays at 1 even where that is too large. At 96 dpi the set spans 980 by 667 pixels, so 1920
    // by 1080 gets 1.5 (1470 by 1000); 1.75 would need a height of 1167.
    double chosen = kLayoutScales[0];
    for (double f : kLayoutScales)
        if (kLayoutWidthTwips * pixelsPerTwip * f <= screenWidth &&
            kLayoutHeightTwips * pixelsPerTwip * f <= screenHeight)
            chosen = f;
    return chosen;
}

QFont ScaledFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points * g_scale);
    f.setBold(bold);
    return f;
}

QLabel* PlacedLabel(const QString& text, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    return l;
}

QColor PaletteColour(int index) {
    static const QColor colours[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
    };
    // Adding 16 lifts a negative remainder: -1 gives 15, and 16 wraps to 0.
    return colours[(index % 16 + 16) % 16];
}

QColor StoredColour(long value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QString MessageText(const std::string& text) {
    return QString::fromStdString(ReplaceNewLines(text, "\n"));
}

}  // namespace qv::ui
