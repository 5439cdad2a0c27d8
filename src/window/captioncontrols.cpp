#include "window/captioncontrols.h"

#include "case/texttemplate.h"
#include "window/main.h"

namespace {
QString personalised(const QWidget* control, const QString& text)
{
    const Main* owner = Binding::owner(control);
    if (!owner)
        return text;
    return Kestmar::stringcustomizer(owner->immigrationinfo, owner->aboutwho, text, false, QStringLiteral("-"));
}
} // namespace

void SpecialStaticText::Event_Open()
{
    setText(personalised(this, text()));
}

void SpecialGroupBox::Event_Open()
{
    setTitle(personalised(this, title()));
}
