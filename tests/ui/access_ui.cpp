// The windows as a screen reader and a player without a mouse meet them: what the
// accessibility interfaces say for each control, the cells of the scan view and the
// galactic record, the words for what only a colour shows, the tab order of every
// window walked with the Tab key, and the focus after a modal window.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/Indices.h"
#include "core/Messages.h"
#include "core/Windows.h"
#include "ui/FrmBars.h"
#include "ui/FrmCommands.h"
#include "ui/FrmStars.h"
#include "ui/FrmStatus.h"
#include "ui/QtShell.h"
#include "ui/UiProgram.h"

using namespace qv;
using namespace qv::ui;
using qv::test::UiProgram;

namespace {

QString Says(QObject* o, QAccessible::Text t) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(t) : QString("<no interface>");
}

bool TakesInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QTabBar*>(w);
}

// The control Tab lands on: a part of a spin box or a list counts as the control.
QWidget* ControlOf(QWidget* w, QWidget* window) {
    QWidget* control = w;
    for (QWidget* p = w ? w->parentWidget() : nullptr; p && p != window; p = p->parentWidget())
        if (TakesInput(p)) control = p;
    return control;
}

QRect InWindow(const QWidget* w, const QWidget* window);
bool ReadsBefore(const QRect& b, const QRect& a);

// The other buttons of an option group (auto-exclusive buttons of one parent).
QList<QAbstractButton*> GroupOf(QWidget* w) {
    QList<QAbstractButton*> out;
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->autoExclusive() || !b->isCheckable()) return out;
    for (QAbstractButton* o : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (o != b && o->autoExclusive() && o->isCheckable() && o->isVisible()) out << o;
    return out;
}

// Every control of a window the Tab key should reach as it stands now. An option
// group is one stop, at its chosen button; the arrows move within it.
QList<QWidget*> Focusable(QWidget* window) {
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A control that hands its focus to a part of it (a tab page set to its tabs)
        // is reached through that part.
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabled() ||
            ControlOf(w, window) != w || w->focusProxy())
            continue;
        // An option group is one stop: its chosen button, or with none chosen its first.
        const QList<QAbstractButton*> group = GroupOf(w);
        const bool chosenElsewhere =
            std::any_of(group.begin(), group.end(), [](QAbstractButton* o) { return o->isChecked(); });
        const bool firstOfGroup = std::none_of(group.begin(), group.end(), [w, window](QAbstractButton* o) {
            return ReadsBefore(InWindow(o, window), InWindow(w, window));
        });
        if (!group.isEmpty() && !qobject_cast<QAbstractButton*>(w)->isChecked() && (chosenElsewhere || !firstOfGroup))
            continue;
        out << w;
    }
    return out;
}

QRect InWindow(const QWidget* w, const QWidget* window) {
    return {w->mapTo(window, QPoint(0, 0)), w->size()};
}

// b comes before a as one reads the window: on an earlier line, or on the same line
// further left.
bool ReadsBefore(const QRect& b, const QRect& a);

// What stands side by side where two controls part: the children of their nearest
// common container that hold them (a frame of choices is read as one).
std::pair<QWidget*, QWidget*> WhereTheyPart(QWidget* a, QWidget* b) {
    QList<QWidget*> up;
    for (QWidget* p = a; p; p = p->parentWidget()) up << p;
    QWidget* bSide = b;
    for (QWidget* p = b->parentWidget(); p; bSide = p, p = p->parentWidget()) {
        const int at = up.indexOf(p);
        if (at > 0) return {up[at - 1], bSide};
    }
    return {a, b};
}

bool ReadsBefore(const QRect& b, const QRect& a) {
    const bool sameLine = (b.center().y() >= a.top() && b.center().y() <= a.bottom()) ||
                          (a.center().y() >= b.top() && a.center().y() <= b.bottom());
    if (sameLine) return b.left() < a.left();
    return b.center().y() < a.center().y();
}

void WhenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(50, [act] { act(QApplication::activeModalWidget()); });
}

}  // namespace

