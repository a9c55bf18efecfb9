#pragma once
#include "tarvik/forms/UfTemplateEx.h"

#include <QPointer>

#include <functional>

class QPushButton;

namespace tarvik {

// The touch number pad for numeric fields: digits, the workstation's decimal separator,
// Backspace and Enter typed into the target field. One exists at a time; every showing
// makes a new one.
class TfTouchCalc : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfTouchCalc(QWidget* owner = nullptr);

    // Frees the pad that exists and shows a new one at (left, top) for target.
    static void ShowTouchCalc(QWidget* target, int left, int top, bool keyboardVisible, bool sendEnter,
                              bool hideOnEnter, bool canHide, std::function<void(QObject*)> closeEvent = {});
    static TfTouchCalc* Instance();

    QPointer<QWidget> CalcControl;
    bool CanHide = true;
    bool HideOnEnter = false;
    bool SendingEnter = true;
    std::function<void(QObject*)> CloseEvent;

    QWidget* pCalcButtons = nullptr;
    QPushButton* btCalc[10] = {};
    QPushButton* btCalcSep = nullptr;
    QPushButton* btCalcEnter = nullptr;
    QPushButton* btBackSpace = nullptr;
    QPushButton* sbKeyboard = nullptr;
    QPushButton* btClose = nullptr;

    void FormCreate() override;
    void FormShow() override;
    // An input button: its Tag (the property "Tag") says what it types.
    void CalcPress(QPushButton* button);
    void sbKeyboardClick();
    void btCloseClick();
};

// Registers the number pad in the form services.
void RegisterTouchCalc();

} // namespace tarvik
