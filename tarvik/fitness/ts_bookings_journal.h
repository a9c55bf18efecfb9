#pragma once
// The journal of time-slot bookings: the bookings of a folder and period as a list, each
// opened in the booking editor on the journal's own query and transaction.
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TfJOR_TS_SCHEDULER : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJOR_TS_SCHEDULER(QWidget* owner = nullptr);
    void FormCreate() override;
    // A new booking starts now, for a second, for the default client, in preparation.
    void frMasterAfterInsert(dataset::Query& q) override;
};

} // namespace tarvik
