/*
 * Edits a report as text in a dialog, with a palette that inserts dialog controls and buttons to
 * preview and save. The text in edBody is the working copy: addControl parses it, adds a control
 * and writes it back without touching the module's report. Preview and Save first go through
 * applyText, which loads the text into that report, and stop if it cannot be read. Choosing a
 * template goes the other way, loading the report and then replacing the text.
 */
#include "tarvik/reports/report_designer.h"

#include "common/fbexception/fbexception.h"
#include "common/report/report_body.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "tarvik/reports/uPRINT_NEW.h"

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// The controls of the palette, in its order: the resource name of the bitmap (the
// button's object name), the kind, the result a button ends the page with, the mark
// drawn on its bitmap and its hint (the message key and the text without one).
struct PaletteControl {
    const char* resource;
    report::ControlKind kind;
    // Zero for a button that does not end the page.
    int modalResult;
    const char* mark;
    const char* hintKey;
    const char* hint;
};
// Two rows share the resource ufrxDateTimeEditor and differ by kind, so the resource name alone
// does not identify a button.
constexpr PaletteControl Palette[] = {
    {"ufrxButtonEdit", report::ControlKind::Lookup, 0, "...", "designlookupedit", "Lookup edit"},
    {"ufrxLabel", report::ControlKind::Label, 0, "A", "designlabel", "Label"},
    {"ufrxBitBtn", report::ControlKind::Button, 1, "OK", "designokbutton", "OK button"},
    {"ufrxButton", report::ControlKind::Button, 0, "ab", "designbutton", "Button"},
    {"ufrxHelpButton", report::ControlKind::HelpButton, 0, "?", "designhelpbutton", "Help button"},
    {"ufrxRadioButton", report::ControlKind::RadioButton, 0, "o", "designradiobutton", "Radio button"},
    {"ufrxCheckBox", report::ControlKind::CheckBox, 0, "v", "designcheckbox", "Check box"},
    {"ufrxLookupTree", report::ControlKind::LookupTree, 0, "T", "designlookuptree", "Lookup tree"},
    {"ufrxDateTimeEditor", report::ControlKind::DateTime, 0, "D", "designdatetimeedit", "Date and time edit"},
    {"ufrxDateTimeEditor", report::ControlKind::Time, 0, "t", "designtimeedit", "Time edit"},
};

// The designer's texts in the user's language; the English ones without a language store.
QString text(const char* key, const char* fallback)
{
    return GetMessageTextOr(QString::fromLatin1(key), QString::fromLatin1(fallback));
}

// The 16 by 16 bitmap of a palette button: its mark on a framed square.
QIcon paletteIcon(const char* mark)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(0x33, 0x55, 0x99));
    // Qt's outline reaches one pixel beyond the given width and height, so 15 frames the full 16
    // by 16 square.
    p.drawRect(0, 0, 15, 15);
    QFont f = p.font();
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(mark));
    return QIcon(pm);
}

// The name serves twice: as the suffix of a palette button's object name and as the stem of the
// names given to new controls. Changing one changes the names that addControl writes into reports.
QString kindName(report::ControlKind kind)
{
    switch (kind) {
    case report::ControlKind::Label: return QStringLiteral("Label");
    case report::ControlKind::Edit: return QStringLiteral("Edit");
    case report::ControlKind::Date: return QStringLiteral("Date");
    case report::ControlKind::DateTime: return QStringLiteral("DateTime");
    case report::ControlKind::Time: return QStringLiteral("Time");
    case report::ControlKind::CheckBox: return QStringLiteral("CheckBox");
    case report::ControlKind::Button: return QStringLiteral("Button");
    case report::ControlKind::RadioButton: return QStringLiteral("RadioButton");
    case report::ControlKind::HelpButton: return QStringLiteral("HelpButton");
    case report::ControlKind::Lookup: return QStringLiteral("Lookup");
    case report::ControlKind::LookupTree: return QStringLiteral("LookupTree");
    }
    // Reached by a value outside the kinds listed; the switch has no default, which lets a
    // compiler warn about a kind that was forgotten.
    return QStringLiteral("Control");
}

} // namespace

