// Sound and printing come from plugins loaded on first use: found, they work; missing,
// each costs only its own feature, with one line in the output log saying so.
#include <QtTest>

#include "core/Game.h"
#include "support/ScriptedShell.h"
#include "ui/Backends.h"
#include "ui/Printing.h"
#include "ui/SoundPlayer.h"

using namespace qv;
using namespace qv::ui;

// Points QUARVESK_PLUGINS at a folder with plugins in one slot and at a path without them in the
// other, then loads sound and printing. Each slot sets the variable before its first lookup and
// builds its own SoundPlayer, whose problem callback gathers the reported lines for counting.
class PluginsTest : public QObject {
    Q_OBJECT
private slots:
    void FoundPluginsLoadAndWork() {
        qputenv("QUARVESK_PLUGINS", QCoreApplication::applicationDirPath().toLocal8Bit() + "/plugins");
        QVERIFY(SoundPlayer::PluginPresent());
        SoundPlayer sound;
        std::vector<std::string> problems;
        sound.problem = [&](const std::string& line) { problems.push_back(line); };
        QVERIFY(sound.Load());
        QVERIFY(problems.empty());
        // Zero devices passes too, so a machine with no sound output does not fail the load.
        QVERIFY(sound.CountOutputDevices() >= 0);
        QString why;
        // The factory comes back untyped and is cast before use; when it is null, why carries the
        // reason that QVERIFY2 prints.
        auto make = reinterpret_cast<PrintFactory>(LoadPluginFactory("quarvesk_print", kPrintFactory, why));
        QVERIFY2(make != nullptr, qPrintable(why));
        std::unique_ptr<PrintBackend> printer(make());
        int lines = 0, width = 0;
        printer->PageCells(lines, width);
        QVERIFY(lines > 10);
        QVERIFY(width > 10);
    }

    void MissingPluginsCostOnlyTheirFeature() {
        qputenv("QUARVESK_PLUGINS", "/nonexistent/quarvesk-plugins");
        QVERIFY(!SoundPlayer::PluginPresent());
        SoundPlayer sound;
        std::vector<std::string> problems;
        sound.problem = [&](const std::string& line) { problems.push_back(line); };
        sound.Play(QCoreApplication::applicationDirPath() + "/SOUNDS/PHASER.WAV");
        QVERIFY(problems.empty());  // a sound before the load only waits for it
        QVERIFY(!sound.Load());
        // A second failed load must not report again: the two loads and the Play after them leave
        // one line in problems.
        QVERIFY(!sound.Load());
        sound.Play(QCoreApplication::applicationDirPath() + "/SOUNDS/PHASER.WAV");
        QCOMPARE(problems.size(), size_t(1));  // said once, not at every sound
        QCOMPARE(QString::fromStdString(problems[0]), QString("Sound is off: libquarvesk_sound.so not found"));
        QCOMPARE(sound.CountOutputDevices(), 0);

        test::ScriptedShell shell;
        Game g(shell);
        // Both calls return null, yet the shell's log below gains a single line.
        QVERIFY(Printer(g) == nullptr);
        QVERIFY(Printer(g) == nullptr);
        QCOMPARE(shell.logLines.size(), size_t(1));
        QCOMPARE(QString::fromStdString(shell.logLines[0]), QString("Printing is off: libquarvesk_print.so not found"));
    }
};

QTEST_MAIN(PluginsTest)
#include "plugins_ui.moc"
