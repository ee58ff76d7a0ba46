#include "ui/Accessibility.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <vector>

#include "core/Text.h"
#include "core/Windows.h"
#include "tactical/ScanView.h"
#include "ui/FrmGalaxy.h"
#include "ui/FrmSRS.h"
#include "ui/QtShell.h"
#include "ui/Twips.h"

namespace qv::ui {
namespace {

// Marks a name or description that this module filled in, so the next pass may
// replace it when the control has found words of its own (a caption set later).
constexpr const char* kAutoName = "qvAutoName";
constexpr const char* kAutoDescription = "qvAutoDescription";

// A caption as it reads: "&Cancel" is "Cancel", "&&" one ampersand.
QString WithoutAmpersands(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out.simplified();
}

// A control's name as words: "txtCourse" is "Course", "cmdNewClose" "New Close".
QString WordsOfName(const QString& objectName) {
    int start = 0;
    while (start < objectName.size() && objectName[start].isLower()) ++start;
    if (start == objectName.size()) start = 0;
    QString out;
    for (int i = start; i < objectName.size(); ++i) {
        const QChar ch = objectName[i];
        if (ch.isDigit()) continue;
        if (ch.isUpper() && !out.isEmpty() && !out.endsWith(' ') && i > start && objectName[i - 1].isLower())
            out += ' ';
        out += ch;
    }
    return out.trimmed();
}

// Whether a reader finds a caption of the control's own, without asking Qt's
// accessibility for it (that would build an interface for every control at
// start-up).
bool SaysSomething(QWidget* w, QWidget* window) {
    if (w == window) return !w->windowTitle().isEmpty();
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !WithoutAmpersands(b->text()).isEmpty()) return true;
    return false;
}

QRect InWindow(const QWidget* w, const QWidget* window) {
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// Controls that take typing or a value and have no caption of their own.
bool TakesInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w);
}

// A part of a compound control (a spin box's edit field, a list's viewport) is
// reached through the control itself.
bool InsideCompound(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (TakesInput(p)) return true;
    return false;
}

// How far a caption stands from an input it may name: to its left on the same
// line, or just above it; -1 when it stands elsewhere.
int CaptionDistance(const QRect& label, const QRect& input) {
    const bool sameLine = label.top() <= input.center().y() && label.bottom() >= input.center().y();
    if (sameLine && label.right() <= input.left() + 2) return input.left() - label.right();
    const bool above =
        label.bottom() <= input.top() + 2 && label.left() < input.right() && label.right() > input.left();
    if (above) return (input.top() - label.bottom()) * 2;
    return -1;
}

// The label that captions an input: the one that names it as its buddy, else the
// nearest beside or above it that no other input stands nearer to.
QLabel* CaptionLabel(QWidget* w, QWidget* window) {
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    for (QLabel* l : labels)
        if (l->buddy() == w && !l->text().isEmpty()) return l;
    const QRect r = InWindow(w, window);
    QLabel* best = nullptr;
    int bestDistance = 0;
    for (QLabel* l : labels) {
        if (l->text().isEmpty() || l->isAncestorOf(w) || l->window() != window) continue;
        const int distance = CaptionDistance(InWindow(l, window), r);
        if (distance < 0 || distance > r.height() * 4 + 40) continue;
        if (!best || distance < bestDistance) {
            best = l;
            bestDistance = distance;
        }
    }
    if (best) {
        const QRect lr = InWindow(best, window);
        for (QWidget* other : window->findChildren<QWidget*>()) {
            if (other == w || !TakesInput(other) || InsideCompound(other, window)) continue;
            const int d = CaptionDistance(lr, InWindow(other, window));
            if (d >= 0 && d < bestDistance) best = nullptr;
            if (!best) break;
        }
    }
    return best;
}

// The caption of an input: its label's text, else the frame around it. The label
// becomes the input's buddy, so a reader relates the two (on Linux a combo box is
// read by its text and its label) and the label's underlined letter reaches it.
QString CaptionOf(QWidget* w, QWidget* window) {
    if (QLabel* label = CaptionLabel(w, window)) {
        if (!label->buddy()) label->setBuddy(w);
        return WithoutAmpersands(label->text()).remove(':').trimmed();
    }
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* box = qobject_cast<QGroupBox*>(p); box && !box->title().isEmpty())
            return WithoutAmpersands(box->title());
    return {};
}

