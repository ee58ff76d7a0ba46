// The library computer options: the rules by which the computer sets the shields
// and aims the torpedoes and phasers, on three tabs. Every control stands for one
// library option and changes it through the options' rules by its settings key, so
// the window, the settings file and the console all set the same thing.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <map>
#include <string>
#include <vector>

#include "core/Game.h"
#include "ui/Refreshable.h"

namespace qv::ui {

class FrmLibOptions : public QDialog, public Refreshable {
    Q_OBJECT
public:
    explicit FrmLibOptions(Game& g, QWidget* parent = nullptr);
    void Refresh() override;

    QTabWidget* tabOptions;
    // The choices of each option, by settings key, in the order of their values 1..
    std::map<std::string, std::vector<QRadioButton*>> choices;
    // The boxes, by settings key.
    std::map<std::string, QCheckBox*> boxes;
    QScrollBar* hsbReserve;
    QLabel* lblShReserve;
    QSpinBox* spnSituation;
    QScrollBar* hsbPhaEnergy;
    QLabel* lblPhaEnergy;
    QLabel* lblWarning;
    QPushButton *cmdOk, *cmdCancel, *cmdApply;

public slots:
    // Escape is "&Cancel".
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    // Closed from its frame the window only hides, keeping the options as they are.
    void closeEvent(QCloseEvent* e) override;

private:
    void Set(const std::string& key, const std::string& value);
    QWidget* ShieldsPage();
    QWidget* TorpedoesPage();
    QWidget* PhasersPage();
    void AddChoices(QWidget* frame, const std::string& key, const std::vector<const char*>& captions, int top);
    QCheckBox* AddBox(QWidget* parent, const std::string& key, const char* caption, const QRect& r);
    Game& g_;
};

}  // namespace qv::ui
