#include "ui/FrmOutput.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

#include "core/Messages.h"
#include "core/PrintLayout.h"
#include "core/Windows.h"
#include "ui/Printing.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

int StopDistance(const QFont& f) {
    return 8 * QFontMetrics(f).averageCharWidth();
}

// Draws each line with its tab characters at fixed stops, eight average characters
// apart, so the columns of a table in the log line up. Every line is as wide as the
// widest one, so the rows keep one size and the scroll bar reaches every line's end.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(const int& widest, QObject* parent) : QStyledItemDelegate(parent), widest_(widest) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        o.text.clear();
        const QStyle* style = o.widget ? o.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
        QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(StopDistance(o.font));
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(QPalette::Text));
        p->drawText(QRectF(r), text, layout);
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setWidth(widest_);
        return s;
    }

private:
    const int& widest_;
};

}  // namespace

FrmOutput::FrmOutput(Game& g, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), g_(g) {
    setObjectName("frmOutput");
    setWindowTitle(WindowCaption(frmOutput));
    lstOutput = new QListWidget(this);
    lstOutput->setObjectName("lstOutput");
    lstOutput->setFont(ScaledFont("Arial", 10.5));
    lstOutput->setFocusPolicy(Qt::NoFocus);
    lstOutput->setSelectionMode(QAbstractItemView::NoSelection);
    lstOutput->setUniformItemSizes(true);
    lstOutput->setTextElideMode(Qt::ElideNone);
    lstOutput->setItemDelegate(new TabStopDelegate(widest_, lstOutput));
    // The bar stays: coming and going between commands it would hide a line each time.
    lstOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstOutput->installEventFilter(this);
    lstOutput->viewport()->installEventFilter(this);
    cmdX = new QPushButton(this);
    cmdX->setObjectName("cmdX");
    cmdX->setGeometry(-1000, -1000, 10, 10);
    cmdPrint = new QPushButton("Print", this);
    cmdPrint->setObjectName("cmdPrint");
    cmdPrint->resize(TwSize(855, 375));
    cmdPrint->hide();
    connect(cmdPrint, &QPushButton::clicked, this, &FrmOutput::PrintLog);
    resize(TwSize(6000, 3000));
    move(0, 0);
}

void FrmOutput::Append(const QString& line) {
    const QFont& f = lstOutput->font();
    const int wide = QFontMetrics(f).size(Qt::TextExpandTabs, line, StopDistance(f)).width() + Tw(120);
    if (wide > widest_) {
        widest_ = wide;
        // The rows' one size is worked out again.
        lstOutput->setUniformItemSizes(false);
        lstOutput->setUniformItemSizes(true);
    }
    lstOutput->addItem(line);
    lstOutput->scrollToBottom();
    lstOutput->repaint();
}

void FrmOutput::SetLook(double points, bool bold, bool italic, const QColor& back, const QColor& fore) {
    QFont f = lstOutput->font();
    f.setPointSizeF(std::max(1.0, points) * LayoutScale());
    f.setBold(bold);
    f.setItalic(italic);
    lstOutput->setFont(f);
    QPalette p = lstOutput->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, fore);
    lstOutput->setPalette(p);
    // The widest line is measured again in the new font.
    widest_ = 0;
    for (int i = 0; i < lstOutput->count(); ++i) {
        const QString line = lstOutput->item(i)->text();
        widest_ = std::max(widest_, QFontMetrics(f).size(Qt::TextExpandTabs, line, StopDistance(f)).width() + Tw(120));
    }
    lstOutput->setUniformItemSizes(false);
    lstOutput->setUniformItemSizes(true);
}

void FrmOutput::ClearLines() {
    lstOutput->clear();
    widest_ = 0;
}

void FrmOutput::SetPrintVisible(bool on) {
    cmdPrint->setVisible(on);
    cmdPrint->raise();
}

void FrmOutput::resizeEvent(QResizeEvent*) {
    lstOutput->setGeometry(0, 0, width(), height());
    PlacePrintButton();
}

void FrmOutput::PlacePrintButton() {
    cmdPrint->move(width() - cmdPrint->width() - Tw(390), 0);
}

bool FrmOutput::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::KeyPress) {
        cmdX->setFocus();
        return e->type() == QEvent::KeyPress;
    }
    if (o == lstOutput->viewport() && e->type() == QEvent::MouseButtonPress) {
        lstOutput->clearSelection();
        return true;  // the scroll bar alone moves the list
    }
    return QWidget::eventFilter(o, e);
}

// Prints the log in character cells: the page's height in lines and width in
// characters of the printer's font decide the layout.
void FrmOutput::PrintLog() {
    PrintBackend* printer = Printer(g_);
    if (!printer) return;
    int pageLines = 60, pageWidth = 80;
    printer->PageCells(pageLines, pageWidth);
    const auto& lines = g_.log.Lines();
    if (MessageQuery(g_, kMsgAlways, PrintQuestion(lines.size(), pageLines), kButtonsYesNo) == kNo) return;
    if (!printer->Choose(this)) return;
    const QDateTime now = QDateTime::currentDateTime();
    const auto pages = LayoutPrint(lines, pageLines, pageWidth, now.date().toString("d/M/yyyy").toStdString(),
                                   now.time().toString("HH:mm:ss").toStdString(), g_.st.GameTitle);
    std::vector<std::vector<std::string>> text;
    for (const auto& page : pages) text.push_back(page.lines);
    printer->Print(text);
}

}  // namespace qv::ui