class AccessUi : public QObject {
    Q_OBJECT
    UiProgram* program = nullptr;
    QtShell* shell = nullptr;
    Game* game = nullptr;

    QWidget* Win(int id) { return shell->Window(id); }
    QList<QWidget*> AllWindows() {
        QList<QWidget*> out;
        for (int id = 1; id <= kWindowCount; ++id) out << Win(id);
        out << program->windows.stars;
        return out;
    }

private slots:
    void initTestCase() {
        program = new UiProgram;
        shell = &program->shell;
        game = &program->game;
    }
    void cleanupTestCase() { delete program; }

    // Buttons read as their captions, inputs as the caption beside them, and every
    // control is described by the caption of its window.
    void everyControlIsNamedAndDescribed() {
        for (QWidget* window : AllWindows()) {
            QVERIFY2(!Says(window, QAccessible::Name).isEmpty(), qPrintable(window->objectName()));
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (w->window() != window) continue;
                auto* label = qobject_cast<QLabel*>(w);
                const bool control = qobject_cast<QAbstractButton*>(w) || TakesInput(w) ||
                                     (w->focusPolicy() & Qt::TabFocus) || (label && !label->text().isEmpty());
                // Qt's own parts (named "qt_...") are Qt's to name.
                if (!control || ControlOf(w, window) != w || w->objectName().startsWith("qt_")) continue;
                const QString where = window->objectName() + "." + w->objectName();
                QVERIFY2(!Says(w, QAccessible::Name).isEmpty(), qPrintable(where));
                // A tab bar is read by its tabs; Qt gives it no description of its own.
                if (!qobject_cast<QTabBar*>(w))
                    QVERIFY2(!Says(w, QAccessible::Description).isEmpty(), qPrintable(where));
                QVERIFY2(!Says(w, QAccessible::Name).contains('&') || !qobject_cast<QAbstractButton*>(w),
                         qPrintable(where));
            }
        }
        QWidget* panel = Win(frmCommands);
        QCOMPARE(Says(panel->findChild<QPushButton*>("cmdNAV"), QAccessible::Name), QString("NAV"));
        QCOMPARE(Says(panel->findChild<QPushButton*>("cmdNAV"), QAccessible::Description), QString("Commands"));
        // The button that only holds the panel's keys is read as the panel.
        QCOMPARE(Says(program->windows.commands->cmdScapeGoat, QAccessible::Name), QString("Commands"));
        QCOMPARE(Says(Win(frmBars), QAccessible::Name), QString("Gauges"));
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(Win(frmGalaxy)->findChild<QTabBar*>());
        QVERIFY(tabs && tabs->childCount() >= 4);
        QCOMPARE(tabs->child(1)->text(QAccessible::Name), QString("Zoraki"));
        // An input is read by the caption beside it.
        auto* course = Win(frmNAV)->findChild<QLineEdit*>("txtCourse");
        QVERIFY(course);
        QCOMPARE(Says(course, QAccessible::Name), QString("Course"));
        // A list box is read by its text and related to its caption.
        auto* mission = Win(frmMenu)->findChild<QComboBox*>("cboMissionType");
        QVERIFY(mission);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(mission);
        const auto labels = list->relations(QAccessible::Label);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Mission"));
    }

    // A damaged system's button and a lit status light say so in words.
    void coloursAreSaidInWords() {
        auto* nav = Win(frmCommands)->findChild<QPushButton*>("cmdNAV");
        auto* status = qobject_cast<FrmStatus*>(Win(frmStatus));
        QVERIFY(status);
        QLabel* light = status->lights[3];
        const int16_t inProgress = game->st.GameInProgress;
        game->st.GameInProgress = -1;  // the lights only show during a mission
        game->st.SystemDamage[kWarpEngines] = 5;
        shell->RepaintWindow(frmCommands);
        shell->RepaintWindow(frmStatus);
        QCOMPARE(Says(nav, QAccessible::Description), QString("damaged"));
        QCOMPARE(Says(light, QAccessible::Name), QString("DAMAGE"));
        QCOMPARE(Says(light, QAccessible::Description), QString("on"));
        game->st.SystemDamage[kWarpEngines] = 0;
        shell->RepaintWindow(frmCommands);
        shell->RepaintWindow(frmStatus);
        QCOMPARE(Says(nav, QAccessible::Description), QString("Commands"));
        QCOMPARE(Says(light, QAccessible::Description), QString("off"));
        game->st.GameInProgress = inProgress;
    }

    void gaugesSayTheirCaptionAndValue() {
        auto* bars = qobject_cast<FrmBars*>(Win(frmBars));
        QVERIFY(bars);
        game->st.MaxEnergy = 3000;
        game->st.Energy = 1500;
        shell->RepaintWindow(frmBars);
        QCOMPARE(Says(bars->pnlBar[0], QAccessible::Name), QString("EN 50%"));
        game->st.Energy = 2250;
        shell->RepaintWindow(frmBars);
        QCOMPARE(Says(bars->pnlBar[0], QAccessible::Name), QString("EN 75%"));
        QCOMPARE(Says(bars->pnlBar[0], QAccessible::Description), QString("Gauges"));
    }

    // The scan view is one picture; a reader still finds its 64 sectors, each read
    // as what the view shows there, at the place it shows it.
    void scanCellsAreReadOneByOne() {
        QWidget* srs = Win(frmSRS);
        ScanModel& scan = game->views.scan;
        scan.Icon[3][5] = kIconStarbase;
        scan.Marked[3][5] = true;
        scan.Icon[1][1] = kIconGlitch;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(srs);
        QVERIFY(view);
        QVERIFY(view->childCount() >= 64);
        QAccessibleInterface* cell = view->child(2 * 8 + 4);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QString("Sector 3,5: starbase, marked"));
        QCOMPARE(cell->text(QAccessible::Description), QString("Short Range Scan"));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->parent(), view);
        QCOMPARE(view->indexOfChild(cell), 2 * 8 + 4);
        QCOMPARE(view->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        QCOMPARE(view->child(0)->text(QAccessible::Name), QString("Sector 1,1: sensor glitch, Sensor Malfunction"));
        QVERIFY(view->child(0)->rect().right() < cell->rect().left());
        scan.Marked[3][5] = false;
        scan.Icon[3][5] = kIconEmpty;
        QCOMPARE(cell->text(QAccessible::Name), QString("Sector 3,5: empty"));
        scan.Icon[1][1] = kIconEmpty;
    }

    void recordCellsAreReadOneByOne() {
        RecordModel& m = game->views.record;
        m.Code[2][7] = "207";
        m.Sunken[2][7] = true;
        QAccessibleInterface* record = QAccessible::queryAccessibleInterface(Win(frmGalaxy));
        QVERIFY(record && record->childCount() >= 64);
        QCOMPARE(record->child(1 * 8 + 6)->text(QAccessible::Name), QString("Quadrant 2,7: 207, the ship's quadrant"));
        QCOMPARE(record->child(63)->text(QAccessible::Name), QString("Quadrant 8,8: not scanned"));
        m.Code[2][7].clear();
        m.Sunken[2][7] = false;
    }

    // Each window shown on its own: Tab from its first control goes round every
    // control it holds, line by line from the top, each line from the left.
    void tabWalksEveryWindowInReadingOrder() {
        // A choice made on the way may bring up a message; it takes its default answer.
        QTimer answerer;
        connect(&answerer, &QTimer::timeout, [] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == "frmQuiet") QTest::keyClick(w, Qt::Key_Return);
        });
        answerer.start(20);
        for (QWidget* window : AllWindows()) {
            if (Focusable(window).size() < 2) continue;
            const bool wasVisible = window->isVisible();
            window->show();
            window->raise();
            window->activateWindow();
            QVERIFY2(QTest::qWaitForWindowActive(window), qPrintable(window->objectName()));
            // Showing may change what the window holds (a button only some ships have).
            const QList<QWidget*> controls = Focusable(window);
            controls.first()->setFocus(Qt::TabFocusReason);
            QList<QWidget*> walked;
            QWidget* at = ControlOf(QApplication::focusWidget(), window);
            QCOMPARE(at, controls.first());
            for (int step = 0; step <= controls.size() * 2; ++step) {
                walked << at;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                at = ControlOf(QApplication::focusWidget(), window);
                if (at == walked.first()) break;
            }
            const QString where = window->objectName();
            QCOMPARE(at, walked.first());
            QSet<QWidget*> reached(walked.begin(), walked.end()), all(controls.begin(), controls.end());
            for (QWidget* w : controls) QVERIFY2(reached.contains(w), qPrintable(where + "." + w->objectName()));
            QCOMPARE(reached.size(), walked.size());
            QVERIFY2(reached == all, qPrintable(where));
            // Read from the control at the top left, the walk never goes back.
            auto first = std::min_element(walked.begin(), walked.end(), [window](QWidget* a, QWidget* b) {
                const auto [aSide, bSide] = WhereTheyPart(a, b);
                return ReadsBefore(InWindow(aSide, window), InWindow(bSide, window));
            });
            std::rotate(walked.begin(), first, walked.end());
            QString trail;
            for (QWidget* w : walked) {
                const QRect r = InWindow(w, window);
                trail += QString(" %1(%2,%3 %4x%5)")
                             .arg(w->objectName())
                             .arg(r.x())
                             .arg(r.y())
                             .arg(r.width())
                             .arg(r.height());
            }
            for (int i = 1; i < walked.size(); ++i) {
                const auto [before, after] = WhereTheyPart(walked[i - 1], walked[i]);
                QVERIFY2(!ReadsBefore(InWindow(after, window), InWindow(before, window)),
                         qPrintable(where + ":" + trail));
            }
            // In an option group the arrow keys go on to the next button.
            for (QWidget* w : walked) {
                const QList<QAbstractButton*> group = GroupOf(w);
                if (group.isEmpty()) continue;
                auto inGroup = [&group] {
                    return group.contains(qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
                };
                // Only the moving is under test here, not what the window does with a new choice.
                std::vector<std::unique_ptr<QSignalBlocker>> quiet;
                quiet.push_back(std::make_unique<QSignalBlocker>(w));
                for (QAbstractButton* o : group) quiet.push_back(std::make_unique<QSignalBlocker>(o));
                for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                    w->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(w, key);
                    if (inGroup()) break;
                }
                QVERIFY2(inGroup(), qPrintable(where + "." + w->objectName()));
                qobject_cast<QAbstractButton*>(w)->setChecked(true);
            }
            if (!wasVisible) window->hide();
        }
    }

    // A modal window gives the focus back to the control that had it.
    void focusComesBackAfterAModalWindow() {
        QWidget* panel = Win(frmCommands);
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel));
        auto* lrs = panel->findChild<QPushButton*>("cmdLRS");
        lrs->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), lrs);
        QString seen;
        WhenModal([&seen](QWidget* w) {
            QVERIFY(w);
            seen = w->objectName();
            QTest::keyClick(w, Qt::Key_Return);
        });
        shell->ShowMessage(-1, "Testing.", 0, false, false);
        QCOMPARE(seen, QString("frmQuiet"));
        QTRY_COMPARE(QApplication::focusWidget(), lrs);
    }

    // When the control that had the focus has gone meanwhile, the command panel
    // takes it, so the next key is a command.
    void focusGoesToThePanelWhenItsControlWent() {
        QWidget* srs = Win(frmSRS);
        srs->show();
        srs->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(srs));
        srs->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), srs);
        WhenModal([srs](QWidget* w) {
            QVERIFY(w);
            srs->hide();
            QTest::keyClick(w, Qt::Key_Return);
        });
        shell->ShowMessage(-1, "Testing.", 0, false, false);
        QTRY_COMPARE(QApplication::focusWidget(), program->windows.commands->cmdScapeGoat);
        srs->show();
    }
};

QTEST_MAIN(AccessUi)
#include "access_ui.moc"
