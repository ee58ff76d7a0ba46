#include "ui/PrintLines.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace qv::ui {

bool PrintLines(QWidget* parent, const std::vector<std::string>& lines) {
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QFont font("Courier New", 10);
    QPainter p(&printer);
    p.setFont(font);
    const int lh = QFontMetrics(font, &printer).height();
    const int bottom = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = lh;
    for (const auto& l : lines) {
        if (y > bottom) {
            printer.newPage();
            y = lh;
        }
        p.drawText(0, y, QString::fromStdString(l));
        y += lh;
    }
    p.end();
    return true;
}

}  // namespace qv::ui