// A button with neither caption nor picture that stands out of sight (a speck, or
// outside its window) is there only to hold the focus.
bool HoldsFocusOnly(QAbstractButton* b, QWidget* window) {
    if (!b->text().isEmpty() || !b->icon().isNull()) return false;
    return b->width() <= 2 || b->height() <= 2 || !window->rect().intersects(InWindow(b, window));
}

// The words a control goes by when it says nothing of itself: an input its
// caption, a button that only holds the focus the caption of its window, anything
// else its name.
QString NameFor(QWidget* w, QWidget* window) {
    if (w == window) return WindowCaptionOf(window);
    if (TakesInput(w)) {
        const QString caption = CaptionOf(w, window);
        if (!caption.isEmpty()) return caption;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && HoldsFocusOnly(b, window)) return WindowCaptionOf(window);
    return WordsOfName(w->objectName());
}

// A control says something of itself when it has a caption or a picture; a bare
// label or frame that shows nothing yet is left alone until it does, and so are
// Qt's own parts (named "qt_...").
bool NeedsName(QWidget* w, QWidget* window) {
    if (w == window) return true;
    if (qobject_cast<QLabel*>(w) || w->objectName().startsWith("qt_")) return false;
    if (qobject_cast<QAbstractButton*>(w) || TakesInput(w)) return true;
    return w->focusPolicy() & Qt::TabFocus;
}

// A name or description someone gave a control stays; ours are worked out again
// and only changed when the words changed.
void FillWords(QWidget* w, QWidget* window) {
    if (w->accessibleName().isEmpty() || w->property(kAutoName).toBool()) {
        const QString name = NeedsName(w, window) && !SaysSomething(w, window) ? NameFor(w, window) : QString();
        if (w->accessibleName() != name) w->setAccessibleName(name);
        if (!name.isEmpty() || w->property(kAutoName).isValid()) w->setProperty(kAutoName, !name.isEmpty());
    }
    if (w->accessibleDescription().isEmpty() || w->property(kAutoDescription).toBool()) {
        const QString description = WindowCaptionOf(window);
        if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
        w->setProperty(kAutoDescription, true);
    }
}

// One control reads before another when it stands on an earlier line, or on the
// same line further left; two controls share a line when the middle of one lies
// within the height of the other.
bool ReadsBefore(const QRect& b, const QRect& a) {
    const bool sameLine = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                          (a.center().y() >= b.top() && a.center().y() <= b.bottom());
    if (sameLine) return b.left() < a.left();
    return b.center().y() < a.center().y();
}

// A control the Tab key stops at; a part of a compound control, or one that hands
// its focus on (a tab page to its tabs), is reached through the other.
bool TabStop(QWidget* w, QWidget* window) {
    return !w->isWindow() && (w->focusPolicy() & Qt::TabFocus) && !InsideCompound(w, window) && !w->focusProxy();
}

// Whether anything inside a container stops the Tab key.
bool HoldsTabStops(QWidget* container, QWidget* window) {
    if (TakesInput(container)) return false;
    for (QWidget* w : container->findChildren<QWidget*>())
        if (w->window() == window && TabStop(w, window)) return true;
    return false;
}

