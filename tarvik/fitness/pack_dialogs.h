#pragma once
// The two questions of an early pack end: the annulment (stop date and refund) and the
// advance (the new pack, its start and the credit for the old one).
#include "tarvik/forms/UfEditor.h"

#include <QDate>

#include <cstdint>

class QDateEdit;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboBoxEx;
class TUDBCalcEdit;

class TfFT_PACK_ANUL : public TfEditor {
    Q_OBJECT
public:
    explicit TfFT_PACK_ANUL(QWidget* owner = nullptr);
    QDateEdit* edDate = nullptr;
    TUDBCalcEdit* edPrice = nullptr;
    double old_summ = 0;
    QDate datestop;
    int daycnt = 0;
    double kdate = 0;
    void setAmount(double v);
    double amount() const;

private:
    void dateChanged();
};

class TfFT_PACK_ADVANCE : public TfEditor {
    Q_OBJECT
public:
    explicit TfFT_PACK_ADVANCE(QWidget* owner = nullptr);
    TUComboBoxEx* cbPack_ID_NTR = nullptr;
    TUComboBoxEx* cbPackPrices_NTR = nullptr;
    QDateEdit* edDate = nullptr;
    TUDBCalcEdit* edSumm = nullptr;
    TUDBCalcEdit* edRest = nullptr;
    double old_summ = 0;
    QDate datestop;
    int daycnt = 0;
    double kdate = 0;
    double new_sum = 0;
    // Fills the packs and presets the old pack's pack and variant.
    void load(const QVariant& packId, const QVariant& packPriceId, const QDate& today, double proposed);
    double credit() const;

private:
    void packChanged();
    void variantChanged();
    void recalc();
    void showRest();
    bool m_loading = false;
};

// The annulment of a running pack asked and done in the work transaction, which is
// committed on success and rolled back on a failure ("errorbyanulpack"). False when
// nothing was written (no remainder, cancelled, failed).
bool AnnulPackAsked(QWidget* owner, fbsql::Transaction& tr, std::int64_t clientPackId);
// The same for the advance ("errorbyadvancepack"); its sale cheque is printed as a
// fitness cheque.
bool AdvancePackAsked(QWidget* owner, fbsql::Transaction& tr, std::int64_t clientPackId);

} // namespace tarvik
