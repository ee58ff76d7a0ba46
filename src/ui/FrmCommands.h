// The command panel: the program's main window, where start-up runs and from which
// every ship command is given by its fifteen buttons or by single keys.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "core/CommandLine.h"
#include "core/Game.h"
#include "core/Panel.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class QtShell;

class FrmCommands : public QWidget, public Refreshable {
    Q_OBJECT
public:
    FrmCommands(Game& g, QtShell& shell, QWidget* parent = nullptr);

    // The start-up sequence, in its order, then the first activation.
    void Startup(const StartOptions& options, bool noMenu);
    // Every activation: the debug capture option and the repair choice; the first
    // one also opens the main menu unless a saved game was named.
    void PanelActivate();
    // Lays the buttons out as "Tall" (five rows of three) or "Long" (one row).
    void LayOut(const std::string& shape);
    // Button colours and visibility follow the ship's damage.
    void Refresh() override;
    // The panel's keys also work in a window that takes no typing of its own (the
    // log, the scan, the record, the background), whichever of its parts has the focus.
    void TakeKeysFrom(QWidget* w);
    // Brings the panel forward and gives it the focus.
    void ComeForward();

    QPushButton* Button(Command c) const { return buttons_[static_cast<int>(c)]; }
    QPushButton* cmdScapeGoat;
    // Fills the name lists of the menu and the difficulty window from the settings.
    std::function<void()> FillNameLists;

signals:
    // The start-up sequence has finished and the panel is idle.
    void StartupDone();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Press(Command c);
    void ShowStartupWindows();
    Game& g_;
    QtShell& shell_;
    std::array<QPushButton*, 16> buttons_{};
    bool activatedOnce_ = false;
    bool starting_ = true;
};

}  // namespace qv::ui