// The tab stops inside `container`, as a reader reads them: its own controls and
// frames in reading order (each next one is one that nothing left over reads
// before), a frame's controls all together, in their own reading order.
void CollectTabStops(QWidget* container, QWidget* window, std::vector<QWidget*>& out) {
    struct Placed {
        QWidget* w;
        QRect r;
    };
    std::vector<Placed> left;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        if (TabStop(w, window) || HoldsTabStops(w, window)) left.push_back({w, InWindow(w, window)});
    }
    std::stable_sort(left.begin(), left.end(), [](const Placed& a, const Placed& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    while (!left.empty()) {
        auto next = std::find_if(left.begin(), left.end(), [&left](const Placed& c) {
            return std::none_of(left.begin(), left.end(), [&c](const Placed& d) { return ReadsBefore(d.r, c.r); });
        });
        if (next == left.end()) next = left.begin();  // controls overlapping crosswise: top left first
        QWidget* w = next->w;
        left.erase(next);
        if (TabStop(w, window)) out.push_back(w);
        if (HoldsTabStops(w, window)) CollectTabStops(w, window, out);
    }
}

// Tab goes through the window as a reader reads it, a frame of choices at a time.
void OrderTabChain(QWidget* window) {
    std::vector<QWidget*> stops;
    CollectTabStops(window, window, stops);
    for (QWidget* w : stops) {
        if (auto* text = qobject_cast<QTextEdit*>(w)) text->setTabChangesFocus(true);
        if (auto* text = qobject_cast<QPlainTextEdit*>(w)) text->setTabChangesFocus(true);
    }
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

// ---- painted grids -------------------------------------------------------------

struct GridEntry {
    CellGrid cells;
    int keyRow = 0, keyCol = 0;  // the keyboard's cell, 0 before it is used
};

QHash<const QObject*, GridEntry>& Grids() {
    static QHash<const QObject*, GridEntry> grids;
    return grids;
}

constexpr int kCells = 64;

class CellAccessible : public QAccessibleInterface {
public:
    CellAccessible(QWidget* grid, int index) : grid_(grid), row_(index / 8 + 1), col_(index % 8 + 1) {}
    bool isValid() const override { return grid_ && Grids().contains(grid_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        if (t == QAccessible::Name) return Grids().value(grid_).cells.text(row_, col_);
        if (t == QAccessible::Description) return WindowCaptionOf(grid_->window());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = Grids().value(grid_).cells.rect(row_, col_);
        return {grid_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.invisible = !grid_->isVisible();
        s.focusable = grid_->focusPolicy() != Qt::NoFocus;
        const GridEntry e = Grids().value(grid_);
        s.focused = grid_->hasFocus() && e.keyRow == row_ && e.keyCol == col_;
        return s;
    }

private:
    QPointer<QWidget> grid_;
    int row_, col_;
};

// The grid widget as a table whose first 64 children are its cells, row by row.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(QWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridAccessible() override {
        for (QAccessible::Id id : ids_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return kCells + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index >= kCells) return QAccessibleWidget::child(index - kCells);
        if (!ids_[index]) ids_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(widget(), index));
        return QAccessible::accessibleInterface(ids_[index]);
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < kCells; ++i)
            if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == c) return i;
        const int other = QAccessibleWidget::indexOfChild(c);
        return other < 0 ? -1 : other + kCells;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < kCells; ++i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        const GridEntry e = Grids().value(widget());
        if (widget()->hasFocus() && e.keyRow >= 1) return child((e.keyRow - 1) * 8 + e.keyCol - 1);
        return QAccessibleWidget::focusChild();
    }

private:
    mutable std::array<QAccessible::Id, kCells> ids_{};
};

QAccessibleInterface* GridFactory(const QString&, QObject* o) {
    if (o && o->isWidgetType() && Grids().contains(o)) return new GridAccessible(static_cast<QWidget*>(o));
    return nullptr;
}

// ---- the focus after a modal window ---------------------------------------------

class FocusKeeper : public QObject {
public:
    QPointer<QWidget> panelFocus;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide) return false;
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || e->spontaneous()) return false;
        if (e->type() == QEvent::Show) {
            // Qt's own boxes and tips speak for themselves; the game's windows are named.
            if (w->objectName().startsWith("frm")) MakeAccessible(w);
            if (w->isModal()) {
                QWidget* had = QApplication::focusWidget();
                if (!had) had = QApplication::activeWindow();
                if (had == w || (had && w->isAncestorOf(had))) had = nullptr;
                open_.erase(std::remove_if(open_.begin(), open_.end(), [](const Open& x) { return !x.modal; }),
                            open_.end());
                open_.push_back({w, had, had != nullptr});
            }
            return false;
        }
        for (size_t i = open_.size(); i-- > 0;) {
            if (open_[i].modal != w) continue;
            const Open closing = open_[i];
            open_.erase(open_.begin() + static_cast<long>(i));
            if (closing.hadFocus) GiveBack(closing.back ? closing.back.data() : panelFocus.data());
            break;
        }
        return false;
    }

private:
    struct Open {
        QPointer<QWidget> modal;
        QPointer<QWidget> back;  // what had the focus; null once it is deleted
        bool hadFocus = false;
    };

    // The control that had the focus gets it back if it can still take it, or else
    // the command panel does, its window made active. When nothing had the focus
    // as the window opened, nothing is moved: activating a window runs its own
    // rules (the command panel's resets the repair choice).
    void GiveBack(QWidget* back) {
        auto usable = [](QWidget* x) { return x && x->isVisible() && x->isEnabled() && x->window()->isVisible(); };
        if (!usable(back)) back = panelFocus;
        if (!usable(back)) return;
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != back->window()) return;
        back->window()->activateWindow();
        back->setFocus(Qt::ActiveWindowFocusReason);
    }
    std::vector<Open> open_;
};

}  // namespace

