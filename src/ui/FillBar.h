// A sunken 3-D panel used as a gauge: it fills with a colour to a percentage, from
// the bottom or from the left. The navigation window's warp bar and the shield
// window's level bar are of this kind.
#pragma once

#include <QColor>
#include <QFrame>

namespace qv::ui {

class FillBar : public QFrame {
    Q_OBJECT
public:
    enum class Flood { FromBottom, FromLeft };
    explicit FillBar(Flood flood, QWidget* parent = nullptr);

    // Values outside 0..100 fill the bar not at all or completely.
    void SetPercent(double percent);
    double Percent() const { return percent_; }
    void SetFillColour(const QColor& c);
    QColor FillColour() const { return fill_; }
    // The colour of the part not filled (the panel's face).
    void SetBackColour(const QColor& c);
    QColor BackColour() const { return back_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Flood flood_;
    double percent_ = 0;
    QColor fill_;
    QColor back_;
};

}  // namespace qv::ui
