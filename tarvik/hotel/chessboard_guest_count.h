#pragma once
// The guest count and place editor: how many adults and children a stay has on base and
// additional places, whether it is settled by room or by place and whether the early and
// late surcharges apply. It edits the caller's current row in the caller's transaction and
// accepts only a group the room category can take.
#include "tarvik/forms/UfEditor.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

namespace tarvik {

class TfCNT_PLACE : public TfEditor {
    Q_OBJECT
public:
    explicit TfCNT_PLACE(QWidget* owner = nullptr);

    // A suffix of the caption (the reservation's number) that is never translated.
    QString NumCaption;

    QSpinBox* edCNT_ADULT = nullptr;
    QSpinBox* edCNT_KID = nullptr;
    QSpinBox* edCNT_ADD_ADULT = nullptr;
    QSpinBox* edCNT_ADD_KID = nullptr;
    QSpinBox* edCNT_KID_F = nullptr;
    QComboBox* cbTYPE_SETL_ID = nullptr;
    QCheckBox* chbIS_APPLY_EARLY_SURCHARGE = nullptr;
    QCheckBox* chbIS_APPLY_LATE_SURCHARGE = nullptr;
    QLabel* imgWarning = nullptr;

    void FormCreate() override;
    void FormShow() override;
    // OK stands only after the group check passed; Cancel always closes.
    void done(int r) override;
    void cbTYPE_SETL_IDChange();
    void edCNTChange(QSpinBox* changed);
    // Asks CHECK_GROUP_ACCOM; true when the category takes the group as shown.
    bool CheckGroup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSpinBox* spin(const char* name, const char* field);
    void writeCount(QSpinBox* edit);

    QList<QSpinBox*> m_counts;
    bool m_checking = false;
    bool m_silent = false;
};

} // namespace tarvik
