#pragma once
// The personal identity page: a person's names, gender, maiden name, other
// names, social security number, and date and place of birth. It asks the
// gender only of the applicant, children and siblings, leaves the social
// security number out for the spouse's parents, and offers the maiden-name
// questions to women.
#include "pages/pagekit.h"

class Intro : public InterviewPage {
    Q_OBJECT
public:
    explicit Intro(QWidget* parent = nullptr);

    // The control table of the page.
    static const PageKit::PageTable& table();

    void NoMaidenName_takeaction(const QString& answer);
    void Gender_takeaction(const QString& answer);

protected:
    void _CreateControls0();
    void Event_Open() override;
    // Shows the maiden-name questions when the person is a woman, and the
    // maiden name itself while her last name is not her maiden name.
    void DealMaidenName();
};
