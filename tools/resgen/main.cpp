// Generator of the application's resource files (pictures and PDF documents).
//
//   kestmar_resgen pictures   <output folder>
//   kestmar_resgen letterhead <output.pdf>
//   kestmar_resgen form       <form.json> <output.pdf>
//   kestmar_resgen documents  <documents.json> <output folder>
#include "resgen.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    const QString command = args.value(1);
    if (command == "pictures" && args.size() == 3)
        return resgen::makePictures(args[2]);
    if (command == "letterhead" && args.size() == 3)
        return resgen::makeLetterhead(args[2]);
    if (command == "form" && args.size() == 4)
        return resgen::makeForm(args[2], args[3]);
    if (command == "documents" && args.size() == 4)
        return resgen::makeDocuments(args[2], args[3]);
    err << "usage: kestmar_resgen pictures <dir> | letterhead <out.pdf> | form <form.json> <out.pdf>"
           " | documents <documents.json> <dir>\n";
    return 2;
}
