#pragma once
// The day's cleaning document made from the room chessboard: the database makes it with a
// line for every room to be cleaned, the receptionist reviews and edits the lines, and OK
// keeps it (and prints the workstation's cleaning sheets when asked); anything else leaves
// no document behind.
#include "common/fbsql/transaction.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"

#include <cstdint>
#include <memory>

namespace tarvik {

class TfChessCreateCleanings : public TfEditor {
    Q_OBJECT
public:
    explicit TfChessCreateCleanings(QWidget* owner = nullptr);
    // The grid goes first: it works in the dialog's transaction to its end.
    ~TfChessCreateCleanings() override;
    uGeoGrid::TfrGrid* frCleaning = nullptr;
    // The document the dialog shows.
    std::int64_t ID = 0;

    void FormShow() override;

    // Makes the document in a transaction of its own and shows it.
    static void CreateCleaning();

private:
    fbsql::Transaction* m_tr = nullptr;
};

} // namespace tarvik
