#pragma once
// The touch numeric pad through which the fronts ask for every number: counts, weights,
// sums paid, discounts and codes typed as digits. One pad serves every call
// (ShowFrontNumPad); it refuses any number above the global option MAX_PAY_SUM.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TfNUM_PAD : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    explicit TfNUM_PAD(QWidget* owner = nullptr);

    QLineEdit* edNum = nullptr;
    QList<QPushButton*> btDigits;  // bt0 to bt9
    QPushButton* btComma = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btBS = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    QWidget* pCaption = nullptr;
    QLabel* lCaption = nullptr;
    QWidget* pParent = nullptr;

    // The rest line: the entered number less FBaseSumm, never below 0.
    bool FShowRest = false;
    double FBaseSumm = 0;
    QString FLngRest;
    double Value = 0;
    bool Comma = false;
    // Until the first key the shown value is replaced by what is typed.
    bool FirstPress = true;
    // The most decimals typed on a keyboard; 0 = no limit.
    int DecSep = 0;

    void FormShow() override;

    // The pad's text as a number; ok false (and 0) when it is not one.
    static double TextValue(const QString& text, bool* ok = nullptr);
    static QChar DecimalSeparator();

protected:
    void btClick(int digit);
    void btCommaClick();
    void btClearClick();
    void btBSClick();
    void edNumChange();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The text is being reset by the limit check: its own change runs no check.
    bool m_resetting = false;
};

// The one pad of the program, created at first use.
TfNUM_PAD& FrontNumPad();

}  // namespace tarvik
