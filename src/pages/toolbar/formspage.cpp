#include "pages/toolbar/formspage.h"

#include "app/filetypes.h"
#include "app/msgbox.h"
#include "case/fixedstrings.h"
#include "case/keyresolver.h"
#include "forms/formtag.h"
#include "pages/toolbar/pageanalysis.h"
#include "rules/advicepdf.h"
#include "window/main.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

const QSize kFormsPageSize{760, 500};
const QString kIgnore = QStringLiteral("ignore");

// The stand-in route list until the forms of each route are listed: the
// advice and the relative's petition.
FormsPage::RouteDocuments petitionOnly(const Dictionary&, const QString& petitionerRecord, int route)
{
    const QString person = petitionerRecord.section(u',', 0, 0);
    FormsPage::RouteDocuments documents;
    documents.rows = {
        {QStringLiteral("Kestmar Dovavezurov Instructions"), QStringLiteral("Advice"), Forms::RowKind::Ticked},
        {QStringLiteral("I-130 Petition for Alien Relative"),
         QStringLiteral("I130,%1,%2").arg(person).arg(route == 1 ? 0 : 1), Forms::RowKind::Ticked},
        {QStringLiteral("Government Instructions"), kIgnore, Forms::RowKind::Header},
        {QStringLiteral("I-130 Petition Instructions"), QStringLiteral("I130Instructions"), Forms::RowKind::Offered},
    };
    return documents;
}

} // namespace

std::function<FormsPage::RouteDocuments(const Dictionary&, const QString&, int)>& FormsPage::routeDocuments()
{
    static std::function<RouteDocuments(const Dictionary&, const QString&, int)> list = petitionOnly;
    return list;
}

std::function<void(FormsPage&)>& FormsPage::editCoverLetter()
{
    static std::function<void(FormsPage&)> editor = [](FormsPage&) {};
    return editor;
}

void FormsPage::resetServices()
{
    routeDocuments() = petitionOnly;
    editCoverLetter() = [](FormsPage&) {};
}

void FormsPage::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && createForms_->isEnabled()
        && createForms_->isVisible()) {
        createForms_->click();
        return;
    }
    ContainerControl::keyPressEvent(event);
}

