#pragma once
// Asks whether a goods is taken from the remainder in stock, whose quantity the caller
// gives, or sold anew.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tarvik {

class TfASK_FOR_SALE_TYPE : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrFromRemainder = 1, mrNewSale = 2;

    explicit TfASK_FOR_SALE_TYPE(QWidget* owner = nullptr);

    // The quantity in stock; set before showing.
    double cnt = 0;

    QPushButton* Button1 = nullptr;  // "Из остатка"
    QPushButton* Button2 = nullptr;  // "Новая продажа"
    QLabel* lQuestion = nullptr;      // the caption's question

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace tarvik
