#include "tarvik/forms/picker_dialogs.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

#include <memory>
#include <stdexcept>

namespace tarvik {

namespace {

fbsql::Connection* db()
{
    return MainGridFrameSources().DB;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& g)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(g);
    return l;
}

} // namespace

// ---- quantity ----------------------------------------------------------------------------

TfCNT_EDITOR::TfCNT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCNT_EDITOR"));
    setWindowTitle(QStringLiteral("Quantity"));
    resize(300, 90);
    lCNT = label(this, QStringLiteral("lCNT"), QStringLiteral("Quantity"), QRect(8, 14, 100, 20));
    edCNT = new TUDBCalcEdit(this);
    edCNT->setObjectName(QStringLiteral("edCNT"));
    edCNT->setGeometry(112, 10, 176, 24);
}

void TfCNT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    if (!NewCaption.isEmpty())
        setWindowTitle(NewCaption);
    if (!NewLabelCaption.isEmpty())
        lCNT->setText(NewLabelCaption);
    edCNT->setFocus();
    edCNT->selectAll();
}

bool TfCNT_EDITOR::GetCount(double& value, const QString& newCaption, const QString& newLabelCaption)
{
    auto f = std::make_unique<TfCNT_EDITOR>();
    f->edCNT->setText(QLocale().toString(value, 'f', 3));
    f->edCNT->selectAll();
    f->NewCaption = newCaption;
    f->NewLabelCaption = newLabelCaption;
    if (f->exec() != QDialog::Accepted)
        return false;
    const double entered = f->edCNT->value();
    if (entered <= 0)
        return false;
    value = entered;
    return true;
}

// ---- colour ------------------------------------------------------------------------------

TfColorEditor::TfColorEditor(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fColorEditor"));
    setWindowTitle(QStringLiteral("Color"));
    resize(300, 90);
    lColor = label(this, QStringLiteral("lColor"), QStringLiteral("Color"), QRect(8, 14, 100, 20));
    clColor = new TUDBColorBox(this);
    clColor->setObjectName(QStringLiteral("clColor"));
    clColor->setGeometry(112, 10, 176, 24);
}

bool TfColorEditor::GetColor(int& color)
{
    auto f = std::make_unique<TfColorEditor>();
    f->clColor->SetSelected(color);
    if (f->exec() != QDialog::Accepted || f->clColor->Selected() == color)
        return false;
    color = f->clColor->Selected();
    return true;
}

// ---- employee ----------------------------------------------------------------------------

TfGetEmployee::TfGetEmployee(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fGetEmployee"));
    setWindowTitle(QStringLiteral("fGetEmployee"));
    resize(360, 110);
    lEmployee = label(this, QStringLiteral("lEmployee"), QStringLiteral("Employee"), QRect(8, 14, 100, 20));
    edEmployee_ID = new uLookup::TUButtonEdit(this);
    edEmployee_ID->setObjectName(QStringLiteral("edEmployee_ID"));
    edEmployee_ID->setGeometry(112, 10, 236, 24);
    // The edit shows and picks employees by their code name.
    edEmployee_ID->setLookupTable(QStringLiteral("DIC_EMPLOYEE"));
    edEmployee_ID->setLookupField(QStringLiteral("CODE_NAME"));
    edEmployee_ID->LookupKeyField = QStringLiteral("ID");
    lDateTime = label(this, QStringLiteral("lDateTime"), QStringLiteral("Date Time"), QRect(8, 44, 100, 20));
    edDateTime = new TUDateTimeEditor(this);
    edDateTime->setObjectName(QStringLiteral("edDateTime"));
    edDateTime->setGeometry(112, 40, 236, 24);
    edDateTime->SetKind(TdtKind::dtDateTime);
    if (db())
        edDateTime->SetValue(DBServerDate(*db()).startOfDay());
}

int TfGetEmployee::GetEmployee(QVariant& id, QDateTime& date)
{
    id = QVariant();
    auto f = std::make_unique<TfGetEmployee>();
    if (f->exec() != QDialog::Accepted)
        return QDialog::Rejected;
    id = f->edEmployee_ID->Value();
    const QVariant d = f->edDateTime->Value();
    if (d.isValid() && !d.isNull())
        date = d.toDateTime();
    else if (db())
        date = DBServerDateTime(*db());
    return QDialog::Accepted;
}

// ---- group choice ------------------------------------------------------------------------

TfGET_NODE::TfGET_NODE(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fGET_NODE"));
    setWindowTitle(QStringLiteral("fGET_NODE"));
    resize(360, 420);
    Tree = new QTreeWidget(this);
    Tree->setObjectName(QStringLiteral("Tree"));
    Tree->setHeaderHidden(true);
    SetAlign(Tree, TAlign::alClient);
    connect(Tree, &QTreeWidget::currentItemChanged, this, [this] { rowChanged(); });
}

void TfGET_NODE::FormCreate()
{
    checkbox = new QCheckBox(QStringLiteral("chbSave"), this);
    checkbox->setObjectName(QStringLiteral("chbSave"));
    checkbox->move(10, 10);
    TfEditor::FormCreate();
    checkbox->setParent(pDlg);
    checkbox->move(10, 8);
    checkbox->show();
}

QString TfGET_NODE::groupTable() const
{
    // The catalogue's name goes into the statement: it must name a group table that exists.
    static const QRegularExpression ident(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    const QString table = global_dic_id.toUpper() + QStringLiteral("_GRP");
    if (!ident.match(table).hasMatch() || !db() ||
        DBExecValue(*db(), QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T"), {table}).toInt() !=
            1)
        throw std::runtime_error("no group table of the catalogue " + global_dic_id.toStdString());
    return table;
}

void TfGET_NODE::OpenTree()
{
    const QString table = groupTable();
    TResults rows;
    DBSelectRows(*db(), QStringLiteral("select ID, PARENT_ID, NAME from %1 order by NAME").arg(table), {}, rows);
    Tree->clear();
    QHash<qlonglong, QTreeWidgetItem*> items;
    for (const TParams& r : rows) {
        auto* item = new QTreeWidgetItem(QStringList{r.value(2).toString()});
        item->setData(0, Qt::UserRole, r.value(0));
        item->setToolTip(0, r.value(2).toString());
        items.insert(r.value(0).toLongLong(), item);
    }
    for (const TParams& r : rows) {
        QTreeWidgetItem* item = items.value(r.value(0).toLongLong());
        const QVariant parent = r.value(1);
        QTreeWidgetItem* up = parent.isNull() ? nullptr : items.value(parent.toLongLong());
        if (up && up != item)
            up->addChild(item);
        else
            Tree->addTopLevelItem(item);
    }
    Tree->expandAll();
    rowChanged();
}

QVariant TfGET_NODE::SelectedID() const
{
    const QTreeWidgetItem* item = Tree->currentItem();
    return item ? item->data(0, Qt::UserRole) : QVariant();
}

void TfGET_NODE::rowChanged()
{
    if (!btOk)
        return;
    const QVariant id = SelectedID();
    bool leaf = false;
    if (id.isValid() && !id.isNull())
        leaf = DBExecValue(*db(),
                           QStringLiteral("select first 1 1 from %1 where PARENT_ID = :PARAM").arg(groupTable()),
                           {id})
                   .toInt() != 1;
    btOk->setEnabled(leaf);
}

} // namespace tarvik
