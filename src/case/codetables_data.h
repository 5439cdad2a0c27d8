#pragma once
// The code tables as constant data (codetables_data.cpp). Read them through
// Kestmar::CodeTable (case/codetables.h); this header is for that reader only.

namespace Kestmar::codetabledata {

struct Row {
    const char* code; // the stored answer
    const char* name; // the row a pop-up shows for it (UTF-8)
};

struct Table {
    const char* name;  // the table's own name
    const char* alias; // a second name selecting the same table, or nullptr
    const Row* rows;
    int count;
};

extern const Table tables[];
extern const int tableCount;

} // namespace Kestmar::codetabledata
