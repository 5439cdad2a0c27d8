#include "forms/pdffields.h"

#include "forms/mydynapdfmbs.h"
#include "resources/decrypt.h"
#include "resources/resources.h"

namespace Forms {

namespace {

struct InstructionItem {
    const char* code;
    QByteArray (*item)();
};

// Tested in this order; the first code equal to the one asked for wins.
const InstructionItem kInstructionItems[] = {
    {"DS2029", Resources::DS2029Instructions},
    {"I9", Resources::I9Instructions},
    {"I130", Resources::I130Instructions},
    {"I131", Resources::I131Instructions},
    {"I485", Resources::I485Instructions},
    {"I751", Resources::I751Instructions},
    {"I765", Resources::I765Instructions},
    {"I864", Resources::I864Instructions},
    {"I864A", Resources::I864AInstructions},
    {"I864EZ", Resources::I864EZInstructions},
    {"I864P", Resources::I864P},
    {"I864W", Resources::I864WInstructions},
    {"N400", Resources::N400Instructions},
    {"M476", Resources::M476},
    {"M617", Resources::M617},
    {"M618", Resources::M618},
    {"M685", Resources::M685},
    {"M654", Resources::M654},
    {"G1151", Resources::G1151},
    {"Q100Chinese", Resources::Q100Chinese},
    {"Q100English", Resources::Q100English},
    {"Q100Spanish", Resources::Q100Spanish},
    {"Q100Tagalog", Resources::Q100Tagalog},
    {"Q100Vietnamese", Resources::Q100Vietnamese},
    {"READINGVOCAB", Resources::READINGVOCAB},
    {"WRITINGVOCAB", Resources::WRITINGVOCAB},
    {"PhotoGuide", Resources::PhotoGuide},
};

} // namespace

int PrepareInstructions(MyDynapdfMBS& document, int page, const QString& code)
{
    for (const InstructionItem& entry : kInstructionItems) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray data = Kestmar::Decrypt(entry.item());
        if (document.OpenImportBuffer(data, 0, QString()) != 0)
            return 0;
        return document.ImportPDFFile(page, 1.0, 1.0) + 1;
    }
    return 0;
}

} // namespace Forms