QString WindowCaptionOf(const QWidget* window) {
    if (!window) return {};
    if (!window->windowTitle().isEmpty()) return window->windowTitle();
    const QString name = window->objectName();
    for (int id = 1; id <= kWindowCount; ++id)
        if (name == WindowName(id) && *WindowCaption(id)) return WindowCaption(id);
    return WordsOfName(name);
}

void MakeAccessible(QWidget* window) {
    if (!window) return;
    FillWords(window, window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->window() == window) FillWords(w, window);
    if (window->objectName().startsWith("frm")) OrderTabChain(window);
}

void InstallAccessibility(QWidget* panelFocus) {
    static FocusKeeper* keeper = nullptr;
    if (!keeper) {
        keeper = new FocusKeeper;
        keeper->setParent(qApp);
        qApp->installEventFilter(keeper);
    }
    keeper->panelFocus = panelFocus;
}

void SayState(QWidget* control, const QString& words) {
    const QString description = words.isEmpty() ? WindowCaptionOf(control->window()) : words;
    if (control->accessibleDescription() != description) control->setAccessibleDescription(description);
    control->setProperty(kAutoDescription, words.isEmpty());
}

void SayGauge(QWidget* bar, const Gauge& gauge, bool shown) {
    const QString name =
        shown ? QString::fromStdString(gauge.Label + " " + Trim(gauge.Percent) + "%") : WordsOfName(bar->objectName());
    if (bar->accessibleName() != name) bar->setAccessibleName(name);
    bar->setProperty(kAutoName, false);
}

void DescribeCells(QWidget* grid, CellGrid cells) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(GridFactory);
        installed = true;
    }
    Grids()[grid] = GridEntry{std::move(cells)};
    QObject::connect(grid, &QObject::destroyed, [grid] { Grids().remove(grid); });
}

void SayCell(QWidget* grid, int row, int col) {
    auto it = Grids().find(grid);
    if (it == Grids().end()) return;
    it->keyRow = row;
    it->keyCol = col;
    if (!QAccessible::isActive() || row < 1) return;
    QAccessibleEvent focus(grid, QAccessible::Focus);
    focus.setChild((row - 1) * 8 + col - 1);
    QAccessible::updateAccessibility(&focus);
}

void DescribeScanCells(Game& g, QtShell& shell) {
    if (QWidget* scan = shell.Window(frmSRS))
        DescribeCells(scan, {[&g](int row, int col) { return ScanCellText(g, row, col); },
                             [](int row, int col) {
                                 const TwipRect f = SectorFrame(row, col);
                                 return TwRect(static_cast<int>(f.Left), static_cast<int>(f.Top),
                                               static_cast<int>(f.Width), static_cast<int>(f.Height));
                             }});
    if (auto* record = dynamic_cast<FrmGalaxy*>(shell.Window(frmGalaxy)))
        DescribeCells(record, {[&g](int row, int col) { return RecordCellText(g, row, col); },
                               [record](int row, int col) { return record->CellRect(row, col); }});
}

QString ScanCellText(const Game& g, int row, int col) {
    static const char* const kWords[] = {"empty",
                                         "ship",
                                         "enemy warship",
                                         "captured enemy warship",
                                         "star system",
                                         "visited star system",
                                         "starbase",
                                         "enemy starbase",
                                         "captured enemy starbase",
                                         "de-cloaked ship",
                                         "sensor glitch",
                                         "out of scanner range",
                                         "assimilating vessel"};
    const ScanModel& s = g.views.scan;
    const int icon = s.Icon[row][col];
    std::string text = "Sector " + Trim(row) + "," + Trim(col) + ": ";
    text += icon >= 0 && icon <= kIconAssimilator ? kWords[icon] : "unknown";
    if (const std::string label = PointerLabelText(g, row, col); !label.empty()) text += ", " + label;
    if (s.TorpedoCount[row][col] > 0) text += ", torpedo in flight";
    if (s.Marked[row][col]) text += ", marked";
    return QString::fromStdString(text);
}

QString RecordCellText(const Game& g, int row, int col) {
    const RecordModel& m = g.views.record;
    std::string text = "Quadrant " + Trim(row) + "," + Trim(col) + ": ";
    text += m.Code[row][col].empty() ? "not scanned" : m.Code[row][col];
    if (m.Sunken[row][col]) text += ", the ship's quadrant";
    if (m.GalaxyBack[row][col] == CellBack::Highlight) text += ", just scanned";
    if (m.GalaxyBack[row][col] == CellBack::Red) text += ", assimilating vessel";
    if (m.Selected[row][col]) text += ", selected";
    return QString::fromStdString(text);
}

}  // namespace qv::ui
