#include "ui/Twips.h"

#include <QColor>

#include "core/Text.h"

namespace qv::ui {

QLabel* PlacedLabel(const QString& text, QWidget* parent, const QRect& r) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    return l;
}

QColor PaletteColour(int index) {
    static const QColor colours[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128}, {128, 0, 0},     {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},     {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    return colours[(index % 16 + 16) % 16];
}

QColor StoredColour(long value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QString MessageText(const std::string& text) { return QString::fromStdString(ReplaceNewLines(text, "\n")); }

}  // namespace qv::ui