FormsPage::FormsPage() : ContainerControl(kFormsPageSize)
{
    setFocusPolicy(Qt::NoFocus);
    QFont main(fixedstrings::MainTextFont());
    main.setPixelSize(fixedstrings::MainTextSize());
    setFont(main);
    buildControls({
        {"gFormsNeeded", "SpecialGroupBox", 20, 176, 720, 300, {.caption = "Forms Needed:"}},
        {"sFormsNeeded", "SpecialStaticText", 37, 205, 354, 21,
         {.caption = "Select the forms that you need to print/save:", .multiline = true, .group = "gFormsNeeded"}},
        {"FormsListbox", "Listbox", 37, 247, 330, 204, {.group = "gFormsNeeded"}},
        {"Print", "RadioButton", 387, 205, 100, 20, {.caption = "Print", .group = "gFormsNeeded"}},
        {"SaveAsPdf", "RadioButton", 387, 237, 100, 20,
         {.caption = "Save as pdf", .checked = true, .group = "gFormsNeeded"}},
        {"CreateForms", "PushButton", 488, 221, 200, 20,
         {.caption = "Create Forms", .enabled = false, .group = "gFormsNeeded"}},
        {"sFormsNeededHelp", "SpecialStaticText", 387, 388, 336, 63, {.multiline = true, .group = "gFormsNeeded"}},
        {"DateDocs", "CheckBox", 387, 272, 274, 20,
         {.caption = "Date documents created", .checked = true, .group = "gFormsNeeded"}},
        {"UseCourier", "CheckBox", 387, 297, 300, 20,
         {.caption = "Will use Express Mail/Courier to mail forms", .group = "gFormsNeeded"}},
        {"CustomizeCoverLetter", "PushButton", 487, 356, 200, 20,
         {.caption = "Customize Cover Letter", .visible = false, .group = "gFormsNeeded"}},
        {"UseCustomCover", "CheckBox", 387, 323, 300, 20,
         {.caption = "Use customized cover letter", .visible = false, .group = "gFormsNeeded"}},
        {"gTypeOfAssistance", "SpecialGroupBox", 20, 14, 720, 150, {.caption = "Type of assistance needed:"}},
        {"ChooseRelative", "PopupMenu", 312, 47, 200, 20, {.group = "gTypeOfAssistance"}},
        {"sRelationshipWith", "StaticText", 37, 48, 257, 20,
         {.caption = "Dovavezurov based on relationship with:", .multiline = true, .group = "gTypeOfAssistance"}},
        {"sTypeOfAssistanceHelp", "SpecialStaticText", 37, 94, 686, 60,
         {.multiline = true, .group = "gTypeOfAssistance"}},
        {"AOSorCP", "PopupMenu", 531, 47, 200, 20,
         {.rows = {"Adjustment of Status in the US", "Consular Processing Abroad"}, .group = "gTypeOfAssistance"}},
    });
    for (const char* name : {"sFormsNeededHelp", "sTypeOfAssistanceHelp"}) {
        auto* caption = findChild<QLabel*>(QLatin1String(name));
        QFont small(fixedstrings::SmallTextFont());
        small.setPixelSize(fixedstrings::SmallTextSize());
        caption->setFont(small);
    }

    list_ = findChild<QTreeWidget*>(QStringLiteral("FormsListbox"));
    list_->setHeaderHidden(false);
    list_->setHeaderLabels({QStringLiteral("Forms")});
    list_->setSortingEnabled(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSectionResizeMode(QHeaderView::Stretch);
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) { FormsListbox_SortColumn(column); });
    connect(list_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        FormsListbox_CellAction(list_->indexOfTopLevelItem(item), column);
    });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &FormsPage::FormsListbox_Change);

    createForms_ = findChild<QPushButton*>(QStringLiteral("CreateForms"));
    createForms_->setDefault(true);
    connect(createForms_, &QPushButton::clicked, this, &FormsPage::CreateForms_Action);
    connect(findChild<QPushButton*>(QStringLiteral("CustomizeCoverLetter")), &QPushButton::clicked, this,
            &FormsPage::CustomizeCoverLetter_Action);

    chooseRelative_ = findChild<QComboBox*>(QStringLiteral("ChooseRelative"));
    aosOrCp_ = findChild<QComboBox*>(QStringLiteral("AOSorCP"));
    aosOrCp_->setCurrentIndex(0);
    connect(chooseRelative_, &QComboBox::currentIndexChanged, this, &FormsPage::ChooseRelative_Change);
    connect(aosOrCp_, &QComboBox::currentIndexChanged, this, &FormsPage::AOSorCP_Change);
}

const Dictionary& FormsPage::record() const
{
    static const Dictionary none;
    const Main* window = qobject_cast<const Main*>(this->window());
    return window ? window->immigrationinfo : none;
}

// ---- the document list ----------------------------------------------------

void FormsPage::addRows(const QList<Forms::DocumentRow>& rows)
{
    const QSignalBlocker quiet(list_);
    for (const Forms::DocumentRow& row : rows) {
        auto* item = new QTreeWidgetItem(QStringList{row.title});
        item->setData(0, Qt::UserRole, row.tag);
        if (row.kind == Forms::RowKind::Header) {
            item->setTextAlignment(0, Qt::AlignHCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(0, row.kind == Forms::RowKind::Ticked ? Qt::Checked : Qt::Unchecked);
        }
        list_->addTopLevelItem(item);
    }
}

QList<Forms::ListRow> FormsPage::listRows() const
{
    QList<Forms::ListRow> rows;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list_->topLevelItem(i);
        const bool checkable = item->flags().testFlag(Qt::ItemIsUserCheckable);
        rows.append({item->text(0), item->data(0, Qt::UserRole).toString(),
                     checkable && item->checkState(0) == Qt::Checked});
    }
    return rows;
}

