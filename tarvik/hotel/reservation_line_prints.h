#pragma once
// The reservation line's own prints on its general page: the report chooser for the line
// ("Print", F4) and the guest's card, printed with every report of the workstation's
// print settings of the hotel client card.
#include <QObject>

class QAction;
class QPushButton;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

class ReservationLinePrints : public QObject {
    Q_OBJECT
public:
    explicit ReservationLinePrints(TfJOR_HT_RESERVATION_DT_EDITOR* editor);
    // The editor's write transaction: the reports read the line as the editor has it.
    void setUpFrames(fbsql::Transaction* work) { m_work = work; }

    // The report chooser for the line's id, shown modally.
    void PrintInfo();
    // The line with every report of the workstation's print settings of that document
    // type, without a question; nothing without a setting.
    void PrintLineDocument(int repType);

    QAction* acPrintInfo = nullptr;
    QAction* acPrintHotelClientCard = nullptr;
    QPushButton* btPrint = nullptr;
    QPushButton* btPrintHotelClientCard = nullptr;

private:
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor;
    fbsql::Transaction* m_work = nullptr;
};

} // namespace tarvik
