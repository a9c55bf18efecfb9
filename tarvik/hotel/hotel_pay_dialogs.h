#pragma once
// The small editors of a stay's money: one pay document of the stay (who pays, how, in or
// out, how much) and the base and charged sums of one hotel cheque line.
#include "tarvik/forms/UfEditor.h"

#include <cstdint>
#include <optional>

class QComboBox;
class QLineEdit;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUDBComboBoxEx;
class TUDBRadioGroup;
class TfJOR_HT_RESERVATION_DT_EDITOR;

// A pay document of the stay: the payer among the stay's possible payers, the pay kind,
// the direction and the sum, never negative for money paid back.
class TfHT_PAYS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfHT_PAYS_EDITOR(QWidget* owner = nullptr);
    // The reservation line the document belongs to, and its write transaction.
    TfJOR_HT_RESERVATION_DT_EDITOR* LineEditor = nullptr;
    fbsql::Transaction* Work = nullptr;

    QComboBox* cbPayer = nullptr;
    TUDBComboBoxEx* cbPayType = nullptr;
    TUDBRadioGroup* rgDocType = nullptr;
    QLineEdit* edSum = nullptr;

    void FormShow() override;
    // The stay's payers; the document's own (else the line's payer, else its guest) is
    // chosen, the last one among equals, the first when none is; the choice is written.
    void FillPayers();
    void cbPayerChange();
    // With "Out" a negative sum becomes 0.
    void edSumChange();
    // Choosing "Out" turns a negative sum positive.
    void rgDocTypeClick();
    void done(int r) override;

private:
    std::optional<std::int64_t> typedSum() const;
    void writeSum(std::int64_t sum);
    bool m_settingSum = false;
};

// The base sum and the charged sum of a cheque line, each changed only with its right,
// and their difference shown.
class TfJOR_HT_CHECKS_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_CHECKS_DT_EDITOR(QWidget* owner = nullptr);
    QLineEdit* edBaseSum = nullptr;
    QLineEdit* edSum = nullptr;
    QLineEdit* edRest = nullptr;
    void FormShow() override;
    void edBaseSumChange();
    void done(int r) override;
};

// The automatic payment's question of how and how much: the pay kind by its position
// (cash, card, bank, bonus) and the sum to six decimals, which only a user with the right
// to divide a payment may change.
class TfHT_AUTOPAY_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfHT_AUTOPAY_EDITOR(QWidget* owner = nullptr);
    // Shows the pay kind and the sum (ten-thousandths).
    void setPayment(int payType, std::int64_t sum);
    // The chosen kind's position.
    int payType() const;
    // The sum typed, in ten-thousandths rounded; none when it is not a number.
    std::optional<std::int64_t> typedSum() const;
    void done(int r) override;

    QComboBox* cbPayType = nullptr;
    QLineEdit* edSum = nullptr;
};

} // namespace tarvik