Forms::FormContext FormsPage::formContext() const
{
    Forms::FormContext context;
    context.info = record();
    context.dateDocs = findChild<QCheckBox*>(QStringLiteral("DateDocs"))->isChecked();
    context.useCourier = findChild<QCheckBox*>(QStringLiteral("UseCourier"))->isChecked();
    context.useCustomCover = findChild<QCheckBox*>(QStringLiteral("UseCustomCover"))->isChecked();
    context.formsInCoverLetter = FormsInCoverLetter;
    context.aosOrCp = aosOrCp_->currentIndex();
    return context;
}

bool FormsPage::FormsListbox_SortColumn(int)
{
    return true; // the rows keep the order they are produced in
}

void FormsPage::FormsListbox_CellAction(int, int)
{
    bool any = false;
    for (const Forms::ListRow& row : listRows())
        any = any || row.ticked;
    createForms_->setEnabled(any);
}

void FormsPage::FormsListbox_Change()
{
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    const QString tag = selected.isEmpty() ? QString() : selected.first()->data(0, Qt::UserRole).toString();
    findChild<QLabel*>(QStringLiteral("sFormsNeededHelp"))
        ->setText(selected.isEmpty() ? QString() : Forms::DocumentDescription(tag));
}

// ---- relative and route ---------------------------------------------------

void FormsPage::setCoverLetterControlsVisible(bool visible)
{
    findChild<QCheckBox*>(QStringLiteral("UseCustomCover"))->setVisible(visible);
    findChild<QPushButton*>(QStringLiteral("CustomizeCoverLetter"))->setVisible(visible);
}

void FormsPage::ChooseRelative_Change()
{
    SetUpCPorAOS();
}

void FormsPage::AOSorCP_Change()
{
    SetUpCPorAOS();
}

void FormsPage::SetUpCPorAOS()
{
    if (chooseRelative_->currentIndex() < 0)
        return;
    const QString petitioner = chooseRelative_->currentData().toString();
    const bool immediate = Forms::TagField(petitioner, 2).compare(QLatin1String("C"), Qt::CaseInsensitive) == 0;
    if (immediate && aosOrCp_->currentIndex() < 0)
        return;
    aosOrCp_->setVisible(immediate);
    const int route = immediate ? aosOrCp_->currentIndex() : -1;

    list_->clear();
    const RouteDocuments documents = routeDocuments()(record(), petitioner, route);
    addRows(documents.rows);
    RTFAdvice = route == 0 ? RTFI485Advice : route == 1 ? RTFDS230Advice : RTFPrefRelAdvice;
    FormsInCoverLetter = documents.coverLetterForms;
    setCoverLetterControlsVisible(!FormsInCoverLetter.isEmpty());
    createForms_->setEnabled(true);
}

void FormsPage::CustomizeCoverLetter_Action()
{
    findChild<QCheckBox*>(QStringLiteral("UseCustomCover"))->setChecked(true);
    editCoverLetter()(*this);
}

// ---- opening: the documents offered ----------------------------------------

