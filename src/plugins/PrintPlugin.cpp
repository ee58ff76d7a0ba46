// The print plugin: pages of fixed-width lines on a printer the player picks.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/Backends.h"

namespace {

class PagePrinter : public qv::ui::PrintBackend {
public:
    PagePrinter() : font_("Courier New", 10) { font_.setStyleHint(QFont::TypeWriter); }
    // Measures in the printer's own resolution, so the result depends on the printer and paper
    // chosen. An argument keeps the caller's value when its font measure is zero.
    void PageCells(int& lines, int& width) override {
        QFontMetrics fm(font_, &printer_);
        const QRect page = printer_.pageLayout().paintRectPixels(printer_.resolution());
        if (fm.height() > 0) lines = page.height() / fm.height();
        if (fm.horizontalAdvance('M') > 0) width = page.width() / fm.horizontalAdvance('M');
    }
    // The dialog changes printer_ itself, so the choice holds for later PageCells and Print calls.
    bool Choose(QWidget* parent) override {
        QPrintDialog dialog(&printer_, parent);
        return dialog.exec() == QDialog::Accepted;
    }
    void Print(const std::vector<std::vector<std::string>>& pages) override {
        QPainter p(&printer_);
        p.setFont(font_);
        const int lh = QFontMetrics(font_, &printer_).height();
        for (size_t i = 0; i < pages.size(); ++i) {
            // The painter starts on a first page, so a break comes only between pages: three pages
            // need two.
            if (i > 0) printer_.newPage();
            // drawText takes the baseline, so starting at 0 would put the first line above the
            // page.
            int y = lh;
            for (const auto& l : pages[i]) {
                p.drawText(0, y, QString::fromStdString(l));
                y += lh;
            }
        }
        p.end();
    }

private:
    QPrinter printer_;
    QFont font_;
};

}  // namespace

// The caller receives a newly allocated object.
extern "C" Q_DECL_EXPORT qv::ui::PrintBackend* qv_make_print_backend() {
    return new PagePrinter;
}
