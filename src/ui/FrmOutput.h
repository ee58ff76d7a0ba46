// The output log window: a list of every line the game has said, which never keeps
// the focus or a selection, and a Print button shown while the final report is open.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "core/Game.h"

namespace qv::ui {

class FrmOutput : public QWidget {
    Q_OBJECT
public:
    explicit FrmOutput(Game& g, QWidget* parent = nullptr);

    void Append(const QString& line);
    void ClearLines();
    void SetPrintVisible(bool on);
    // The log's font size, style and colours, as the options give them.
    void SetLook(double points, bool bold, bool italic, const QColor& back, const QColor& fore);

    QListWidget* lstOutput;
    QPushButton* cmdPrint;
    QPushButton* cmdX;  // invisible default button that takes the focus away from the list

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void PlacePrintButton();
    void PrintLog();
    Game& g_;
    int widest_ = 0;  // pixels: the widest line's width with its tabs at their stops
};

}  // namespace qv::ui
