#pragma once
// The split window: lines of the front's current cheque, whole or in part, go to a second
// cheque and back, to split a table's bill between guests or hand dishes to another open
// cheque. The database moves them (MOVE_GOODS); the window chooses the target cheque, the
// line and the count, and shows both cheques with their sums. One instance for the program.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TFrontCheck;
class TfrFRONT_CHECK_DT;

class TfFRONT_DIV_CHEQUE : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_DIV_CHEQUE(QWidget* owner = nullptr);
    ~TfFRONT_DIV_CHEQUE() override;

    // Makes the program's one split window (after the main window).
    static void Create();

    void FormShow() override;
    void FormClose() override;

    void btChequeChooseClick();
    void btChequeCreateClick();
    void btMoveRightClick();
    void btMoveLeftClick();

    // The target cheque's id, 0 without one.
    std::int64_t targetId() const { return m_targetId; }

    QLabel *lDBNumC = nullptr, *lDBClientC = nullptr, *lDBTableC = nullptr, *lDBEmployeeC = nullptr,
           *lDBSumC = nullptr;
    QLabel *lDBClientT = nullptr, *lDBTableT = nullptr, *lDBEmployeeT = nullptr, *lDBSumT = nullptr;
    QLineEdit* edCheque = nullptr;
    QPushButton *btChequeChoose = nullptr, *btChequeCreate = nullptr, *btMoveRight = nullptr, *btMoveLeft = nullptr,
                *btExit = nullptr;
    QPushButton *btCurrBwPg = nullptr, *btCurrFwdPg = nullptr, *btTargetBwPg = nullptr, *btTargetFwdPg = nullptr;
    TfrFRONT_CHECK_DT* frFRONT_CHECK_DTs = nullptr;
    TfrFRONT_CHECK_DT* frFRONT_CHECK_DTt = nullptr;
    TFrontCheck* TargetCheque() const { return m_target.get(); }

private:
    // A line moves from the source frame to the destination cheque (0: a new one first).
    void moveLine(TfrFRONT_CHECK_DT* source, std::int64_t destination, bool toTarget);
    void setTarget(std::int64_t chequeId);
    void clearTarget();
    void linesOpened(TfrFRONT_CHECK_DT* frame);
    void showCurrentSum();
    void showTarget();
    void reopen(TfrFRONT_CHECK_DT* frame, std::int64_t chequeId);
    static void scrollPage(TfrFRONT_CHECK_DT* frame, int direction);

    std::unique_ptr<TFrontCheck> m_target;
    std::int64_t m_targetId = 0;
};

// The program's split window; null before Create.
TfFRONT_DIV_CHEQUE* FrontDivCheque();
// Frees it (program end and tests: its lists read the main connection).
void FreeFrontDivCheque();

// The sum a cheque shows in the split window: its lines less the rounding, "0.00".
QString DivChequeSumText(std::int64_t chequeId);

}  // namespace tarvik
