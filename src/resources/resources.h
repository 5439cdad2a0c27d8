#pragma once
// The application's resource items: pictures, form templates, the letterhead,
// instruction documents, advice texts and the agreement text, each read from
// the folder "Resources" beside the folder of the executable (build/bin ->
// build/Resources) on first use.
//
// Load rules:
// - Pictures are read on the first call that finds their file and kept; while
//   the file is missing or unreadable a picture item returns a null image,
//   reports nothing, and tries again on the next call.
// - Every other item (PDF, RTF, text) marks itself loaded before it reads its
//   file, keeps the bytes for the rest of the run and never reads again; a
//   missing or unreadable file leaves it empty for the rest of the run.
// Document bytes are returned as stored: pass them through Kestmar::Decrypt
// (resources/decrypt.h) before use.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace Resources {

// The folder the items read from: QCoreApplication::applicationDirPath() +
// "/../Resources", cleaned, unless setFolder chose another.
QString folder();
// Points the items at another folder and forgets everything read so far
// (tests, tools). An empty path returns to the default folder.
void setFolder(const QString& path);

// Every item by name with its file name, in the order of this header.
std::vector<std::pair<QString, QString>> itemFiles();

// --- Pictures (null image when missing; tried again on the next call) ---
QImage BWtick14();                  // "BWtick14.png", 14 x 14 tick of a passing page
QImage BWcross14();                 // "BWcross14.png", 14 x 14 cross of a failing page
QImage NavBackButton();             // "NavBackButton.png", 27 x 23
QImage NavBackButtonDisabled();     // "NavBackButtonDisabled.png"
QImage NavForwardButton();          // "NavForwardButton.png", 27 x 23
QImage NavForwardButtonDisabled();  // "NavForwardButtonDisabled.png"
QImage KIHeadline2();               // "KIHeadline2.png", banner 800 x 118
QImage BWbluegreencheck();          // "BWblue-green-check.png", verdict tick 95 x 113
QImage BWblueredcross();            // "BWblue-red-cross.png", verdict cross 95 x 113
QImage documentprint();             // "document-print.png", print picture 65 x 65
// Toolbar pictures, 24 x 24.
QImage BWEdit24();                  // "BWEdit24.png"
QImage BWVerify24();                // "BWVerify24.png"
QImage BWAdvice24();                // "BWAdvice24.png"
QImage BWForms24();                 // "BWForms24.png"
QImage BWHelp24();                  // "BWHelp24.png"
QImage BWFamily24();                // "BWFamily24.png"

// --- Agreement text shown at first start (UTF-8 plain text) ---
QByteArray LicenseAgreement();      // "LicenseAgreement.txt"

// --- Advice texts (RTF), named like the item with ".rtf" ---
QByteArray CantHelpAdvice();
QByteArray DS11Advice();
QByteArray DS230Advice();
QByteArray FianceAdvice();
QByteArray GotoLawyerAdvice();
QByteArray I485Advice();
QByteArray I751Advice();
QByteArray ImmRelAdvice();
QByteArray N400Advice();
QByteArray N400Advice2();
QByteArray PrefRelAdvice();
QByteArray VerificationFailedAdvice();

// --- Letterhead of advice output: "KIHeader.pdf", one US Letter page ---
QByteArray KIHeader();

// --- Form templates, named like the item with ".pdf" ---
QByteArray DS11();
QByteArray DS230();
QByteArray DS2029();
QByteArray DS3032();
QByteArray G1145();
QByteArray G325A();
QByteArray I9();
QByteArray I130();
QByteArray I131();
QByteArray I485();
QByteArray I751();
QByteArray I765();
QByteArray I864();
QByteArray I864A();
QByteArray I864EZ();
QByteArray I864W();
QByteArray N400();

// --- Instruction documents and publications, named like the item with ".pdf" ---
QByteArray DS2029Instructions();
QByteArray I9Instructions();
QByteArray I130Instructions();
QByteArray I131Instructions();
QByteArray I485Instructions();
QByteArray I751Instructions();
QByteArray I765Instructions();
QByteArray I864Instructions();
QByteArray I864AInstructions();
QByteArray I864EZInstructions();
QByteArray I864P();
QByteArray I864WInstructions();
QByteArray N400Instructions();
QByteArray M476();
QByteArray M617();
QByteArray M618();
QByteArray M685();
QByteArray M654();
QByteArray G1151();
QByteArray Q100Chinese();
QByteArray Q100English();
QByteArray Q100Spanish();
QByteArray Q100Tagalog();
QByteArray Q100Vietnamese();
QByteArray READINGVOCAB();
QByteArray WRITINGVOCAB();
QByteArray PhotoGuide();

} // namespace Resources