TReportDesigner::TReportDesigner(TdmPRINT_NEW& module, QWidget* parent) : QDialog(parent), m_module(module)
{
    setObjectName(QStringLiteral("fReportDesigner"));
    setWindowTitle(text("designtitle", "Report designer") + QStringLiteral(" - ") + module.Report().fileName());
    resize(900, 650);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* lTemplate = new QLabel(text("designtemplate", "Template:"), this);
    lTemplate->setObjectName(QStringLiteral("lTemplate"));
    top->addWidget(lTemplate);
    cbTemplates = new QComboBox(this);
    cbTemplates->setObjectName(QStringLiteral("cbTemplates"));
    // The blank first entry stands for no template, so the box does not open showing a template
    // that has not been loaded.
    cbTemplates->addItem(QString());
    cbTemplates->addItems(module.DesignerGetTemplateList());
    // The blank entry is counted too, so more than 1 means that at least one template exists.
    cbTemplates->setEnabled(cbTemplates->count() > 1);
    top->addWidget(cbTemplates, 1);
    root->addLayout(top);
    tbControls = new QToolBar(QStringLiteral("TARVIK"), this);
    tbControls->setObjectName(QStringLiteral("tbControls"));
    tbControls->setToolTip(text("designcontrols", "TARVIK controls"));
    tbControls->setIconSize(QSize(16, 16));
    // The program's name, the same in every language.
    auto* productName = new QLabel(QStringLiteral("TARVIK "), tbControls);
    productName->setObjectName(QStringLiteral("ProductName"));
    tbControls->addWidget(productName);
    for (const PaletteControl& c : Palette) {
        QAction* a = tbControls->addAction(paletteIcon(c.mark), text(c.hintKey, c.hint));
        // The kind is appended to keep the names distinct: ufrxDateTimeEditor_DateTime and
        // ufrxDateTimeEditor_Time.
        a->setObjectName(QString::fromLatin1(c.resource) + QLatin1Char('_') + kindName(c.kind));
        // Kind and result are captured by value, so each button keeps its own pair after the loop
        // has moved on.
        connect(a, &QAction::triggered, this, [this, kind = c.kind, result = c.modalResult] { addControl(kind, result); });
    }
    root->addWidget(tbControls);
    edBody = new QPlainTextEdit(this);
    edBody->setObjectName(QStringLiteral("edBody"));
    edBody->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    edBody->setLineWrapMode(QPlainTextEdit::NoWrap);
    // An empty report gives an empty editor instead of the serialized form of an empty body;
    // addControl accepts such text as a starting point.
    edBody->setPlainText(module.Report().isEmpty() ? QString() : QString::fromUtf8(module.Report().saveToBytes()));
    root->addWidget(edBody, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btPreview = new QPushButton(text("designpreview", "Preview"), this);
    btPreview->setObjectName(QStringLiteral("btPreview"));
    btSave = new QPushButton(text("designsave", "Save"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btClose = new QPushButton(text("designclose", "Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    buttons->addWidget(btPreview);
    buttons->addWidget(btSave);
    buttons->addWidget(btClose);
    root->addLayout(buttons);

    // The activated signal comes from a choice by the user, not from filling the list in code.
    // Index 0 is the blank entry and leaves the text alone.
    connect(cbTemplates, &QComboBox::activated, this, [this](int index) {
        if (index <= 0)
            return;
        report::Report& rep = m_module.Report();
        m_module.ReportLoadTemplate(rep, cbTemplates->itemText(index));
        // The editor is refilled from the loaded report, which replaces whatever was typed before.
        edBody->setPlainText(QString::fromUtf8(rep.saveToBytes()));
    });
    connect(btPreview, &QPushButton::clicked, this, [this] {
        // The text is applied first so that the preview shows what is in the editor, not the state
        // last loaded.
        if (!applyText())
            return;
        report::Report& rep = m_module.Report();
        // The preview opens only if preparing succeeds; the prepared pages are handed over before
        // exec, which blocks until the window is closed.
        if (rep.prepare(true)) {
            TfPREVIEW_REPORT w(this);
            w.ShowPrepared(rep);
            w.exec();
        }
    });
    connect(btSave, &QPushButton::clicked, this, [this] { save(); });
    // Close ends the dialog without applying or saving the text.
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads the text into the module's own report, not a copy, so an applied change stays there even
// if the dialog is then closed without Save. An exception from the loader is shown as a message
// and becomes false.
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
    // SaveReport is not called if the text does not load, so unreadable text is not saved.
    return applyText() && m_module.SaveReport(m_module.Report());
}

// Returns false if the present text cannot be parsed, and leaves the editor unchanged in that
// case. The report itself takes up the new control with the next Preview or Save.
bool TReportDesigner::addControl(report::ControlKind kind, int modalResult)
{
    report::ReportBody body;
    const QByteArray text = edBody->toPlainText().toUtf8();
    // Blank text is not given to the parser; the default body is used instead.
    if (!text.trimmed().isEmpty()) {
        try {
            body = report::parseBody(text);
        } catch (const std::exception& e) {
            QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
            return false;
        }
    }
    // A control needs a page to sit on, so the first one is created when the body has none.
    // Further controls go to the first page, even if there are several.
    if (body.dialogs.empty()) {
        report::DialogPage page;
        page.name = QStringLiteral("DialogPage1");
        page.caption = m_module.Report().fileName();
        body.dialogs.push_back(page);
    }
    // The reference is taken after the push_back above, which may move the elements of the vector.
    report::DialogPage& page = body.dialogs.front();
    // A name of its kind not yet on the page, below the controls already there.
    const QString base = kindName(kind);
    // The new control starts 8 below the lowest edge found. With one control at y 8 and height 21
    // that is 8 + 21 + 8 = 37; on an empty page it is 8.
    int n = 1, bottom = 8;
    for (const report::DialogControl& c : page.controls)
        bottom = std::max(bottom, c.y + c.height + 8);
    auto taken = [&](const QString& name) {
        return std::any_of(page.controls.begin(), page.controls.end(),
                           [&](const report::DialogControl& c) { return c.name == name; });
    };
    // Takes the lowest free number: with Button1 and Button3 on the page the next is Button2. The
    // OK button and the plain button are of the same kind and share one numbering.
    while (taken(base + QString::number(n)))
        ++n;
    report::DialogControl c;
    c.kind = kind;
    c.name = base + QString::number(n);
    c.x = 8;
    c.y = bottom;
    c.modalResult = modalResult;
    // The kinds that show a text of their own start with their name as caption, so they are
    // visible on the page.
    if (kind == report::ControlKind::Label || kind == report::ControlKind::Button ||
        kind == report::ControlKind::CheckBox || kind == report::ControlKind::RadioButton)
        c.caption = c.name;
    // The kinds that carry a value are bound to a variable of the same name. Check boxes and radio
    // buttons get both caption and variable; a label or a button gets no variable.
    if (kind != report::ControlKind::Label && kind != report::ControlKind::Button &&
        kind != report::ControlKind::HelpButton)
        c.variable = c.name;
    page.controls.push_back(c);
    // The page grows if needed but does not shrink. A control at y 37 with height 21 needs 37 + 21
    // + 48 = 106, and a taller page keeps its height.
    page.height = std::max(page.height, c.y + c.height + 48);
    // The whole text is written anew from the parsed body, so layout typed by hand may change, and
    // setPlainText also clears the editor's undo history.
    edBody->setPlainText(QString::fromUtf8(report::writeBody(body)));
    return true;
}

} // namespace tarvik