void FormsPage::Event_Open()
{
    Main* window = qobject_cast<Main*>(this->window());
    const ToolbarPages::PageAnalysis analysis = window ? ToolbarPages::CaseType(*window) : ToolbarPages::PageAnalysis();
    const Forms::PackageOffer offer = Forms::OfferedDocuments(record());

    auto* relationship = findChild<QLabel*>(QStringLiteral("sRelationshipWith"));
    auto* help = findChild<QLabel*>(QStringLiteral("sTypeOfAssistanceHelp"));
    if (offer.package == Forms::Package::FamilyRoute) {
        if (analysis.EligibleImRelPets.isEmpty()) {
            aosOrCp_->setVisible(false);
        } else {
            aosOrCp_->setVisible(true);
            createForms_->setEnabled(true);
        }
        {
            const QSignalBlocker quiet(chooseRelative_);
            for (const QString& petitioner : analysis.EligibleImRelPets + analysis.EligiblePrefPets)
                chooseRelative_->addItem(Forms::PetitionerEntryText(record(), petitioner), petitioner);
            chooseRelative_->setCurrentIndex(-1);
        }
        chooseRelative_->setCurrentIndex(0); // builds the list for the first relative
        relationship->setVisible(true);
        chooseRelative_->setVisible(true);
    } else if (offer.package != Forms::Package::None) {
        addRows(offer.rows);
        if (offer.hasCoverLetter) {
            FormsInCoverLetter = offer.coverLetterForms;
            setCoverLetterControlsVisible(true);
        }
        relationship->setVisible(false);
        chooseRelative_->setVisible(false);
        aosOrCp_->setVisible(false);
        help->move(help->x(), 50 - help->parentWidget()->y());
        createForms_->setEnabled(true);
    }

    // The advice texts, whatever was offered.
    if (analysis.I485Advice && analysis.DS230Advice) {
        RTFAdvice = *analysis.I485Advice;
        RTFI485Advice = *analysis.I485Advice;
        RTFDS230Advice = *analysis.DS230Advice;
    } else if (analysis.I485Advice) {
        aosOrCp_->setEnabled(false);
        RTFAdvice = *analysis.I485Advice;
        RTFI485Advice = *analysis.I485Advice;
        aosOrCp_->setCurrentIndex(0);
    } else if (analysis.DS230Advice) {
        aosOrCp_->setEnabled(false);
        RTFAdvice = *analysis.DS230Advice;
        RTFDS230Advice = *analysis.DS230Advice;
        aosOrCp_->setCurrentIndex(1);
    } else {
        RTFAdvice = analysis.LongAdvice;
    }
    help->setText(analysis.ShortAdvice);
    RTFPrefRelAdvice = analysis.PrefRelAdvice;
    setVisible(true);
}

// ---- producing the documents ------------------------------------------------

void FormsPage::CreateForms_Action()
{
    const bool print = findChild<QRadioButton*>(QStringLiteral("Print"))->isChecked();
    QString file;
    if (print) {
        file = Kestmar::NewPrintFile();
    } else {
        QFileDialog dialog(this, QString(), QString(), FileTypes::PDF().filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(Forms::ProposedDocumentsName(record()));
        if (Kestmar::runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = dialog.selectedFiles().constFirst();
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Forms::AssemblyResult result = Forms::AssembleDocuments(listRows(), RTFAdvice, formContext(), file);
    QGuiApplication::restoreOverrideCursor();

    if (result.failed) {
        Kestmar::MessageInfo error;
        error.message = QStringLiteral("An error occured while creating the pdf file.");
        error.icon = Kestmar::MsgIcon::Stop;
        if (!result.failedDocuments.isEmpty())
            error.explanation = QStringLiteral("These documents could not be made: %1. No file was written.")
                                    .arg(result.failedDocuments.join(QStringLiteral(", ")));
        else
            error.explanation = QStringLiteral("No file was written.");
        Kestmar::ShowMessage(error);
        return;
    }
    if (print) {
        Kestmar::PrintPDF(file, true);
        return;
    }
    Kestmar::MessageInfo saved;
    saved.message = QStringLiteral("PDF file saved successfully.");
    saved.icon = Kestmar::MsgIcon::Note;
    saved.actionButton = QStringLiteral("Open PDF File");
    saved.alternateButton = QStringLiteral("OK");
    saved.beep = true;
    if (Kestmar::ShowMessage(saved) == Kestmar::MsgButton::Action)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}
