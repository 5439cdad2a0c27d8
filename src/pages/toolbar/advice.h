#pragma once
// The Advice page: the verdict of the case analysis (a tick or a cross), its
// summary and the long advice, in which web and mail addresses are live
// links; the advice can be printed or saved as a PDF document.
#include "window/containercontrol.h"

#include <QUrl>
#include <functional>

class QLabel;
class QTextEdit;

class Advice : public ContainerControl {
    Q_OBJECT
public:
    Advice();

    // The long advice exactly as the analysis gave it (RTF): what printing
    // and saving hand on.
    QString RTFAdvice;
    // True from a mouse press in the advice text until the next selection
    // change there or the mouse release.
    bool clicked = false;

    void Advice_SelChange();
    bool Advice_MouseDown(int x, int y);
    void Advice_MouseUp(int x, int y);
    bool PrintAdvice_MouseDown(int x, int y);
    void SaveAsPDF_Action();

    // Opens a clicked address (the desktop's handler for web and mail
    // addresses). Tests replace it.
    static std::function<void(const QUrl& address)>& urlOpener();
    // True for an address a click may open: http, https and mailto only.
    static bool openable(const QUrl& address);

    // The packed red-green-blue value of the link colour (pure blue).
    static constexpr int kLinkColour = 255;

protected:
    void Event_Open() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void styleLinks();
    QTextEdit* advice_ = nullptr;
    QLabel* printAdvice_ = nullptr;
};
