#pragma once
// The applicant's details for a US passport application beyond the identity
// page: height, hair and eye colour, occupation and employer, and the travel
// plans. Every control is always shown.
#include "pages/pagekit.h"

class BUSPassport : public InterviewPage {
    Q_OBJECT
public:
    explicit BUSPassport(QWidget* parent = nullptr);

    static const PageKit::PageTable& table();
    // The 76 height rows, "1 feet 6 inches\t(46 cm)" to "7 feet 9 inches\t(236 cm)".
    static QStringList heightRows();

protected:
    void _CreateControls0();
    void Event_Open() override;
};
