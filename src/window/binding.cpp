#include "window/binding.h"

#include "window/main.h"

#include <QWidget>

DetailDialog::DetailDialog(Main* owner, QWidget* parent) : QDialog(parent), myowner(owner) {}

namespace Binding {

Main* owner(const QWidget* control)
{
    if (!control)
        return nullptr;
    QWidget* top = control->window();
    if (auto* main = qobject_cast<Main*>(top))
        return main;
    if (auto* dialog = qobject_cast<DetailDialog*>(top))
        return dialog->myowner.data();
    return nullptr;
}

bool inCaseWindow(const QWidget* control)
{
    return control && qobject_cast<Main*>(control->window()) != nullptr;
}

bool ignored(const QString& name)
{
    return name.contains(QLatin1String("ignore"), Qt::CaseInsensitive);
}

QString key(const Main& owner, const QString& name)
{
    if (owner.aboutwho.isEmpty() || ignored(name))
        return name;
    return owner.aboutwho + QLatin1Char('-') + name;
}

} // namespace Binding
