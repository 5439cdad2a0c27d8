#include "case/codetables.h"

#include <QDate>
#include <QHash>
#include <gtest/gtest.h>

using namespace Kestmar;

namespace {

struct TableShape {
    const char* name;
    int size;
    const char* first;
    const char* last;
};

// Sizes and ends of every table, under each of its names and in other letter cases.
const TableShape kShapes[] = {
    {"country", 234, "USA", "ZIMB"},
    {"CountryOfResidence", 234, "USA", "ZIMB"},
    {"COUNTRYOFRESIDENCE", 234, "USA", "ZIMB"},
    {"CountryOfBirth", 241, "USA", "ZIMB"},
    {"Nationality", 212, "AFGH", "ZIMB"},
    {"Gender", 2, "M", "F"},
    {"theheight", 76, "1 6", "7 9"},
    {"visatype", 91, "A1", "U4"},
    {"VisaType", 91, "A1", "U4"},
    {"newstatus", 91, "A1", "U4"},
    {"DovavezurovStatus", 7, "USC", "PAROLEE"},
    {"USConsulate", 144, "ABD", "ZGB"},
    {"immigrantVisaConsulatesCountries", 144, "UAE", "HRV"},
    {"USCISOffice", 87, "96910", "98901"},
};

} // namespace

TEST(CodeTables, EveryTableHasItsSizeAndOneNamePerCode)
{
    for (const TableShape& s : kShapes) {
        SCOPED_TRACE(s.name);
        const CodeTableData* t = CodeTable(s.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->size(), s.size);
        EXPECT_EQ(t->names.size(), s.size);
        EXPECT_EQ(t->codes.first(), s.first);
        EXPECT_EQ(t->codes.last(), s.last);
        EXPECT_EQ(NumToCode(s.size - 1, s.name), s.last);
        EXPECT_EQ(NumToCode(s.size, s.name), "");
        EXPECT_EQ(NumToCode(-1, s.name), "");
        for (const QString& n : t->names)
            EXPECT_FALSE(n.isEmpty());
    }
    EXPECT_EQ(CodeTable("CountryOfResidence"), CodeTable("country"));
    EXPECT_EQ(CodeTable("newstatus"), CodeTable("visatype"));
    EXPECT_EQ(CodeTable("Domicile"), nullptr);
    EXPECT_EQ(CodeTableNames().size(), 12);
}

// Every row's code leads back to its row, or, for a code standing more than once
// ("USA" in the two country tables, a country served by several posts), to its
// first row.
TEST(CodeTables, EveryCodeRoundTripsToItsFirstRow)
{
    for (const QString& name : CodeTableNames()) {
        SCOPED_TRACE(name.toStdString());
        const CodeTableData* t = CodeTable(name);
        QHash<QString, int> first;
        for (int row = 0; row < t->size(); ++row) {
            const QString code = NumToCode(row, name);
            ASSERT_FALSE(code.isEmpty());
            first.insert(code, first.value(code, row));
            EXPECT_EQ(CodeToNum(code, name), first.value(code)) << code.toStdString();
            EXPECT_EQ(CodeToNum(code.toLower(), name.toUpper()), first.value(code));
        }
        // Only these tables hold a code twice.
        const bool repeats = name.startsWith("country", Qt::CaseInsensitive)
            || name == "CountryOfBirth" || name == "immigrantVisaConsulatesCountries";
        EXPECT_EQ(first.size() < t->size(), repeats);
    }
}

