#pragma once
// The report made of an error that no handler caught; it is offered in the
// feedback window.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace Kestmar {

// An error that carries a number besides its message (0 when it has none).
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& message, int errorNumber = 0)
        : std::runtime_error(message.toStdString()), number_(errorNumber)
    {
    }
    int errorNumber() const { return number_; }

private:
    int number_;
};

// The seven entries "ERROR", "Version: ", "Version Date:", "Error Number: ",
// "Error Message: ", "Stack: " and "End of Error Message", separated by two
// carriage returns, with no line end after the last.
QString ErrorReport(const QString& shortVersion, int versionDate, int errorNumber,
                    const QString& message, const QStringList& stack);

} // namespace Kestmar
