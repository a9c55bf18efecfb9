#pragma once
#include "common/fbsql/transaction.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

class QWidget;

namespace tarvik {

// The services the main window offers every other window, on the main connection. The
// main window owns one and answers its own methods of these names through it.
class TMainServices {
public:
    // The machine identifier of this computer, for the workstation lookup.
    TMainServices(QWidget* mainWindow, std::function<QString()> machineId);

    // Shows the database user message in msg when there is one (true), otherwise the
    // message of the key as an error or information with msg as detail (false).
    bool Error(const QString& code, const QString& msg);
    bool Inform(const QString& code, const QString& msg);
    // Reads a card or code through the code entry window; empty when nothing was read.
    QString GetCode(bool CanHandEnterCode);
    // The goods of a barcode: 0 none, -1 when the choice among several was cancelled.
    std::int64_t GetGoods(const QString& barcode);
    void GetGoodsEx(const QString& barcode, QVariant& GoodsID, QVariant& GrpID, QVariant& GrpName,
                    bool PlaySoundFewGoods);
    // The batch choice of a document line; true when the line has chosen batches afterwards.
    bool GetGoodsBatches(const QDateTime& dt, const QVariant& goods_id, const QVariant& unit_id,
                         const QVariant& subdivision_id, const QVariant& doc_type, const QVariant& hd,
                         const QVariant& gId, QWidget* owner, fbsql::Transaction* tr);
    // Appends the scanner prefixes and postfixes of a workstation (0 or Null: this computer's).
    QString GetScanningHardware(const QVariant& ws_id, QStringList& prefix, QStringList& postfix);
    // Read in tr when given.
    bool UserIsAdmin(std::int64_t UserID, fbsql::Transaction* tr = nullptr);
    // A PLU that cannot be written to a scale: the user answers Abort, Retry or Ignore
    // (the modal result goes to Result).
    void ScalesError(int plu, const QString& goodsName, int& Result);

private:
    QWidget* m_mainWindow;
    std::function<QString()> m_machineId;
};

// True when the general privilege of that name is granted to the session's user.
bool GetGeneralPrivilege(const QString& name);

} // namespace tarvik
