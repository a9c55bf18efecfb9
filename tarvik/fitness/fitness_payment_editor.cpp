/*
 * Builds the payment dialog, whose sum box and two radio groups are each tied by name to a field
 * of the edited row, so the constructor handles no values itself.
 */
#include "tarvik/fitness/fitness_payment_editor.h"

#include "tarvik/controls/db_controls.h"

#include <QLabel>

namespace tarvik {

TfFT_PAYS_EDITOR::TfFT_PAYS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFT_PAYS_EDITOR"));
    setWindowTitle(QStringLiteral("Payment"));
    resize(340, 230);
    auto* lSum = new QLabel(QStringLiteral("Sum"), this);
    lSum->setObjectName(QStringLiteral("lSum"));
    lSum->setGeometry(8, 8, 160, 16);
    edSum = new TUDBCalcEdit(this);
    edSum->setObjectName(QStringLiteral("edSum"));
    edSum->SetDataField(QStringLiteral("SUM_"));
    edSum->setGeometry(8, 26, 160, 24);
    rgDocType = new TUDBRadioGroup(this);
    rgDocType->setObjectName(QStringLiteral("rgDocType"));
    rgDocType->setTitle(QStringLiteral("Type"));
    // The position of an item is the number stored in DOC_TYPE_ID, so reordering the items would
    // change the meaning of saved rows.
    rgDocType->SetItems({QStringLiteral("In"), QStringLiteral("Out")});
    rgDocType->SetDataField(QStringLiteral("DOC_TYPE_ID"));
    rgDocType->setGeometry(8, 58, 160, 110);
    rgPayType = new TUDBRadioGroup(this);
    rgPayType->setObjectName(QStringLiteral("rgPayType"));
    rgPayType->setTitle(QStringLiteral("Pay type"));
    // Positions again serve as codes and must agree with journalOf: "Card" at 1 goes to JOR_CARD,
    // "Bonus" at 3 to JOR_BONUS.
    rgPayType->SetItems({QStringLiteral("Cash"), QStringLiteral("Card"), QStringLiteral("Bank"), QStringLiteral("Bonus")});
    rgPayType->SetDataField(QStringLiteral("PAY_TYPE_ID"));
    rgPayType->setGeometry(176, 8, 156, 160);
}

} // namespace tarvik
