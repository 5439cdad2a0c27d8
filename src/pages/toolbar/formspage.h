#pragma once
// The Forms page: which documents to produce for the case (the relative who
// petitions and the route, or a fixed package chosen by the beneficiary's
// status), how to output them (print or save as PDF), the options the form
// fillers and cover letters read, and the Create Forms button.
//
// The class is named FormsPage because the namespace Forms holds the
// production pipeline (assembly, writers, fillers) it drives.
#include "forms/assembly.h"
#include "forms/offered.h"
#include "window/containercontrol.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

class FormsPage : public ContainerControl {
    Q_OBJECT
public:
    FormsPage();

    // The form tags the cover letter lists.
    QStringList FormsInCoverLetter;

    bool FormsListbox_SortColumn(int column);
    void FormsListbox_CellAction(int row, int column);
    void FormsListbox_Change();
    void CreateForms_Action();
    void CustomizeCoverLetter_Action();
    void ChooseRelative_Change();
    void AOSorCP_Change();

    // The rows of the document list as the assembly reads them, in order.
    QList<Forms::ListRow> listRows() const;
    // The page's options for the form writers.
    Forms::FormContext formContext() const;
    QString adviceText() const { return RTFAdvice; }

    // The documents for a petitioning relative and route (0 adjustment of
    // status, 1 consular processing, -1 the petition alone), with the forms
    // the cover letter lists. Replaced by the route list of the forms.
    struct RouteDocuments {
        QList<Forms::DocumentRow> rows;
        QStringList coverLetterForms;
    };
    static std::function<RouteDocuments(const Dictionary& info, const QString& petitionerRecord, int route)>&
    routeDocuments();
    // Opens the cover-letter editor for the page's case window.
    static std::function<void(FormsPage& page)>& editCoverLetter();
    // Puts the route list and the editor back to the program's own.
    static void resetServices();

protected:
    void Event_Open() override;
    // Return and Enter press Create Forms while it is enabled (the default button).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetUpCPorAOS();
    void addRows(const QList<Forms::DocumentRow>& rows);
    void setCoverLetterControlsVisible(bool visible);
    const Dictionary& record() const;

    QString RTFAdvice;
    QString RTFDS230Advice;
    QString RTFI485Advice;
    QString RTFPrefRelAdvice;

    QTreeWidget* list_ = nullptr;
    QComboBox* chooseRelative_ = nullptr;
    QComboBox* aosOrCp_ = nullptr;
    QPushButton* createForms_ = nullptr;
};
