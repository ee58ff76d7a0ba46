// The real program's windows on the offscreen platform, started as the program
// starts them (without the main menu), for window tests to drive.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <functional>

#include "persist/UserFolders.h"
#include "support/TestGame.h"
#include "ui/FrmCommands.h"
#include "ui/QtShell.h"
#include "ui/WindowSet.h"
#include "views/MissionScreens.h"

namespace qv::test {

// The settings the window tests are written for: the tall panel, and messages in the
// game's own silent window (which the tests answer) rather than the system's box.
inline void StoreWindowTestSettings() {
    WriteFile(SettingsFile(), "[General]\r\nSound=True\r\nCommandBar=Tall\r\nThemeSounds=False\r\n");
}

// Runs `act` on the modal window named `name` once it takes input.
inline void WhenModal(const QString& name, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != name) return;
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start(20);
}

struct UiProgram : TestGameOn<ui::QtShell> {
    // `options` stand for the command line's switches ("/DEBUG" ...).
    explicit UiProgram(const StartOptions& options = {}) : TestGameOn<ui::QtShell>(1, TestDataFolder(), false) {
        StoreWindowTestSettings();
        windows = ui::CreateWindows(game, screens, options, shell);
        windows.commands->Startup(options, true);
    }
    ~UiProgram() { shell.DestroyWindows(); }
    Game& game = g;
    MissionScreens& screens = game.views.screens;
    ui::WindowSet windows;
};

}  // namespace qv::test