TEST(CodeTables, LookupsOfNamedTables)
{
    struct Case {
        CaseValue value;
        const char* table;
        int row;
    };
    const Case cases[] = {
        {"USA", "country", 0},
        {"usa", "CountryOfResidence", 0},
        {"GRBR", "country", 220},
        {"URU", "country", 222},
        {"USA", "CountryOfBirth", 0},
        {"XAS", "CountryOfBirth", 12},
        {"XIR", "CountryOfBirth", 99},
        {"PR", "CountryOfBirth", 176},
        {"MEX", "Nationality", 122},
        {"USA", "Nationality", -1}, // no row for the United States: not row 0
        {"QQQ", "country", -1},     // a code the table lacks selects no row
        {"", "country", -1},
        {CaseValue(), "country", -1},
        {CaseValue(QDate(2020, 1, 2)), "country", -1},
        {" USA", "country", -1},
        {"f", "Gender", 1},
        {"5 9", "theheight", 51},
        {"05 9", "theheight", -1},
        {"NATO 1", "visatype", 52},
        {"NATO1", "newstatus", -1},
        {"b1/b2", "VISATYPE", 5},
        {"NIV", "DovavezurovStatus", 4},
        {"BMB", "USConsulate", 24},
        {"IND", "immigrantVisaConsulatesCountries", 24}, // first of the three posts serving it
        {"SRM", "immigrantVisaConsulatesCountries", 22},
        {"02203", "USCISOffice", 7},
        {"2203", "USCISOffice", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeToNum(c.value, c.table), c.row) << c.table << " " << c.value.text().toStdString();

    EXPECT_EQ(NumToCode(0, "country"), "USA");
    EXPECT_EQ(NumToCode(221, "country"), "USA");
    EXPECT_EQ(NumToCode(227, "CountryOfBirth"), "USA");
    EXPECT_EQ(NumToCode(51, "theheight"), "5 9");
    EXPECT_EQ(NumToCode(7, "uscisoffice"), "02203");
    EXPECT_EQ(NumToCode(-5, "Gender"), "");
}

TEST(CodeTables, TablesWithoutANameUseTheRowNumber)
{
    struct Case {
        CaseValue value;
        int row;
    };
    const Case cases[] = {
        {"0", 0}, {"1", 1}, {" 2 ", 2}, {"10", 10}, {"1.7", 1}, {"-1", -1},
        {"", -1}, {CaseValue(), -1}, {"abc", -1}, {"2x", -1}, {"nan", -1}, {"inf", -1},
        {"1e30", -1}, {CaseValue(QDate(2020, 1, 2)), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeToNum(c.value, "USCParent"), c.row) << c.value.text().toStdString();

    EXPECT_EQ(NumToCode(0, "USCParent"), "0");
    EXPECT_EQ(NumToCode(12, "Domicile"), "12");
    EXPECT_EQ(NumToCode(-1, "ignoreMaritalStatus"), "-1");
}

TEST(CodeTables, RowNamesAreThePopUpTexts)
{
    const CodeTableData* country = CodeTable("country");
    EXPECT_EQ(country->names.at(0), "UNITED STATES OF AMERICA");
    EXPECT_EQ(country->names.at(221), "UNITED STATES OF AMERICA");
    EXPECT_EQ(country->names.at(50), "COTE D`IVOIRE");
    EXPECT_EQ(CodeTable("CountryOfBirth")->names.at(12), "AT SEA");
    EXPECT_EQ(CodeTable("Nationality")->names.at(CodeToNum("GRBR", "Nationality")), "UNITED KINGDOM");
    EXPECT_EQ(CodeTable("Gender")->names, (QStringList{"Male", "Female"}));
    const QStringList heights = CodeTable("theheight")->names;
    EXPECT_EQ(heights.at(0), "1 feet 6 inches\t(46 cm)");
    EXPECT_EQ(heights.at(51), "5 feet 9 inches\t(175 cm)");
    EXPECT_EQ(heights.at(75), "7 feet 9 inches\t(236 cm)");
    const CodeTableData* visa = CodeTable("visatype");
    EXPECT_EQ(visa->names.at(52), "NATO1 - NATO1");
    EXPECT_EQ(visa->names.at(CodeToNum("T1", "visatype")), QString::fromUtf8("T1 \u2013 VICTIMS OF TRAFFICKING"));
    EXPECT_EQ(CodeTable("DovavezurovStatus")->names.at(4), "In the US, last entered in lawful non-immigrant status");
    EXPECT_EQ(CodeTable("USConsulate")->names.at(24), "Bombay");
    EXPECT_EQ(CodeTable("immigrantVisaConsulatesCountries")->names, CodeTable("USConsulate")->names);
    EXPECT_EQ(CodeTable("USCISOffice")->names.at(7), "Boston MA");
    EXPECT_EQ(CodeTable("USCISOffice")->names.at(10), "Charleston SC ");
}
