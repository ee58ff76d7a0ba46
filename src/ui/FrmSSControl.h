// The solar system control panel, shown modally beside the system view: eleven
// text lines for the displays, the four display buttons, the planet scroll bar,
// the nine commands, the orbit strip, the planet's message with Respond, the notes
// box and, in debug mode, the lamps of the orbited planet's flags. Every figure and
// every enabled button comes from the planet rules' model; the panel only shows it.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <array>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

// The black box of the orbital view: the planet's picture cut to a disc.
class OrbitalView : public QWidget {
    Q_OBJECT
public:
    OrbitalView(Game& g, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Game& g_;
    QImage picture_;
    int loadedClass_ = -1;
};

// One round lamp of the debug strip.
class FlagLamp : public QWidget {
    Q_OBJECT
public:
    FlagLamp(const QString& letter, QWidget* parent);
    void SetColour(const QColor& c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString letter_;
    QColor colour_;
};

class FrmSSControl : public QDialog, public Refreshable {
    Q_OBJECT
public:
    explicit FrmSSControl(Game& g, QWidget* parent = nullptr);
    void Refresh() override;
    // The view that stands beside the panel while a system is visited.
    void PlaceBeside(QWidget* view) { view_ = view; }

    QFrame* fraLines;
    std::array<QLabel*, 11> LineNumber{};
    OrbitalView* picOrbit;
    QGroupBox* fraDisplays;
    std::array<QPushButton*, 4> Display{};
    QGroupBox* fraInspect;
    QScrollBar* hsbPlanet;
    QLabel* lblPlanet;
    QGroupBox* fraCommands;
    QPushButton *cmdOrbit, *cmdLeave, *cmdHail, *cmdBeam, *cmdEnergy, *cmdExit, *cmdPhaser, *cmdPhoton, *cmdShields;
    QLabel* lblOrbit;
    QGroupBox* fraMessage;
    QLabel* lblMessage;
    QPushButton* cmdRespond;
    QPushButton* cmdNotes;
    QPlainTextEdit* txtNotes;
    QPushButton* cmdDone;
    QWidget* pnlFlags;
    std::array<FlagLamp*, 8> shpFlag{};
    QTimer* tmrMessage;
    QTimer* tmrFlags;

public slots:
    // The panel has no control box: Escape and the frame's close do nothing.
    void reject() override {}

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void DisplayPressed(int id, bool down);
    void Energy();
    void OpenNotes();
    void NotesChanged();
    void MessageTick();
    void LampTick();
    Game& g_;
    QWidget* view_ = nullptr;
    bool syncing_ = false;
};

}  // namespace qv::ui
