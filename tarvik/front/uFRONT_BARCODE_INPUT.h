#pragma once
// The front's small code window: a code typed or scanned, and whether it is searched as
// a barcode or as a part of the name.
#include "tarvik/front/uFRONT_TEMPLATE.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tarvik {

class TfFRONT_BARCODE_INPUT : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_BARCODE_INPUT(QWidget* owner = nullptr);

    QLabel* lCaption = nullptr;
    QLineEdit* edBarcode = nullptr;
    // rgFindBy: item 0 searches by barcode, item 1 by name.
    QWidget* rgFindBy = nullptr;
    QRadioButton* rbBarcode = nullptr;
    QRadioButton* rbName = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;

    int FindBy() const;
    void SetFindBy(int item);

    void FormShow() override;
    void FormClose() override;

    // A new window for the call: the caption above the code (hidden when empty), the
    // search choice when asked; true and the code on OK.
    static bool GetBarcode(const QString& caption, QString& code, bool showFindBy, int* findBy = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* m_findBy = nullptr;
};

}  // namespace tarvik
