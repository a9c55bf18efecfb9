#include "tarvik/reports/report_designer.h"

#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/reports/uPRINT_NEW.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

TReportDesigner::TReportDesigner(TdmPRINT_NEW& module, QWidget* parent) : QDialog(parent), m_module(module)
{
    setObjectName(QStringLiteral("fReportDesigner"));
    setWindowTitle(tr("Report designer") + QStringLiteral(" - ") + module.Report().fileName());
    resize(900, 650);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Template:"), this));
    cbTemplates = new QComboBox(this);
    cbTemplates->setObjectName(QStringLiteral("cbTemplates"));
    cbTemplates->addItem(QString());
    cbTemplates->addItems(module.DesignerGetTemplateList());
    cbTemplates->setEnabled(cbTemplates->count() > 1);
    top->addWidget(cbTemplates, 1);
    root->addLayout(top);
    edBody = new QPlainTextEdit(this);
    edBody->setObjectName(QStringLiteral("edBody"));
    edBody->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edBody->setLineWrapMode(QPlainTextEdit::NoWrap);
    edBody->setPlainText(module.Report().isEmpty() ? QString() : QString::fromUtf8(module.Report().saveToBytes()));
    root->addWidget(edBody, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btPreview = new QPushButton(tr("Preview"), this);
    btPreview->setObjectName(QStringLiteral("btPreview"));
    btSave = new QPushButton(tr("Save"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(tr("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    buttons->addWidget(btPreview);
    buttons->addWidget(btSave);
    buttons->addWidget(btClose);
    root->addLayout(buttons);

    connect(cbTemplates, &QComboBox::activated, this, [this](int index) {
        if (index <= 0)
            return;
        report::Report& rep = m_module.Report();
        m_module.ReportLoadTemplate(rep, cbTemplates->itemText(index));
        edBody->setPlainText(QString::fromUtf8(rep.saveToBytes()));
    });
    connect(btPreview, &QPushButton::clicked, this, [this] {
        if (!applyText())
            return;
        report::Report& rep = m_module.Report();
        if (rep.prepare(true)) {
            TfPREVIEW_REPORT w(this);
            w.ShowPrepared(rep);
            w.exec();
        }
    });
    connect(btSave, &QPushButton::clicked, this, [this] { save(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool TReportDesigner::applyText()
{
    try {
        m_module.Report().loadFromBytes(edBody->toPlainText().toUtf8());
        return true;
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
        return false;
    }
}

bool TReportDesigner::save()
{
    return applyText() && m_module.SaveReport(m_module.Report());
}

} // namespace tarvik
