#pragma once
#include "common/fbsql/connection.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace tarvik {

// The data of a remote database of a workstation group: the rows of the replicated
// tables and of the texts, layouts and settings a remote site needs, as a script for a
// database created from db/ of the same version, then the group's offset, the remote
// mark, the generators past the group's ids and the version. No password of any account
// is written: the credential and service tables are left out whatever the lists say.
// The error text, empty when the file was written whole.
QString WriteReplicaData(fbsql::Connection& db, std::int64_t groupId, const QString& file,
                         const std::function<void(const QString&)>& progress = {});

// The dialog that asks the folder and makes "<folder>/<group>.zip" for the group.
class TfGenReplDB : public QDialog {
    Q_OBJECT
public:
    explicit TfGenReplDB(QWidget* owner = nullptr);
    std::int64_t WorkstationsGrpID = 0;
    QString WorkstationsGrpName;
    QLabel* lPath;
    QLineEdit* edPath;
    QLabel* StatusBar1;
    // The generation of the OK button.
    void Generate();

private:
    void generate(fbsql::Connection& source, const QString& dir, const QString& zip);
};

// The replica of the workstation group chosen in the workstations window: makes the
// database the central one when it is not yet, then runs the dialog.
void CreateReplicaDatabase(QWidget* owner, std::int64_t groupId, const QString& groupName);

}  // namespace tarvik
